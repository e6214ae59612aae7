// Numbers a field's precision cannot hold: every numeric field of every
// input window marks "1e39" out of range, the shared state stays finite, and
// no keep record reads INF or NaN.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "keep/textfile.h"
#include "platform/dialogs.h"
#include "platform/numericfield.h"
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
  // every number of the state the windows store into is finite.
  static std::string nonFiniteState() {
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
    check("ionicstrength", ionicstrength), check("ndicator", ndicator), check("CaX", CaX), check("KBS", KBS);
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

  QTemporaryDir dir;
};

TEST_F(OutOfRange, EveryNumericFieldMarksANumberItsPrecisionCannotHoldAndStoresNoInfinity) {
  struct Case {
    const char* what;
    int type;
    std::function<windows::InputWindow*()> open;
    int keepKind;         // 0: the plot type's own record
    QStringList doubles;  // fields held in double precision: 1e39 fits them
  } cases[] = {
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
  for (const Case& c : cases) {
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
