// Numbers a field's precision cannot hold: every numeric field of every
// input window marks "1e39" out of range, the shared state stays finite, and
// no keep record reads INF or NaN.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "keep/textfile.h"
#include "platform/dialogs.h"
#include "platform/graphics.h"
#include "platform/numericfield.h"
#include "platform/numtext.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/typetable.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/masterion/windowfraction.h"
#include "windows/masterion/windowk.h"
#include "windows/metalligand/windowkf.h"
#include "windows/options/windowbasesaturation.h"
#include "windows/options/windowdavies.h"
#include "windows/options/windowindicator.h"
#include "windows/pourbaix/windowp.h"
#include "windows/precipitation/windowks.h"
#include "windows/redox/windowe.h"
#include "windows/redoxtitration/windowr.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

using namespace Module1;

namespace {

class OutOfRange : public testing_support::WindowTest {
 protected:
  // The first array cell or value that is not finite, by name; empty when
  // every number of the state the windows store into is finite. The base-
  // saturation results (CaX 1..3) hold NaN where the calculator shows
  // "undefined"; `withResults` false leaves them out.
  static std::string nonFiniteState(bool withResults = true) {
    std::string out;
    auto check = [&out](const char* name, const auto& a) {
      for (size_t i = 0; i < a.size(); ++i)
        if (!std::isfinite(static_cast<double>(a.data()[i]))) {
          out += std::string(name) + "[" + std::to_string(i) + "] ";
          return;
        }
    };
    check("C", C), check("B", B), check("mL", mL), check("H", H), check("Kw", Kw), check("Ka", Ka);
    check("Kf", Kf), check("CM", CM), check("CL", CL), check("aN", aN), check("F0prime", F0prime), check("L", L);
    check("Ks", Ks), check("pH", pH), check("ref", ref), check("ER", ER), check("EE", EE), check("EH", EH);
    check("ionicstrength", ionicstrength), check("ndicator", ndicator), check("KBS", KBS);
    if (withResults) check("CaX", CaX);
    else if (!std::isfinite(CaX(0))) out += "CaX[0] ";
    check("constantspeciesvalue", constantspeciesvalue), check("f", f);
    for (float v : {maxx, minx, maxy, miny})
      if (!std::isfinite(v)) out += "axis ";
    return out;
  }

  // The keep record of `kind` as it reads now.
  QString keep(int kind) {
    const QString path = dir.filePath(QStringLiteral("record.txt"));
    QFile::remove(path);
    script->queueSaveFile(path);
    textfile(kind);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
  }

  // Apply, as the user presses it; a window without one (the live tables)
  // processes as its fields change.
  static void apply(windows::InputWindow* w) {
    if (auto* button = w->findChild<QPushButton*>(QStringLiteral("PushButton4")); button && button->isVisibleTo(w))
      button->click();
    else
      w->process();
  }

  QTemporaryDir dir;
};

struct Case {
  const char* what;
  int type;
  std::function<windows::InputWindow*()> open;
  int keepKind;         // 0: the plot type's own record
  QStringList doubles;  // fields held in double precision: 1e39 fits them
};

std::vector<Case> windowCases() {
  return {
      {"acid-base", 2, [] { return WindowKa::instance(); }, 0, {"EditFieldKw"}},
      {"metal-ligand", 15, [] { return WindowKf::instance(); }, 0, {"EditField2", "EditField10"}},
      {"buffer", 13, [] { return WindowBufferKf::instance(); }, 0,
       {"EditField4", "EditField5", "EditField6", "EditField7", "EditField8", "EditField9"}},
      {"species table", 13, [] { return WindowAlpha::instance(); }, 0, {}},
      {"master ion", 21, [] { return WindowK::instance(); }, 0, {}},
      {"species concentrations", 27, [] { return WindowFraction::instance(); }, 0, {}},
      {"precipitation", 23, [] { return WindowKs::instance(); }, 0, {}},
      {"redox", 32, [] { return WindowE::instance(); }, 0, {}},
      {"redox titration", 33, [] { return WindowR::instance(); }, 0, {}},
      {"Pourbaix", 39, [] { return WindowP::instance(); }, 0, {}},
      {"cyclic voltammetry", 36, [] { return WindowCyclic::instance(); }, 0, {}},
      {"indicator", 2, [] { return WindowIndicator::instance(); }, 0, {}},
      {"activity coefficients", 13, [] { return WindowDavies::instance(); }, 29, {}},
      {"base saturation", 13, [] { return WindowBaseSaturation::instance(); }, 30, {}},
  };
}

TEST_F(OutOfRange, EveryNumericFieldMarksANumberItsPrecisionCannotHoldAndStoresNoInfinity) {
  for (const Case& c : windowCases()) {
    chooseType(c.type);
    windows::InputWindow* w = c.open();
    ASSERT_NE(w, nullptr) << c.what;
    int checked = 0;
    for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
      // The numeric fields are those that mark a text that is not a number.
      const QString before = field->text();
      field->setText(QStringLiteral("-4,76"));
      const bool numeric = platform::showsNotANumber(field);
      field->setText(before);
      if (!numeric || !field->isEnabled()) continue;
      const std::string name = std::string(c.what) + ": " + field->objectName().toStdString() + " " +
                               std::to_string(field->property("index").toInt());
      // A double field takes 1e39 (in log mode its constant overflows and
      // is refused all the same); 1e400 is beyond it.
      const bool isDouble = c.doubles.contains(field->objectName());
      if (isDouble) {
        field->setText(QStringLiteral("1e39"));
        EXPECT_FALSE(platform::showsOutOfRange(field)) << name;
        w->process();
        EXPECT_EQ(nonFiniteState(), "") << name;
      }
      field->setText(isDouble ? QStringLiteral("1e400") : QStringLiteral("1e39"));
      EXPECT_TRUE(platform::showsOutOfRange(field)) << name;
      EXPECT_EQ(field->toolTip(), platform::kOutOfRangeTip) << name;
      w->process();
      EXPECT_EQ(nonFiniteState(), "") << name;
      const QString record = keep(c.keepKind == 0 ? itype : c.keepKind);
      EXPECT_FALSE(record.contains(QStringLiteral("INF")) || record.contains(QStringLiteral("NaN")))
          << name << "\n" << record.toStdString();
      for (QLineEdit* shown : w->findChildren<QLineEdit*>()) {
        const QString text = shown->text();
        EXPECT_FALSE(text.contains(QStringLiteral("INF")) || text.contains(QStringLiteral("NaN"))) << name;
      }
      field->setText(before);
      EXPECT_FALSE(platform::showsOutOfRange(field)) << name;
      w->process();
      ++checked;
    }
    EXPECT_GT(checked, 0) << c.what;
    takeMessages();
    testing_support::closeAllDialogs();
  }
}

}  // namespace

namespace {

// Whether a text reads as a number that is not finite, as the default
// conversions write one ("INF", "-INF", "NaN") or the C library does.
bool readsNonFinite(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("(^|[^A-Za-z])(INF|inf|Inf|NaN|nan)([^A-Za-z]|$)"));
  return pattern.match(text).hasMatch();
}

// Reaches a window's own paint, which only the window's paint event calls.
struct PaintOf : shell::Dialog {
  using shell::Dialog::paintWindow;
};

// A number a field refuses (or one no field can show) reaches nothing that
// a person sees and nothing that is kept: applied, carried into a new series
// by Overlay, paged through, started again by Run and read in the other
// entry mode of the "Log K" boxes, it leaves the shared state finite, and no
// field, label, button, window paint, plot or keep record reads INF or NaN.
struct HostileCase {
  const char* what;
  int type;
  std::function<windows::InputWindow*()> open;
  int keepKind = 0;  // 0: the plot type's own record
};

std::vector<HostileCase> hostileCases() {
  return {
      {"acid-base 1", 1, [] { return WindowKa::instance(); }},
      {"acid-base 5", 5, [] { return WindowKa::instance(); }},
      {"acid-base 9", 9, [] { return WindowKa::instance(); }},
      {"acid-base 14", 14, [] { return WindowKa::instance(); }},
      {"metal-ligand 11", 11, [] { return WindowKf::instance(); }},
      {"metal-ligand 17", 17, [] { return WindowKf::instance(); }},
      {"buffer 13", 13, [] { return WindowBufferKf::instance(); }},
      {"species table 7", 7, [] { return WindowAlpha::instance(); }},
      {"species table 17", 17, [] { return WindowAlpha::instance(); }},
      {"master ion 21", 21, [] { return WindowK::instance(); }},
      {"master ion 25", 25, [] { return WindowK::instance(); }},
      {"species concentrations 27", 27, [] { return WindowFraction::instance(); }},
      {"redox fractions 37", 37, [] { return WindowFraction::instance(); }},
      {"precipitation 23", 23, [] { return WindowKs::instance(); }},
      {"redox 31", 31, [] { return WindowE::instance(); }},
      {"Frost 35", 35, [] { return WindowE::instance(); }},
      {"redox titration 33", 33, [] { return WindowR::instance(); }},
      {"redox titration 34", 34, [] { return WindowR::instance(); }},
      {"Pourbaix 39", 39, [] { return WindowP::instance(); }},
      {"cyclic voltammetry 36", 36, [] { return WindowCyclic::instance(); }},
      {"indicator 9", 9, [] { return WindowIndicator::instance(); }},
      {"activity coefficients", 13, [] { return WindowDavies::instance(); }, 29},
      {"base saturation", 13, [] { return WindowBaseSaturation::instance(); }, 30},
  };
}

class RefusedNumber : public OutOfRange, public testing::WithParamInterface<size_t> {
 protected:
  // What is wrong now, as text; empty when nothing is.
  std::string problems() {
    std::string out = nonFiniteState(false);
    if (!out.empty()) out = "state: " + out + "\n";
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      auto* dialog = qobject_cast<shell::Dialog*>(top);
      const std::string where = top->objectName().isEmpty() ? top->windowTitle().toStdString()
                                                            : top->objectName().toStdString();
      for (QWidget* c : top->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(top)) continue;
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(c)) text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
        if (readsNonFinite(text))
          out += where + "." + c->objectName().toStdString() + " [" + text.toStdString() + "]\n";
      }
      if (dialog != nullptr) {
        platform::Graphics g(std::max(1, top->width()), std::max(1, top->height()));
        g.startRecording();
        (dialog->*(&PaintOf::paintWindow))(g);
        out += drawingProblems(g.ops(), where + " paint");
      }
    }
    out += drawingProblems(paintMain(), "plot");
    return out;
  }

  static std::string drawingProblems(const std::vector<platform::DrawOp>& ops, const std::string& where) {
    std::string out;
    for (const auto& op : ops) {
      if (op.kind == platform::DrawKind::NonFinite) out += where + ": a non-finite coordinate\n";
      else if (readsNonFinite(op.text)) out += where + ": text [" + op.text.toStdString() + "]\n";
      if (!out.empty()) break;
    }
    return out;
  }
};

TEST_P(RefusedNumber, ReachesNoSeriesFieldOrCanvas) {
  const HostileCase c = hostileCases()[GetParam()];
  // With activity corrections on, where the window has them: the ionic
  // strength's fields show.
  // The form as it opens, or filled by the window's first example.
  auto open = [&c](bool example) {
    chooseType(c.type);
    doprocess = true;
    windows::InputWindow* opened = c.open();
    if (example)
      for (const char* name : {"BevelButtonExample1", "BevelButtonExample"})
        if (auto* button = opened->findChild<QPushButton*>(QString::fromLatin1(name));
            button != nullptr && button->isVisibleTo(opened)) {
          button->click();
          break;
        }
    if (auto* box = opened->findChild<QCheckBox*>(QStringLiteral("Checkboxf"))) box->setChecked(true);
    return opened;
  };
  windows::InputWindow* w = open(false);
  ASSERT_NE(w, nullptr) << c.what;
  const qsizetype fieldCount = w->findChildren<QLineEdit*>().size();
  int checked = 0;
  for (qsizetype k = 0; k < fieldCount; ++k) {
    for (const bool example : {false, true})
    for (const char* hostile : {"1e39", "-1e39", "-2.4149117e310"}) {
      w = open(example);
      QLineEdit* field = w->findChildren<QLineEdit*>().value(k);
      if (field == nullptr || !field->isVisibleTo(w) || !field->isEnabled() || field->isReadOnly()) continue;
      const QString before = field->text();
      field->setText(QStringLiteral("-4,76"));
      const bool numeric = platform::showsNotANumber(field);
      field->setText(before);
      if (!numeric) continue;
      const std::string name = std::string(c.what) + (example ? ", example: " : ": ") +
                               field->objectName().toStdString() + " " +
                               std::to_string(field->property("index").toInt()) + " = " + hostile;
      const QString typed = QString::fromLatin1(hostile);
      field->setText(typed);
      ++checked;
      auto expectNothingWrong = [&](const char* step) {
        takeMessages();
        EXPECT_EQ(problems(), "") << name << ", after " << step;
      };
      apply(w);
      expectNothingWrong("Apply");
      const QString record = keep(c.keepKind == 0 ? itype : c.keepKind);
      EXPECT_FALSE(readsNonFinite(record)) << name << "\n" << record.toStdString();
      shell::commands::overlay();
      pump();
      expectNothingWrong("Overlay");
      for (const char* arrow : {"<", ">", "<"}) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
          if (b->text() == QLatin1String(arrow) && b->isVisibleTo(w) && b->isEnabled()) {
            b->click();
            pump();
            expectNothingWrong(arrow);
            break;
          }
      }
      for (QCheckBox* box : w->findChildren<QCheckBox*>()) {
        if (!box->text().startsWith(QLatin1String("Log")) || !box->isVisibleTo(w) || !box->isEnabled()) continue;
        box->click();
        expectNothingWrong("Log box");
        box->click();
        expectNothingWrong("Log box back");
      }
      shell::commands::run();
      pump();
      expectNothingWrong("Run");
      takeMessages();
      testing_support::closeAllDialogs();
      reset();
    }
  }
  EXPECT_GT(checked, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Windows, RefusedNumber, testing::Range<size_t>(0, hostileCases().size()),
                         [](const testing::TestParamInfo<size_t>& param) {
                           std::string name = hostileCases()[param.param].what;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace

namespace {

class RefusedText : public OutOfRange {};

// A number beyond the single range (here below it) is refused by every
// series it reaches: Overlay, the paging arrows, Run and, in the types that
// compare their series at one ionic strength, the copy to every series carry
// the value the series had, and the field shows the typed text again,
// marked, wherever it comes back. The ionic strength of every window that
// has one, the species table's total and the redox pH of the species
// concentrations.
TEST_F(RefusedText, StaysATypedTextMarkedOnEverySeries) {
  const struct {
    int type;
    std::function<windows::InputWindow*()> open;
    const char* field;
    std::function<float(int)> stored;
  } cases[] = {
      {1, [] { return WindowKa::instance(); }, "EditField13", [](int s) { return ionicstrength(s); }},
      {5, [] { return WindowKa::instance(); }, "EditField13", [](int s) { return ionicstrength(s); }},
      {11, [] { return WindowKf::instance(); }, "EditField16", [](int s) { return ionicstrength(s); }},
      {15, [] { return WindowKf::instance(); }, "EditField16", [](int s) { return ionicstrength(s); }},
      {21, [] { return WindowK::instance(); }, "Editfield9", [](int s) { return ionicstrength(s); }},
      {26, [] { return WindowK::instance(); }, "Editfield9", [](int s) { return ionicstrength(s); }},
      {27, [] { return WindowFraction::instance(); }, "EditField1", [](int s) { return ionicstrength(s); }},
      {37, [] { return WindowFraction::instance(); }, "EditField1", [](int s) { return pH(s); }},
      {7,
       [] {
         WindowKa::instance()->PushButton6->click();  // "Show Table"
         return WindowAlpha::ifOpen();
       },
       "EditField4", [](int s) { return C(s); }},
  };
  const QString typed = QStringLiteral("-1e39");
  for (const auto& c : cases) {
    reset();
    chooseType(c.type);
    doprocess = true;
    iDavies(1) = 1;  // the species concentrations show the ionic strength only then
    windows::InputWindow* w = c.open();
    if (auto* box = w->findChild<QCheckBox*>(QStringLiteral("Checkboxf"))) box->setChecked(true);
    auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr) << c.type;
    ASSERT_TRUE(field->isVisibleTo(w)) << c.type;
    const float before = c.stored(1);
    auto expectTyped = [&](const char* step) {
      EXPECT_EQ(field->text(), typed) << "type " << c.type << ", " << step;
      EXPECT_TRUE(platform::showsOutOfRange(field)) << "type " << c.type << ", " << step;
      for (int s = 1; s <= no; ++s) EXPECT_EQ(c.stored(s), before) << "type " << c.type << ", " << step;
    };
    field->setText(typed);
    apply(w);
    expectTyped("Apply");
    if (types::row(c.type).overlay) {
      shell::commands::overlay();
      pump();
      apply(w);
      expectTyped("Overlay");
    }
    for (const char* arrow : {"<", ">"})
      for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == QLatin1String(arrow) && b->isVisibleTo(w)) {
          b->click();
          expectTyped(arrow);
        }
    shell::commands::run();
    pump();
    expectTyped("Run");
    // The window opened again shows the series as the shared state holds it.
    testing_support::closeAllDialogs();
    w = c.open();
    field = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
    expectTyped("opening again");
    takeMessages();
    testing_support::closeAllDialogs();
  }
}

}  // namespace
