#pragma once
// The one channel through which the windows keep each other in step. A
// window never writes into another window's controls: it announces that a
// value it shows changed, naming the windows that follow that change, and
// each of them, while open, takes the text into its own field (an equal
// text writes nothing, which is what brings chains of such changes to rest).
// A window that changed the shared state asks here for the plot to be
// repainted; the notifier alone reaches the main window for that.
//
// Which window follows which change is each window's own rule: the species
// table takes the ionic strength typed in the metal-ligand window at once,
// the acid-base and buffer windows take it when that window stores its
// series, and so on. The sender names them, in the order they follow.

#include <QObject>
#include <QString>
#include <initializer_list>

#include "shell/dialog.h"

namespace windows {

// The values that several windows show.
enum class SharedField {
  IonicStrength,   // the chosen ionic strength
  Total,           // total acid, or total metal, mol/L
  Ph,              // a chosen or fixed pH: the species table's, the buffer's
  Chosen,          // the chosen pL or [L], pX or potential the plot marks
  MetalCharge,     // the metal's charge
  LigandFraction,  // the ligand acid's fully deprotonated fraction
  LigandPh,        // the pH at which the ligand acid's fraction holds
  SideReaction,    // the metal's other formation function (empty: none to show)
  ActivityBox,     // the activity ("f") box: "1" ticked, "0" clear
  BufferControlsPh,  // "1" while a buffer window is open and controls the pH, "0" once it closed
};

// A change as it travels: which field, of which series, the text, and the
// window that is to follow it.
struct FieldNotice {
  SharedField field;
  int series;
  QString text;
  shell::DialogKind follower;
};

class Notifier : public QObject {
  Q_OBJECT
 public:
  static Notifier& instance();

  // Field `field` of series `series` now reads `text`: each window of
  // `followers` that is open takes it, in that order.
  void announce(SharedField field, int series, const QString& text, std::initializer_list<shell::DialogKind> followers);
  // Asks the main window to repaint the plot; returns at once.
  void repaintPlot();

 signals:
  void fieldChanged(const windows::FieldNotice& notice);
  void repaintRequested();

 private:
  Notifier();
};

}  // namespace windows
