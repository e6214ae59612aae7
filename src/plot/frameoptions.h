#pragma once
// What the frame and the output need to know of a plot type: the options the
// frame draws by, and what printing and the exports draw. The type table,
// which lives above this layer, fills them from its rows and hands them in
// through setTypeLink; the frame code itself compares no type numbers.

namespace platform {
class Graphics;
}

namespace plot {

using Renderer = void (*)(platform::Graphics&);

// What the main window's paint, or a printed page and an export, show.
enum class Drawing { Nothing, StartText, Plot, Picture };

struct FrameOptions {
  // x axis.
  bool doubleTickStep = false;         // labelled x ticks twice as far apart
  bool potentialFromRight = false;     // voltammetry: under the old sign convention (IUPAC 0) the
                                       // potential view labels its x axis from the right end

  // Which y side axes3 draws (the p and log-concentration sides are chosen
  // by the y title).
  enum class YAxis {
    IndexedFractions,  // the y title with an index per curve, fraction scale
    SpeciesFractions,  // rotated title, species names beside the box, fraction scale
    Range,             // a scale over miny..maxy with the right-margin species legend
    Precipitation,     // both p scales named by rotated titles
  };
  YAxis yAxis = YAxis::IndexedFractions;

  // Species legend of the log-concentration side.
  enum class LogLegend { None, Species, MasterIonThenSpecies };
  LogLegend logLegend = LogLegend::None;

  bool bufferRow = false;              // the metal bound to a buffer gets its own legend row
  bool blueAnalyteTitle = false;       // both curves drawn: the analyte title takes its curve's blue

  // The range scale and its right-margin legend.
  int legendRows = 11;                 // species rows per series in the right-margin legend
  bool legendRowsOfSeries = false;     // only as many as series 1 has species (at most legendRows)
  bool legendColourOfRow = false;      // a name keeps its row's colour, empty rows before it or not
  bool halfUnitTicks = false;          // intervals of one half instead of ten per range
  bool currentScale = false;           // an "i..." title is a current scale in microamperes
  bool rightTicks = true;              // ticks against the box's right edge too
  bool rightFractionScale = true;      // the 0..1 scale beside a widened right margin

  int titleSlot = -1;                  // mytitle slot of the plot title; -1 for none
  int indicatorSlot = -1;              // ndicator slot of the indicator band; -1 for none
  double indicatorHalfWidth = 1.0;     // the band's half width on the y scale
};

// What a printed page and an export draw for a type.
struct OutputOptions {
  Drawing what = Drawing::Nothing;
  Renderer draw = nullptr;   // for Plot; null draws nothing
  int noteSlot = -1;         // the note the default file name starts from; -1 for none
  bool stampCentred = false; // the time stamp centred under the left half of the box
};

// How this layer finds a type's options. Without a link, or for a type
// without a row, every type gets the defaults above.
struct TypeLink {
  const FrameOptions* (*frame)(int type) = nullptr;
  OutputOptions (*output)(int type) = nullptr;
};
void setTypeLink(TypeLink link);

// The options of the current plot type (Module1::itype).
const FrameOptions& frameOptions();
OutputOptions outputOptions();

}  // namespace plot
