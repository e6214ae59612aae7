// The keyboard in the program's windows: every menu shortcut reaches its
// menu item wherever the focus is and never edits a field, and Escape
// closes no window.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

using shell::DialogKind;

// A field of the window that a user can type into: shown, enabled, not read-only.
QLineEdit* typingField(shell::Dialog* w) {
  for (QLineEdit* e : w->findChildren<QLineEdit*>())
    if (e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly()) return e;
  return nullptr;
}

std::vector<QAction*> shortcutItems() {
  std::vector<QAction*> items;
  for (QAction* a : Window1::instance()->menuBar()->findChildren<QAction*>())
    if (!a->shortcut().isEmpty()) items.push_back(a);
  return items;
}

// The line editor's own Ctrl keys as it has them on an X11 desktop: it claims
// every Ctrl+letter before the shortcuts see it (the Emacs keys Ctrl+E end
// of line, Ctrl+U delete the line, ...). The headless platform has the
// Windows key scheme, where no menu shortcut is a line-editor key, so the
// tests give each field the X11 editor's behaviour.
class X11EditorKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->modifiers() != Qt::ControlModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z)
      return false;
    if (e->type() == QEvent::ShortcutOverride) {
      e->accept();
      return true;
    }
    auto* field = static_cast<QLineEdit*>(watched);
    if (key->key() == Qt::Key_U) field->clear();
    if (key->key() == Qt::Key_E) field->end(false);
    return true;
  }
};

class Keyboard : public testing_support::TarvoTest {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    // A titration type: every item that has a shortcut is enabled there.
    Module1::itype = 3;
    shell::updateMenuEnabling();
    Window1::instance()->Show();
    pump();
  }

  // Opens the window of `kind` and puts the cursor into a field holding
  // "7.5"; null when the window has no field to type into.
  QLineEdit* focusedField(DialogKind kind) {
    shell::Dialog* w = shell::dialogFor(kind);
    if (w == nullptr) return nullptr;
    w->Show();
    QLineEdit* field = typingField(w);
    if (field == nullptr) return nullptr;
    field->installEventFilter(new X11EditorKeys(field));
    QApplication::setActiveWindow(w);
    field->setFocus();
    field->setText(QStringLiteral("7.5"));
    field->setCursorPosition(1);
    pump();
    return field;
  }

  // The save and print commands ask for a file or a page: cancelled.
  void answerDialogsOf(const QAction* item) {
    if (item->objectName() == QLatin1String("FileSavepng")) script->queueSaveFile(std::nullopt);
    if (item->objectName() == QLatin1String("FilePrint")) script->queuePageSetup(false);
  }

  // Takes what a command said and puts the windows, the type and the menus
  // back for the next command.
  void settle() {
    pump();
    (void)takeMessages();
    testing_support::closeAllDialogs();
    platform::clearQuitRequest();
    Module1::reset();
    Module1::clearmenucheck(nullptr, false);
    Module1::itype = 3;
    shell::updateMenuEnabling();
  }
};

TEST_F(Keyboard, EveryMenuShortcutRunsItsItemFromAFieldOfEveryWindow) {
  const std::vector<QAction*> items = shortcutItems();
  ASSERT_GE(items.size(), 13u);
  int windowsTried = 0;
  for (const types::WindowRow& row : types::familyWindows()) {
    const bool hasField = focusedField(row.kind) != nullptr;
    settle();
    if (!hasField) continue;
    ++windowsTried;
    for (QAction* item : items) {
      // What the command itself does to the field when chosen from the menu
      // (Run, for one, fills the form again from the series).
      std::optional<QString> byMenu;
      {
        QLineEdit* field = focusedField(row.kind);
        ASSERT_NE(field, nullptr);
        answerDialogsOf(item);
        QPointer<QLineEdit> kept(field);
        item->trigger();
        pump();
        if (kept) byMenu = kept->text();
        settle();
      }
      QLineEdit* field = focusedField(row.kind);
      ASSERT_NE(field, nullptr);
      SCOPED_TRACE(field->window()->windowTitle().toStdString() + " / " + item->text().toStdString());
      ASSERT_TRUE(item->isEnabled());
      answerDialogsOf(item);
      QPointer<QLineEdit> kept(field);
      QSignalSpy ran(item, &QAction::triggered);
      const QKeyCombination key = item->shortcut()[0];
      QTest::keyClick(field, key.key(), key.keyboardModifiers());
      pump();
      EXPECT_EQ(ran.count(), 1) << "the menu item did not run";
      EXPECT_EQ(kept ? std::optional<QString>(kept->text()) : std::nullopt, byMenu)
          << "the key did more to the field than its menu item does";
      settle();
    }
  }
  EXPECT_GE(windowsTried, 12);
}

TEST_F(Keyboard, EscapeClosesNoWindowAndKeepsWhatWasTyped) {
  int tried = 0;
  for (const types::WindowRow& row : types::familyWindows()) {
    QLineEdit* field = focusedField(row.kind);
    if (field == nullptr) continue;
    SCOPED_TRACE(field->window()->windowTitle().toStdString());
    ++tried;
    QPointer<shell::Dialog> w(static_cast<shell::Dialog*>(field->window()));
    QTest::keyClicks(field, QStringLiteral("25"));
    const QString typed = field->text();
    QTest::keyClick(field, Qt::Key_Escape);
    pump();
    ASSERT_FALSE(w.isNull()) << "Escape closed the window";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shell::Dialog::live(row.kind), w.data());
    EXPECT_EQ(field->text(), typed);
    settle();
  }
  EXPECT_GE(tried, 12);
}

}  // namespace
