#include "shell/commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <map>

#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "platform/system.h"
#include "plot/metrics.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/plottypes.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"

namespace shell {

namespace {

std::map<DialogKind, std::function<Dialog*()>>& accessors() {
  static std::map<DialogKind, std::function<Dialog*()>> map;
  return map;
}

// The state saved while the canvas is blanked by "Toggle canvas".
struct ToggleState {
  bool active = false;
  int itype = 0;
  int icursor = 0;
};
ToggleState g_toggle;

std::function<void()> g_savePng, g_savePdf, g_print;

struct AboutHandlers {
  std::function<QString()> updateAddress;
  std::function<void()> show;
};
AboutHandlers g_about;

void discardToggle() {
  g_toggle = ToggleState{};
  if (QAction* a = menuItem(QStringLiteral("FileToggle"))) a->setChecked(false);
}

const char* const kFirstChoose = "First use Plot or Solve menu to select type.";

// Asks the input window of the current type to repaint, creating it when it
// is closed. Overlay serves fewer types than Run: the stacked types and most
// solve types draw one series only.
void refreshInputWindow(bool forOverlay) {
  const int t = Module1::itype;
  if (forOverlay && !types::row(t).overlayRepaint) return;
  DialogKind kind;
  if (!inputWindowFor(t, &kind)) return;
  if (Dialog* d = dialogFor(kind)) d->Refresh();
}

void toggleOptionWindow(QAction* action, DialogKind kind) {
  // The action has already flipped its own mark.
  if (action->isChecked()) {
    Dialog* d = dialogFor(kind);
    if (d == nullptr) {
      action->setChecked(false);  // no such window in this build
      return;
    }
    d->Show();
  } else if (Dialog* d = Dialog::live(kind)) {
    d->Close();
  }
  updateMenuEnabling();
}

}  // namespace

void registerDialogAccessor(DialogKind kind, std::function<Dialog*()> accessor) {
  accessors()[kind] = std::move(accessor);
}

Dialog* dialogFor(DialogKind kind) {
  if (Dialog* d = Dialog::live(kind)) return d;
  auto it = accessors().find(kind);
  if (it == accessors().end() || !it->second) return nullptr;
  Dialog* d = it->second();
  updateMenuEnabling();
  return d;
}

void resetMenuState() {
  discardToggle();
  Module1::clearmenucheck(nullptr, false);
  if (QAction* a = menuItem(QStringLiteral("OptionPreferences"))) a->setChecked(false);
  updateMenuEnabling();
}

bool inputWindowFor(int t, DialogKind* kind) {
  const std::optional<DialogKind> window = types::row(t).inputWindow;
  if (!window) return false;
  *kind = *window;
  return true;
}

namespace commands {

void setOutputHandlers(std::function<void()> png, std::function<void()> pdf,
                       std::function<void()> printer) {
  g_savePng = std::move(png);
  g_savePdf = std::move(pdf);
  g_print = std::move(printer);
  setOutputCommandsAvailable(g_savePng && g_savePdf && g_print);
}

void setAboutHandlers(std::function<QString()> updateAddress, std::function<void()> show) {
  g_about = {std::move(updateAddress), std::move(show)};
}

void chooseType(const TypeItem& item, QAction* action) {
  const bool markBefore = !action->isChecked();
  discardToggle();
  Module1::clearmenucheck(action, markBefore);
  Module1::closewindows();
  Window1* w = Window1::instance();
  if (item.group == MenuGroup::Definitions) {
    if (Module1::windowMessageisopen && Dialog::live(DialogKind::Message) != nullptr)
      Dialog::live(DialogKind::Message)->Close();
    Module1::itype = types::kNoType;
    Module1::icursor = 0;
    if (action->isChecked()) Module1::itype = item.type;
    w->updateScrollBar();
  } else {
    w->hideScrollBar();
    Module1::itype = types::kNoType;
    Module1::icursor = 0;
    Module1::io = 0;
    if (action->isChecked()) {
      Module1::itype = item.group == MenuGroup::Solve ? solveType(item) : item.type;
      Module1::no = 1;
      Module1::no2 = 1;
      DialogKind kind;
      if (inputWindowFor(Module1::itype, &kind))
        if (Dialog* d = dialogFor(kind)) d->Show();
    }
  }
  updateMenuEnabling();
  w->Refresh();
}

void run() {
  Module1::no = 1;
  Module1::no2 = 1;
  Module1::io = 0;
  Module1::iscale = 0;
  if (Module1::itype == types::kNoType) {
    platform::messageBox(QString::fromLatin1(kFirstChoose));
    return;
  }
  refreshInputWindow(false);
  Window1::instance()->Refresh();
}

void overlay() {
  if (Module1::itype == types::kNoType) {
    platform::messageBox(QString::fromLatin1(kFirstChoose));
    return;
  }
  Module1::iscale = 0;
  Module1::no = Module1::no + 1;
  if (Module1::no >= 21) {
    platform::messageBox(QStringLiteral("Sorry.") + Module1::CR +
                         QStringLiteral("This program has a maximum of 20 overlay series.") +
                         Module1::CR + QStringLiteral("Use Run to start a new series."));
    Module1::no = 20;
    return;
  }
  const int n = Module1::no;
  Module1::ab(n) = Module1::ab(n - 1);
  Module1::ior(n) = Module1::ior(n - 1);
  const int t = Module1::itype;
  const types::TypeRow& row = types::row(t);
  if (row.sharesActivity) {
    Module1::iDavies(n) = Module1::iDavies(Module1::no2);
    Module1::copyIonicStrength(Module1::no2, n);
  }
  // The input window carries its K texts over into the new series: it reads
  // them in the entry mode (log K or K) of the series they came from.
  if (row.family == types::Family::MasterIon || row.family == types::Family::Precipitation)
    Module1::Kslog(n) = Module1::Kslog(Module1::no2);
  Module1::no2 = n;
  Module1::io = 1;
  refreshInputWindow(true);
}

void savePng() {
  if (g_savePng) g_savePng();
}
void savePdf() {
  if (g_savePdf) g_savePdf();
}
void print() {
  if (g_print) g_print();
}

void toggleCanvas(QAction* action) {
  if (!g_toggle.active) {
    Module1::closewindows();
    g_toggle.active = true;
    g_toggle.itype = Module1::itype;
    g_toggle.icursor = Module1::icursor;
    Module1::itype = types::kBlankCanvas;
    action->setChecked(true);
  } else {
    Module1::itype = g_toggle.itype;
    Module1::icursor = g_toggle.icursor;
    g_toggle = ToggleState{};
    action->setChecked(false);
  }
  updateMenuEnabling();
  Window1::instance()->Refresh();
}

void closeDialogs() {
  if (Module1::windowMessageisopen)
    if (Dialog* d = Dialog::live(DialogKind::Message)) d->Close();
  Module1::closewindows();
  updateMenuEnabling();
}

void quit() { platform::quitApplication(); }

void optionTitle(QAction* action) { toggleOptionWindow(action, DialogKind::Title); }
void optionDavies(QAction* action) { toggleOptionWindow(action, DialogKind::Davies); }
void optionBaseSaturation(QAction* action) { toggleOptionWindow(action, DialogKind::BaseSaturation); }
void optionPreferences(QAction* action) { toggleOptionWindow(action, DialogKind::Preferences); }

void optionIndicatorRange(QAction* action) {
  if (action->isChecked()) {
    Module1::ind = 1;
    if (Dialog* d = dialogFor(DialogKind::Indicator)) d->Show();
  } else {
    Module1::ind = 0;
    // Only an open window is closed: creating one just to close it would
    // reopen the family's input window and leave ind at 2.
    if (Module1::windowIndicatorisopen)
      if (Dialog* d = Dialog::live(DialogKind::Indicator)) d->Close();
  }
  if (Module1::track)
    platform::trace(QStringLiteral("Tracking on: Window1.OptionIndicatorRange ") +
                    platform::Str(Module1::ind));
  updateMenuEnabling();
  Window1::instance()->Refresh();
}

void checkForUpdates() {
  if (Dialog* d = dialogFor(DialogKind::Download)) d->Show();
}

void aboutCommand() {
  Module1::closewindows();
  Module1::about();
}

}  // namespace commands
}  // namespace shell

namespace Module1 {

void closewindows() {
  using shell::Dialog;
  using shell::DialogKind;
  doprocess = false;
  for (const types::WindowRow& e : types::familyWindows()) {
    if (*e.openFlag) {
      if (Dialog* w = Dialog::live(e.kind)) w->Close();
      else *e.openFlag = false;  // a flag without a window: nothing to close
    }
    if (e.optionItem != nullptr)
      if (QAction* item = shell::menuItem(QString::fromLatin1(e.optionItem))) item->setChecked(false);
  }
  doprocess = true;
  shell::updateMenuEnabling();
}

void clearmenucheck(QAction* item, bool mark) {
  for (const shell::TypeItem& t : shell::typeItems())
    if (QAction* action = shell::menuItem(QString::fromLatin1(t.name))) action->setChecked(false);
  for (const char* n : {"OptionTitle", "OptionIndicatorRange", "OptionDavies", "OptionBaseSaturation"})
    if (QAction* action = shell::menuItem(QString::fromLatin1(n))) action->setChecked(false);
  if (item != nullptr) item->setChecked(!mark);
  iscale = 0;
}

int choice(const QString& message, const QString& explanation, const QString& action,
           const QString& alternate, const QString& cancel) {
  return platform::choiceBox(message, explanation, action, alternate, cancel);
}

void about() {
  version = QStringLiteral("6.50 March 7, 2024");
  const auto& handlers = shell::g_about;
  websource = handlers.updateAddress ? handlers.updateAddress() : QString();
  Window1::instance()->Refresh();
  if (handlers.show) handlers.show();
}

void screen() {
  Window1* w = Window1::instance();
  plot::setCanvasMetrics(w->Width(), w->Height());
}

}  // namespace Module1
