#pragma once
// Handlers of the main window's menu commands.

#include <QString>
#include <functional>

#include "shell/typetable.h"

class QAction;

namespace shell {
struct TypeItem;
using DialogKind = types::WindowKind;
class Dialog;

// The class accessor of a window family, registered by the family's code:
// returns the open window or creates it.
void registerDialogAccessor(DialogKind kind, std::function<Dialog*()> accessor);
// The window of that kind, created when needed; null when the family has no window.
Dialog* dialogFor(DialogKind kind);
// The input window of a plot type's family (Ka for 1-10, ...).
bool inputWindowFor(int itype, DialogKind* kind);

// Puts the menus back as start-up leaves them: no item marked, the canvas
// not toggled, every item enabled by the current type.
void resetMenuState();

namespace commands {
void chooseType(const TypeItem& item, QAction* action);
void run();
void overlay();
void savePng();
void savePdf();
void print();
void toggleCanvas(QAction* action);
void closeDialogs();
void quit();
void optionTitle(QAction* action);
void optionIndicatorRange(QAction* action);
void optionDavies(QAction* action);
void optionBaseSaturation(QAction* action);
void optionPreferences(QAction* action);
void checkForUpdates();
void aboutCommand();

// Output commands are provided by the plot layer.
void setOutputHandlers(std::function<void()> png, std::function<void()> pdf,
                       std::function<void()> printer);
// The about window is provided by its family: updateAddress gives the update
// folder's configured address (Module1::websource), show fills the about texts
// and shows the window.
void setAboutHandlers(std::function<QString()> updateAddress, std::function<void()> show);
}  // namespace commands

}  // namespace shell

namespace Module1 {
// Closes every open input, table and option dialog (never the help, about
// and update windows). doprocess is False while it works and True after.
void closewindows();
// Removes the marks of every Plot, Solve and Definitions item and of the
// option items, then gives item the opposite of mark; iscale = 0.
void clearmenucheck(QAction* item, bool mark);
// A question with up to three buttons: 1 action, 2 alternate, 3 cancel, 0 closed.
int choice(const QString& message, const QString& explanation, const QString& action,
           const QString& alternate, const QString& cancel);
// Sets the version texts and the update address and shows the about window
// through the handlers start-up registers.
void about();
// Canvas metrics from the main window's canvas size.
void screen();
}  // namespace Module1
