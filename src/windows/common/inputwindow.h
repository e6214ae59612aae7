#pragma once
// The base of the input windows: the acid-base and metal-ligand windows,
// the species table and the buffer window, and every input, table and
// option window to come. It holds what they all share:
//
// - One instance per class. A window class W derives from Window<W> and
//   declares kKind (its kind in the family table), kOpenFlag (its open flag
//   in Module1), kWidth and kHeight; W::instance() returns the open window
//   or creates it, which runs its opening; W::ifOpen() returns it only while
//   it is open, for code that merely feeds an open window; and
//   registerAccessor<W>() lets the type commands, Run and Overlay reach it
//   by its kind.
// - The open flag: set when the window opens, cleared when it closes.
// - Placement: beside the main window, or to the left of the window it serves.
// - Enter presses Apply: Apply is the default button, and the
//   "(keyboard = enter)" hint under it shows while the window is active.
// - The series navigator ("<", ">", "Equilibrium series k of n").
// - The activity ("f") box and its charge checks with their message.
// - The doprocess guard while code fills the form (FormFill).
// - The warning labels, red (yellow in dark mode) and bold.
// - Keeping in step with the other windows: every input window hears the
//   notifier and takes the changes it follows into its own fields (follow);
//   it reaches another window only through this base (openInput, showWindow)
//   and the main window only through announce and repaintPlot.
//
// Controls keep the names their window's layout gives them (EditField13,
// StaticText10, ...) as objectName; each window declares them with a short
// comment on their role, since the same name means different things in
// different windows.

#include <QString>
#include <initializer_list>

#include "platform/numericfield.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "windows/common/notifier.h"

// The controls the input windows are made of.
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace windows {

class InputWindow : public shell::Dialog {
  Q_OBJECT
 public:
  // Stores the edited series (no2) from the form, runs the window's
  // solver or chosen-value step, and repaints what depends on the series.
  virtual void process() = 0;
  // The form into series `series` of the shared state, and back.
  virtual void store(int series);
  virtual void retrieve(int series);
  // Shows or hides the series navigator by the window's own rule.
  virtual void overlay();
  // Ticks the "f" box by iDavies(series) and shows or hides the activity
  // controls.
  virtual void wDavies(int series);

  // A charge that activity corrections must cover, and what the user is
  // told when it lies beyond the coefficient table (magnitudes 0..top, top
  // the upper bound of f). A positive charge may have to stay shortOfTop
  // below top (a buffer ligand whose acid form carries one charge more).
  struct ChargeCheck {
    long long charge;
    QString message;
    int shortOfTop = 0;
  };
  // The message of the first charge beyond its limits, or the empty text.
  static QString chargeBeyondTable(std::initializer_list<ChargeCheck> checks);

  // True from the opening until the window closes.
  bool isOpen() const { return openFlag_ != nullptr && *openFlag_; }

 protected:
  InputWindow(shell::DialogKind kind, bool* openFlag, const QString& title, int width, int height);

  // --- placement
  // Touching the main window's right edge, pulled left only as far as the
  // first display requires; the main window's top.
  void placeBesideMain();
  // Touching the main window's right edge with the bottoms level, pulled
  // left and up only as far as the first display requires (the option
  // windows).
  void placeBesideMainBottom();
  // To the left of `other`, windowgapside apart, never beyond the display's
  // left edge; other's top.
  void placeLeftOf(const shell::Dialog& other);

  // --- Enter presses Apply
  void setApply(QPushButton* apply, QLabel* hint);
  QPushButton* applyButton() const { return apply_; }
  // Makes the push buttons 30 pixels high, as every dialog's buttons are
  // once it opens, and keeps the hint under the raised Apply button.
  void raiseButtons(std::initializer_list<QPushButton*> buttons);

  // --- series navigator
  void setNavigator(QGroupBox* frame, QPushButton* previous, QPushButton* next, QLabel* label);
  // Shown: "Equilibrium series no2 of no", with the arrows that lead to
  // another series; hidden: all of it.
  void showNavigator(bool shown);
  // "<" (step -1) or ">" (step 1): stores the edited series, moves no2
  // within 1..no, shows the navigator and the new series.
  void stepSeries(int step);
  // The overlay rule: series are overlaid and there is more than one to
  // step through.
  static bool overlaid();

  // --- activity corrections
  // The "f" box at a store: ticked, iDavies(series) becomes 1 unless a
  // charge is beyond the coefficient table, in which case its message is
  // shown, the box unticked and iDavies(series) left 0. An unticked box
  // leaves iDavies(series) as it is.
  void applyActivityBox(QCheckBox* box, int series, std::initializer_list<ChargeCheck> checks);
  // The "f" box ticked or unticked by the user: the edited series follows
  // it, the activity controls show or hide (wDavies), and it processes.
  void activityBoxChanged(QCheckBox* box);
  // In the solve types of `family` (the window's own) that compare their
  // series at one ionic strength, every series 1..no takes the activity
  // settings of `series`.
  void shareActivitySettings(int series, types::Family family);

  // --- numeric fields
  // Declares the fields that hold numbers, in the precision their values are
  // stored in: while a text in one of them is not a number in full ("-4,76",
  // "12 mL") the field is marked, while the value read stays the leading-
  // number conversion; a number the precision cannot hold ("1e39" in a
  // single field) is marked "out of range", and the window's store keeps
  // the value the series had (windows::typedSingle and typedDouble). Every
  // window declares its numeric fields once, when it builds its form.
  static void declareNumeric(std::initializer_list<QLineEdit*> fields,
                             platform::Precision precision = platform::Precision::Single);

  // --- the other windows and the plot
  // A field this window shows changed: the open windows of `followers` take
  // the text (series no2), in that order.
  static void announce(SharedField field, const QString& text, std::initializer_list<shell::DialogKind> followers);
  // A change another window announced for this one: the window takes the
  // text into its own field. Windows that follow nothing keep the default.
  virtual void follow(const FieldNotice& notice);
  // The open input window of a kind, or null: what a window asks of another
  // (store, retrieve, process, wDavies, Refresh) goes through this base.
  static InputWindow* openInput(shell::DialogKind kind);
  // The window of a kind, opened when it is not, brought to the front.
  static void showWindow(shell::DialogKind kind);
  // The plot repaints (later, from the event loop).
  static void repaintPlot();

  // --- the rest
  // The family's note (the name of a loaded example) at the foot of the
  // window, from x = left, two font sizes smaller; the size comes back as
  // the whole size it was. An empty note draws nothing.
  void drawNote(platform::Graphics& g, const QString& note, int left) const;
  // A red (in dark mode yellow) bold label, hidden until a check shows it.
  QLabel* makeWarning(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h);
  // The "out of range" warning beside a field whose number cannot be used:
  // bold, 10 pixels, letting clicks through to the field it may overlap.
  QLabel* makeRangeWarning(QWidget* parent, const char* name, int x, int y, int w, int h);
  // The control's own visibility, also before the window is first shown.
  bool shown(const QWidget* w) const { return w->isVisibleTo(this); }
  static void showHelp() { showWindow(shell::DialogKind::Message); }
  // Repaints the title editor when it is open.
  static void refreshTitleWindow();
  // What follows a store that needs no solving: the window itself repaints
  // (unless a form is being filled), then the title editor and the plot.
  void repaintAfterStore();

 private:
  bool* openFlag_;
  QPushButton* apply_ = nullptr;
  QLabel* hint_ = nullptr;
  QGroupBox* navigatorFrame_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* navigatorLabel_ = nullptr;
};

// While it lives, the change handlers that code raises by filling the form
// record what they must without processing (doprocess is False); it ends
// with doprocess True, as every fill of a form does.
class FormFill {
 public:
  FormFill();
  ~FormFill();
  FormFill(const FormFill&) = delete;
  FormFill& operator=(const FormFill&) = delete;
};

// The base of input window class W (which befriends shell::accessor<W> for
// its private constructor): its accessors.
template <class W>
class Window : public shell::SingleDialog<W, InputWindow> {
 public:
  // The open window, or null.
  static W* ifOpen() { return *W::kOpenFlag ? static_cast<W*>(shell::Dialog::live(W::kKind)) : nullptr; }

 protected:
  explicit Window(const QString& title)
      : shell::SingleDialog<W, InputWindow>(W::kKind, W::kOpenFlag, title, W::kWidth, W::kHeight) {}
};

// Lets the type commands, Run and Overlay reach W by its kind.
template <class W>
void registerAccessor() {
  shell::registerDialogAccessor(W::kKind, [] { return W::instance(); });
}

}  // namespace windows
