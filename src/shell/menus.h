#pragma once
// The application's menu bar, built in code, and the accessors that return
// its items by name.

#include <QString>

class QAction;
class QMenuBar;

namespace shell {

// Builds every menu into the bar and connects the command handlers.
void buildMenuBar(QMenuBar* bar);
// The item of that name; null when there is none.
QAction* menuItem(const QString& name);
// Recomputes every item's enabled state from itype and the open flags.
void updateMenuEnabling();
// Whether the print and export commands are available in this build.
void setOutputCommandsAvailable(bool available);

}  // namespace shell

// Accessors named after menu items.
QAction* OptionTitle();
QAction* OptionIndicatorRange();
QAction* OptionDavies();
QAction* OptionBaseSaturation();
QAction* OptionPreferences();
QAction* OptionCheckforupdates();
