#pragma once
// Printing and PNG/PDF export of the current plot.

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "chem/cyclic_table.h"

class QPageLayout;
class QPrinter;

namespace platform {
class Graphics;
}

namespace Module1 {
void printer();
void saveplotpng();
void saveplotpdf();
}  // namespace Module1

namespace plot {

// The time slider under the canvas and its caption, as a screen paint of
// the voltammetry's profiles places them: the slider's place and width in
// the main window, its range 0..steps moved by stride, and the caption's text.
struct TimeSlider {
  int left = 0, top = 0, width = 0;
  int steps = 0, stride = 10;
  QString label;
};

// What the plots, printing and the exports need of the main window and the
// windows around it, which live above this layer: the shell supplies it at
// start-up. Without it they draw at the canvas metrics they find, read no
// slider and change no widget.
struct MainWindowLink {
  std::function<void()> screenMetrics;            // canvas metrics from the main window (Module1::screen)
  std::function<void()> refresh;                  // repaint the main window, later
  std::function<QImage(int)> definitionPicture;   // the picture of a Definitions type
  // Read during a paint; none while there is no main window.
  std::function<std::optional<int>()> sliderValue;  // the time slider's value
  std::function<std::optional<int>()> width;        // the main window's width
  // Applied after a screen paint of the voltammetry.
  std::function<void(const TimeSlider&)> placeSlider;  // the slider and its caption
  std::function<void(cyclic::Table)> dataTable;        // the data window's rows, while it is open
  std::function<void(const std::array<QString, 3>&)> speciesCaptions;  // the input window's species
                                                                       // buttons, while it is open
};
void setMainWindowLink(MainWindowLink link);
const MainWindowLink& mainWindowLink();

// Draws the current plot for a printed page or an export with the draw
// function the type table names for the type (Definitions pictures are the
// printer's own case).
void drawForOutput(platform::Graphics& g);
// Default base name of an exported file: the type's note with path
// separators, control characters and a leading ":" removed, or "Tarvo".
QString defaultFileBase();

// The printer command on a given printer: page set-up (primed with and
// stored into psettings), print dialog, then the page. False when a dialog
// was cancelled or the page could not be printed.
bool printWithDialogs(QPrinter& printer);
// Prints the current plot on one page of an accepted printer, at the print
// scale, and puts the screen state back. False (after a message) when the
// printer cannot be started.
bool printPage(QPrinter& printer);

// The page layout as the text kept in psettings, and back. Reading an empty
// or damaged text gives false and leaves the layout alone.
QString pageLayoutText(const QPageLayout& layout);
bool pageLayoutFromText(const QString& text, QPageLayout* layout);
}  // namespace plot
