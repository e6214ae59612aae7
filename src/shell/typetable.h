#pragma once
// The type table: one row per plot type and Definitions picture, the one
// place that says what the program does with a type. The main window's
// paint, the printer and the exports, the type commands, Run, Overlay,
// closing the dialogs, the menu, the help window and the keep writer read
// it; the frame code reads the options its row hands down (plot/frameoptions.h).
//
// A family is the set of plot and solve types one input window serves
// (acid-base, metal-ligand, master ion, ...), or a group of windows without
// types of their own (the species table and buffer, the options). Adding a
// family is: its rows here, its renderer, its window folder (whose window
// registers its accessor under its WindowKind), its keep records.
//
// This folder sits above plot/ and keep/: it includes both, and neither
// includes it. connectLayers() hands them what they need of the rows.

#include <optional>
#include <span>

#include "plot/frameoptions.h"

namespace keep {
class Record;
}

namespace types {

using plot::Drawing;
using plot::FrameOptions;
using plot::Renderer;

enum class Family {
  None,            // types that stand in no family: 0, 20, 30, 55 and above
  AcidBase,        // types 1-10
  MetalLigand,     // types 11-19
  Tables,          // the species table and the buffer window
  MasterIon,       // types 21, 22, 25-28
  Precipitation,   // types 23, 24 and the species concentration table
  Redox,           // types 31, 32, 35 (Frost), 37, 38
  RedoxTitration,  // types 33, 34, 40
  Pourbaix,        // type 39
  Cyclic,          // type 36, voltammetry
  Options,         // title, indicator, activity and base-saturation windows
  Preferences,     // preferences and colours
  Definitions,     // the Definitions pictures, types 41-54
};

// Every dialog window of the program, by kind. Input windows register their
// accessor under their kind; the rows name them by it.
enum class WindowKind {
  Ka, Kf, BufferKf, Alpha, K, Ks, Fraction, E, R, P, Cyclic, EData,
  Title, Indicator, Davies, BaseSaturation, Preferences, Color,
  Message, Intro, Download,
};

// The page the help window shows for a type.
enum class HelpPage {
  None,         // no page: the window shows its icon only
  Closes,       // the family has no page: the help window closes itself
  AcidBase,
  MetalLigand,
  Solubility,
  Redox,        // also the voltammetry and Pourbaix types
};

// The two styles of the same computation that an input window's radio
// pair switches between.
enum class PlotStyle { None, Distribution, Log };

// The clauses the title editor adds to a metal-ligand title, and shows
// fields for.
enum class LigandClauses { None, Complexation, ComplexationAndProtonation };

using KeepWriter = void (*)(int kind, keep::Record&);

// No type chosen yet: the main window shows its start text.
constexpr int kNoType = 0;
// The type that stands while "Toggle canvas" blanks the main window.
constexpr int kBlankCanvas = 60;

struct TypeRow {
  int type = 0;
  Family family = Family::None;
  const char* name = "";
  Drawing paint = Drawing::Nothing;   // what the main window's paint shows
  Drawing output = Drawing::Nothing;  // what a printed page and the exports show
  Renderer draw = nullptr;            // draws the type's plot (paint and output); null for none
  PlotStyle style = PlotStyle::None;
  int stylePartner = 0;               // the type a style switch turns it into; 0 for none
  FrameOptions frame;
  int noteSlot = -1;                  // the note the default names of its files start from
  bool stampCentred = false;          // an export's time stamp under the left half of the box
  std::optional<WindowKind> inputWindow;  // the window the type commands, Run and Overlay show
  HelpPage help = HelpPage::None;
  KeepWriter keep = nullptr;          // writes its keep record; null for none
  LigandClauses ligandClauses = LigandClauses::None;
  // Menu flags.
  bool overlay = false;         // "Overlay same type" is offered
  bool overlayRepaint = false;  // Overlay repaints the input window
  bool sharesActivity = false;  // a solve type that compares its series at one ionic strength:
                                // Overlay and the input window's store copy the activity settings
  bool indicator = false;       // "Show indicator range" is offered (the titrations)
  int picturePages = 0;         // pages of its Definitions picture, one below the other
};

// A dialog window that "Close dialog windows" and every type command close,
// in the order they close it. optionItem is the Options menu item whose
// mark goes with the window (null for none).
struct WindowRow {
  WindowKind kind;
  Family family;
  bool* openFlag;
  const char* optionItem;
};

std::span<const TypeRow> rows();
std::span<const WindowRow> familyWindows();

// The row of a type; a type without a row of its own (55 and above) gets
// one of no family that draws nothing on the screen and a (missing)
// picture on a page.
const TypeRow& row(int type);
// The family of a type, or null when it stands in none.
bool inFamily(int type, Family family);
// The keep writer of a kind (a type, or a calculator's code), or null.
KeepWriter keepWriter(int kind);
// The type in the given style: the style partner when the type belongs to
// `family` and has the other style, else the type itself. An input window
// switches the style of its own family's types only.
int inStyle(int type, PlotStyle style, Family family);

// The types that can be saved as PNG or PDF, and those that can be printed.
bool exportable(int type);
bool printable(int type);

// Draws the plot of the current type on the main window's canvas with its
// row's draw function.
void drawPlot(platform::Graphics& g);

// Hands plot/ and keep/ what they read of the rows. Start-up calls it once.
void connectLayers();

}  // namespace types
