#pragma once
// The family table: the one place that says which family a plot type
// belongs to and what the family brings. The main window's paint, the
// printer and the exports, the type commands, Run, Overlay, closing the
// dialogs, the menu, the help window and the keep writer all read it.
//
// A family is the set of plot and solve types one input window serves
// (acid-base, metal-ligand, master ion, ...), or a group of windows without
// types of their own (the species table and buffer, the options). Adding a
// family is: its rows here, its renderer, its window folder (whose window
// registers its accessor under its WindowKind), its keep records.
// A family whose renderer, window or keep records are not built yet keeps
// its row with those entries empty: its types then draw a blank plot, open
// no window and write no record.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace platform {
class Graphics;
}
namespace keep {
class Record;
}

namespace plot {

enum class Family {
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
// accessor under their kind; the family rows name them by it.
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

// A set of types 0..63.
class TypeSet {
 public:
  constexpr TypeSet() = default;
  constexpr TypeSet(std::initializer_list<int> types) {
    for (int t : types) add(t);
  }
  static constexpr TypeSet range(int first, int last) {
    TypeSet s;
    for (int t = first; t <= last; ++t) s.add(t);
    return s;
  }
  constexpr bool contains(int type) const {
    return type >= 0 && type < 64 && (bits_ >> type & 1u) != 0;
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr TypeSet operator|(TypeSet other) const {
    TypeSet s;
    s.bits_ = bits_ | other.bits_;
    return s;
  }

 private:
  constexpr void add(int type) {
    if (type >= 0 && type < 64) bits_ |= std::uint64_t{1} << type;
  }
  std::uint64_t bits_ = 0;
};

using Renderer = void (*)(platform::Graphics&);
using KeepWriter = void (*)(int kind, keep::Record&);

// A Solve menu item's pair of types: the distribution style and the log-
// concentration style of the same computation.
struct SolvePair {
  int distribution = 0;
  int log = 0;
};

struct FamilyRow {
  Family family;
  const char* name;
  TypeSet types;                          // its Plot and Solve types
  std::optional<WindowKind> inputWindow;  // the window the type commands, Run and Overlay show
  Renderer renderer;                      // draws its types; null until it is built
  HelpPage help;
  KeepWriter keep;                        // writes its keep records; null until they are built
  TypeSet keepKinds;                      // the kinds its keep writer takes
  int titleSlot;                          // mytitle slot of its plot title; -1 for none
  // Menu flags, by type.
  TypeSet overlay;                // "Overlay same type" is offered
  TypeSet overlayRepaint;         // Overlay repaints the input window
  TypeSet sharesActivity;  // solve types that compare their series at one ionic strength: Overlay
                           // and the input window's store copy the activity settings
  TypeSet indicator;              // "Show indicator range" is offered
  std::array<SolvePair, 2> solves;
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

// What the main window's paint, or the printer and the exports, do for a
// type: the renderer's rows follow their ranges exactly (the paint leaves
// types 29 and 30 to the start text and draws 20-28 and 31-40, the printer
// draws 20-29 and 30-40).
enum class Drawing { Nothing, StartText, Plot, Picture };
struct DrawRow {
  int first;
  int last;
  Drawing what;
  Renderer renderer;  // for Plot rows; null until the family's renderer is built
};

std::span<const FamilyRow> families();
std::span<const WindowRow> familyWindows();

// The family of a plot or solve type, or null.
const FamilyRow* familyOf(int type);
// The mytitle slot of a plot type's title, its family's; -1 for a type
// without one (0, 20, 29, 30, 41 and above).
int titleSlot(int type);
bool inFamily(int type, Family family);
const FamilyRow& familyRow(Family family);
// The family whose keep writer takes a kind (a type, or a calculator's code).
const FamilyRow* keepFamilyOf(int kind);
// The Solve pair a type belongs to, or null.
const SolvePair* solvePairOf(int type);
HelpPage helpPageOf(int type);

// The main window's paint of a type.
DrawRow paintDrawing(int type);
// The printed page and the exports of a type.
DrawRow outputDrawing(int type);
// The types that can be saved as PNG or PDF, and those that can be printed.
bool exportable(int type);
bool printable(int type);

}  // namespace plot
