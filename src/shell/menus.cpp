#include "shell/menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>

#include "platform/application.h"
#include "shell/commands.h"
#include "shell/plottypes.h"
#include "shell/typetable.h"
#include "state/module1.h"

namespace shell {

namespace {

std::map<QString, QAction*>& registry() {
  static std::map<QString, QAction*> items;
  return items;
}

bool g_outputAvailable = false;

template <typename Handler>
QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QString& shortcut,
                 Handler handler, bool checkable = false) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(QKeySequence(shortcut));
  // Shortcuts must work while an input window has the focus.
  action->setShortcutContext(Qt::ApplicationShortcut);
  action->setCheckable(checkable);
  QObject::connect(action, &QAction::triggered, action,
      platform::guarded([action, handler](bool) { handler(action); }));
  registry()[name] = action;
  return action;
}

bool anyDialogOpen() {
  for (const types::WindowRow& w : types::familyWindows())
    if (*w.openFlag) return true;
  return Module1::windowMessageisopen;
}

bool overlayEnabledFor(int t) {
  return types::row(t).overlay;
}

bool indicatorEnabledFor(int t) {
  return types::row(t).indicator;
}

bool isMenuShortcut(QKeyCombination key) {
  const QKeySequence pressed(key);
  for (const auto& [name, action] : registry())
    if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;
  return false;
}

// A text field keeps several Ctrl keys for its own editing (Ctrl+E end of
// line, Ctrl+U delete the line, ...) and would take them from the menus, so
// that Ctrl+U, "Check for updates...", emptied the field instead. The menu
// shortcuts are the program's: a field never sees them, and they reach
// their menu item wherever the focus is. A modal dialog (message box, save
// dialog) keeps every key, since the menus cannot act behind it.
class MenuShortcutGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, e);
    if (QApplication::activeModalWidget() != nullptr) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (!isMenuShortcut(key->keyCombination())) return false;
    // An override left unaccepted lets the shortcut go to the menu item; a
    // key press of a menu shortcut (its item disabled) goes nowhere.
    e->ignore();
    return true;
  }
};

void installMenuShortcutGuard() {
  static MenuShortcutGuard* guard = nullptr;
  if (guard != nullptr || QCoreApplication::instance() == nullptr) return;
  guard = new MenuShortcutGuard(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(guard);
}

void setEnabled(const char* name, bool on) {
  if (QAction* a = menuItem(QString::fromLatin1(name))) a->setEnabled(on);
}

}  // namespace

QAction* menuItem(const QString& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : it->second;
}

void setOutputCommandsAvailable(bool available) {
  g_outputAvailable = available;
  updateMenuEnabling();
}

void updateMenuEnabling() {
  const int t = Module1::itype;
  setEnabled("FileSavepng", g_outputAvailable && types::exportable(t));
  setEnabled("FileSavepdf", g_outputAvailable && types::exportable(t));
  setEnabled("FilePrint", g_outputAvailable && types::printable(t));
  setEnabled("FileOverlay", overlayEnabledFor(t));
  setEnabled("FileClose", anyDialogOpen());
  setEnabled("OptionIndicatorRange", indicatorEnabledFor(t));
}

void buildMenuBar(QMenuBar* bar) {
  registry().clear();
  installMenuShortcutGuard();

  QMenu* file = bar->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("FileMenu"));
  addItem(file, "FileRun", "Run same type", "Ctrl+R", [](QAction*) { commands::run(); });
  addItem(file, "FileOverlay", "Overlay same type", "Ctrl+O", [](QAction*) { commands::overlay(); });
  file->addSeparator();
  addItem(file, "FileSavepng", "Save plot as png", "Ctrl+S", [](QAction*) { commands::savePng(); });
  addItem(file, "FileSavepdf", "Save plot as pdf", "", [](QAction*) { commands::savePdf(); });
  addItem(file, "FilePrint", "Print...", "Ctrl+P", [](QAction*) { commands::print(); });
  file->addSeparator();
  addItem(file, "FileToggle", "Toggle canvas", "", [](QAction* a) { commands::toggleCanvas(a); },
          true);
  addItem(file, "FileClose", "Close dialog windows", "", [](QAction*) { commands::closeDialogs(); });
  file->addSeparator();
  addItem(file, "FileQuit", "Quit", "Ctrl+Q", [](QAction*) { commands::quit(); });

  QMenu* plot = bar->addMenu(QStringLiteral("Plot"));
  plot->setObjectName(QStringLiteral("PlotMenu"));
  QMenu* solve = bar->addMenu(QStringLiteral("Solve"));
  solve->setObjectName(QStringLiteral("SolveMenu"));
  QMenu* definitions = bar->addMenu(QStringLiteral("Definitions"));
  definitions->setObjectName(QStringLiteral("DefinitionsMenu"));
  for (const TypeItem& item : typeItems()) {
    QMenu* menu = item.group == MenuGroup::Plot    ? plot
                  : item.group == MenuGroup::Solve ? solve
                                                   : definitions;
    if (item.separatorBefore) menu->addSeparator();
    const TypeItem* ptr = &item;
    addItem(menu, QString::fromLatin1(item.name), QString::fromUtf8(item.text),
            QString::fromLatin1(item.shortcut), [ptr](QAction* a) { commands::chooseType(*ptr, a); },
            true);
  }

  QMenu* options = bar->addMenu(QStringLiteral("Options"));
  options->setObjectName(QStringLiteral("OptionsMenu"));
  addItem(options, "OptionTitle", "Title", "Ctrl+T", [](QAction* a) { commands::optionTitle(a); },
          true);
  addItem(options, "OptionIndicatorRange", "Show indicator range", "Ctrl+I",
          [](QAction* a) { commands::optionIndicatorRange(a); }, true);
  addItem(options, "OptionDavies", "Davies f (ionic strength)", "Ctrl+F",
          [](QAction* a) { commands::optionDavies(a); }, true);
  addItem(options, "OptionBaseSaturation", "Base saturation", "Ctrl+B",
          [](QAction* a) { commands::optionBaseSaturation(a); }, true);
  options->addSeparator();
  addItem(options, "OptionPreferences", "Settings Preferences", "",
          [](QAction* a) { commands::optionPreferences(a); }, true);
  addItem(options, "OptionCheckforupdates", "Check for updates...", "Ctrl+U",
          [](QAction*) { commands::checkForUpdates(); });

  QMenu* help = bar->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  addItem(help, "HelpAbout", "About this program", "", [](QAction*) { commands::aboutCommand(); });

  for (QMenu* menu : {file, plot, solve, definitions, options, help})
    QObject::connect(menu, &QMenu::aboutToShow, platform::guarded([] { updateMenuEnabling(); }));
  updateMenuEnabling();
}

}  // namespace shell

QAction* OptionTitle() { return shell::menuItem(QStringLiteral("OptionTitle")); }
QAction* OptionIndicatorRange() { return shell::menuItem(QStringLiteral("OptionIndicatorRange")); }
QAction* OptionDavies() { return shell::menuItem(QStringLiteral("OptionDavies")); }
QAction* OptionBaseSaturation() { return shell::menuItem(QStringLiteral("OptionBaseSaturation")); }
QAction* OptionPreferences() { return shell::menuItem(QStringLiteral("OptionPreferences")); }
QAction* OptionCheckforupdates() { return shell::menuItem(QStringLiteral("OptionCheckforupdates")); }
