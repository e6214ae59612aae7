// The recorded-drawing comparison: every plot the program can draw, reached
// the way a person reaches it (a Plot, Solve or Definitions item, an example
// button, a style or activity box, Overlay, the indicator range), recorded
// through the Graphics at resolutions 0 and 4 and compared with the digests
// kept in tests/data/drawings. A change to the code that is meant to leave
// every plot as it was must leave every digest as it was.
//
// TARVO_DRAWINGS_WRITE=1 writes the digests of the current code instead of
// comparing (for a deliberate change of what is drawn: say why in the
// commit). TARVO_DRAWINGS_DUMP=folder also writes every scenario's drawing
// operations as text, one file per menu item, to compare two builds with diff.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/graphics.h"
#include "plot/output.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/menus.h"
#include "shell/plottypes.h"
#include "shell/startup.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace {

using testing_support::TarvoTest;

QString opText(const platform::DrawOp& op) {
  return QStringLiteral("%1 %2 %3 %4 %5 c%6,%7,%8 p%9 f%10%11%12 %13")
      .arg(static_cast<int>(op.kind))
      .arg(op.x1, 0, 'f', 4)
      .arg(op.y1, 0, 'f', 4)
      .arg(op.x2, 0, 'f', 4)
      .arg(op.y2, 0, 'f', 4)
      .arg(op.color.r)
      .arg(op.color.g)
      .arg(op.color.b)
      .arg(op.pen, 0, 'f', 3)
      .arg(op.fontSize, 0, 'f', 3)
      .arg(op.bold ? QStringLiteral("b") : QString())
      .arg(op.italic ? QStringLiteral("i") : QString())
      .arg(op.text);
}

QAction* action(const QString& name) {
  QAction* a = shell::menuItem(name);
  if (a == nullptr) ADD_FAILURE() << "no menu item " << name.toStdString();
  return a;
}

// The input window of the current type, or null.
shell::Dialog* inputWindow() {
  shell::DialogKind kind;
  if (!shell::inputWindowFor(Module1::itype, &kind)) return nullptr;
  return shell::Dialog::live(kind);
}

std::vector<QPushButton*> exampleButtons(QWidget* w) {
  std::vector<QPushButton*> out;
  if (w == nullptr) return out;
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->objectName().startsWith(QStringLiteral("BevelButtonExample")) && b->isVisibleTo(w) && b->isEnabled())
      out.push_back(b);
  std::sort(out.begin(), out.end(),
            [](const QPushButton* x, const QPushButton* y) { return x->objectName() < y->objectName(); });
  return out;
}

// The style, axis and activity boxes of a window: every radio button and
// check box it shows, by name (several share a name: their place tells).
std::vector<QAbstractButton*> choiceButtons(QWidget* w) {
  std::vector<QAbstractButton*> out;
  if (w == nullptr) return out;
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
    if ((qobject_cast<QRadioButton*>(b) != nullptr || qobject_cast<QCheckBox*>(b) != nullptr) &&
        b->isVisibleTo(w) && b->isEnabled() && !b->objectName().isEmpty())
      out.push_back(b);
  std::stable_sort(out.begin(), out.end(), [w](const QAbstractButton* x, const QAbstractButton* y) {
    const QPoint px = x->mapTo(w, QPoint(0, 0));
    const QPoint py = y->mapTo(w, QPoint(0, 0));
    return std::make_tuple(x->objectName(), px.y(), px.x()) < std::make_tuple(y->objectName(), py.y(), py.x());
  });
  return out;
}

QString buttonKey(const QAbstractButton* b) {
  const QWidget* top = b->window();
  const QPoint p = b->mapTo(top, QPoint(0, 0));
  return b->objectName() + QStringLiteral("@%1,%2").arg(p.x()).arg(p.y());
}

class RecordedDrawing : public TarvoTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    script->onUnexpected = [](const QString&) {};  // a scenario's messages are part of its record
    shell::registerWindows();
    startScenario();
  }

  // Everything as start-up leaves it, the main window at a fixed size.
  static void trigger(const QString& name) {
    if (QAction* a = action(name)) {
      if (a->isEnabled()) a->trigger();
    }
    pump();
  }

  void startScenario() {
    testing_support::closeAllDialogs();
    Module1::reset();
    shell::resetMenuState();
    Window1* main = Window1::instance();
    main->setWidth(800);
    main->setHeight(600);
    main->move(40, 30);
    Module1::screen();
    Module1::doprocess = true;
    takeMessages();
  }

  // Records the main window's paint at resolutions 0 and 4 (or only 4),
  // and, where asked, the printed page and export of the same plot.
  void record(const QString& key, bool bothResolutions = true, bool output = false) {
    pump();
    const int keepRes = Module1::ires;
    for (int res : {0, 4}) {
      if (res == 0 && !bothResolutions) continue;
      Module1::ires = res;
      Module1::iscale = 0;
      QStringList lines;
      {
        platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
        g.startRecording();
        Window1::instance()->paintPlot(g);
        for (const platform::DrawOp& op : g.ops()) lines << opText(op);
      }
      if (output) {
        lines << QStringLiteral("-- output");
        platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
        g.startRecording();
        plot::drawForOutput(g);
        for (const platform::DrawOp& op : g.ops()) lines << opText(op);
      }
      for (const QString& m : takeMessages()) lines << QStringLiteral("message ") + m;
      add(key + QStringLiteral(" res%1").arg(res), lines);
    }
    Module1::ires = keepRes;
  }

  void add(const QString& key, const QStringList& lines) {
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
    QString unique = key;
    for (int k = 2; digests_.count(unique) != 0; ++k) unique = key + QStringLiteral(" #%1").arg(k);
    digests_[unique] = QStringLiteral("%1 %2").arg(lines.size()).arg(digest);
    dumps_[unique] = text;
  }

  // The item chosen afresh (a Solve item with the given style switch).
  void choose(const shell::TypeItem& item, int dlc) {
    startScenario();
    Module1::dlc(1) = dlc;
    trigger(QString::fromLatin1(item.name));
  }

  void recordItem(const shell::TypeItem& item, int dlc, const QString& prefix) {
    choose(item, dlc);
    record(prefix + QStringLiteral(" chosen"), true, true);
    const size_t examples = std::max<size_t>(exampleButtons(inputWindow()).size(), 1);
    for (size_t e = 0; e < examples; ++e) {
      choose(item, dlc);
      std::vector<QPushButton*> buttons = exampleButtons(inputWindow());
      const QString ex = buttons.empty() ? QStringLiteral("form") : buttons[e]->objectName();
      if (!buttons.empty()) {
        buttons[e]->click();
        pump();
      }
      const QString base = prefix + QLatin1Char(' ') + ex;
      record(base, true, e == 0);
      // Each style, axis and activity box from the example's plot.
      const size_t choices = choiceButtons(inputWindow()).size();
      for (size_t c = 0; c < choices; ++c) {
        choose(item, dlc);
        buttons = exampleButtons(inputWindow());
        if (!buttons.empty()) buttons[e]->click();
        pump();
        std::vector<QAbstractButton*> boxes = choiceButtons(inputWindow());
        if (c >= boxes.size()) break;
        const QString boxKey = buttonKey(boxes[c]);
        boxes[c]->click();
        pump();
        record(base + QStringLiteral(" then ") + boxKey, false);
      }
      // Overlay: the next example (or the same one) as a second series.
      {
        choose(item, dlc);
        buttons = exampleButtons(inputWindow());
        if (!buttons.empty()) buttons[e]->click();
        pump();
        trigger(QStringLiteral("FileOverlay"));
        buttons = exampleButtons(inputWindow());
        if (!buttons.empty()) buttons[(e + 1) % buttons.size()]->click();
        pump();
        record(base + QStringLiteral(" overlay"), false);
      }
      // The indicator range over the example's plot, each indicator choice.
      if (action(QStringLiteral("OptionIndicatorRange"))->isEnabled()) {
        choose(item, dlc);
        buttons = exampleButtons(inputWindow());
        if (!buttons.empty()) buttons[e]->click();
        pump();
        trigger(QStringLiteral("OptionIndicatorRange"));
        record(base + QStringLiteral(" indicator"), true);
        shell::Dialog* indicator = shell::Dialog::live(shell::DialogKind::Indicator);
        const size_t choices2 = choiceButtons(indicator).size();
        for (size_t c = 0; c < choices2; ++c) {
          std::vector<QAbstractButton*> boxes = choiceButtons(shell::Dialog::live(shell::DialogKind::Indicator));
          if (c >= boxes.size()) break;
          const QString boxKey = buttonKey(boxes[c]);
          boxes[c]->click();
          pump();
          record(base + QStringLiteral(" indicator then ") + boxKey, false);
        }
      }
    }
  }

  // The item's file: its menu and its type ("plot-02.txt"), one per item.
  static QString fileName() {
    const shell::TypeItem* item = shell::typeItemByName(QString::fromLatin1(GetParam()));
    if (item == nullptr) return QString::fromLatin1(GetParam()) + QStringLiteral(".txt");
    const char* menu = item->group == shell::MenuGroup::Plot    ? "plot"
                       : item->group == shell::MenuGroup::Solve ? "solve"
                                                                : "definition";
    return QStringLiteral("%1-%2.txt").arg(QLatin1String(menu)).arg(item->type, 2, 10, QLatin1Char('0'));
  }

  QString digestFile() const {
    return QStringLiteral(TARVO_TEST_DATA "/drawings/") + fileName();
  }

  void compareOrWrite() {
    QStringList lines;
    for (const auto& [key, value] : digests_) lines << key + QLatin1Char('\t') + value;
    const QByteArray dumpFolder = qgetenv("TARVO_DRAWINGS_DUMP");
    if (!dumpFolder.isEmpty()) {
      QDir().mkpath(QString::fromLocal8Bit(dumpFolder));
      QFile f(QString::fromLocal8Bit(dumpFolder) + QLatin1Char('/') + fileName());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      for (const auto& [key, text] : dumps_) f.write("== " + key.toUtf8() + '\n' + text + '\n');
    }
    if (qgetenv("TARVO_DRAWINGS_WRITE") == "1") {
      QDir().mkpath(QStringLiteral(TARVO_TEST_DATA "/drawings"));
      QFile f(digestFile());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
      return;
    }
    QFile f(digestFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << digestFile().toStdString();
    std::map<QString, QString> kept;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      kept[line.section(QLatin1Char('\t'), 0, 0)] = line.section(QLatin1Char('\t'), 1);
    int reported = 0;
    for (const auto& [key, value] : kept) {
      const auto now = digests_.find(key);
      if (now == digests_.end()) {
        if (reported++ < 30) ADD_FAILURE() << "no longer recorded: " << key.toStdString();
      } else if (now->second != value) {
        if (reported++ < 30)
          ADD_FAILURE() << "drawn differently: " << key.toStdString() << " (kept " << value.toStdString()
                        << ", now " << now->second.toStdString() << ")";
      }
    }
    for (const auto& [key, value] : digests_)
      if (kept.count(key) == 0 && reported++ < 30) ADD_FAILURE() << "new scenario: " << key.toStdString();
    EXPECT_EQ(reported, 0) << reported << " of " << kept.size() << " scenarios differ";
  }

  std::map<QString, QString> digests_;
  std::map<QString, QByteArray> dumps_;
};

TEST_P(RecordedDrawing, EveryScenarioDrawsAsKept) {
  const shell::TypeItem* item = shell::typeItemByName(QString::fromLatin1(GetParam()));
  ASSERT_NE(item, nullptr);
  if (item->group == shell::MenuGroup::Solve) {
    recordItem(*item, -1, QStringLiteral("distribution"));
    recordItem(*item, 0, QStringLiteral("log"));
  } else {
    recordItem(*item, 0, QStringLiteral("item"));
  }
  compareOrWrite();
}

std::vector<const char*> itemNames() {
  std::vector<const char*> out;
  for (const shell::TypeItem& item : shell::typeItems()) out.push_back(item.name);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Items, RecordedDrawing, testing::ValuesIn(itemNames()),
                         [](const testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

}  // namespace
