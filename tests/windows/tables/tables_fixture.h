#pragma once
// The species table and the buffer window under test, with the acid-base
// and metal-ligand windows they serve.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "shell/commands.h"
#include "shell/dialog.h"
#include "shell/window1.h"
#include "state/module1.h"
#include "support/trace.h"
#include "support/windows.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"
#include "windows/tables/windowalpha.h"
#include "windows/tables/windowbufferkf.h"

namespace testing_support {

class TablesTest : public WindowTest {
 protected:
  TablesTest() : WindowTest(700, 500) {}

  // The metal-ligand window, opened for the current type and moved to a
  // position.
  static WindowKf* openMetalLigand(int left, int top) {
    WindowKf* kf = WindowKf::instance();
    kf->setLeft(left);
    kf->setTop(top);
    return kf;
  }

  // The acid-base window with log constants and a total, applied.
  static WindowKa* acidWindow(const std::vector<QString>& logKa, const QString& total, const QString& pH) {
    WindowKa* ka = WindowKa::instance();
    ka->CheckboxLogK->setChecked(true);
    for (size_t k = 0; k < 6; ++k) ka->EditField2[k]->setText(k < logKa.size() ? logKa[k] : QString());
    ka->EditField1->setText(total);
    ka->EditField11->setText(pH);
    ka->PushButton4->click();
    return ka;
  }

  static double value(const QLineEdit* field) { return platform::Val(field->text()); }

  // The characters drawn on one row of a painted form: text ops within half
  // a text height of the baseline y and between x0 and x1, left to right.
  static QString drawnRow(const std::vector<platform::DrawOp>& ops, double x0, double x1, double y,
                          double tolerance) {
    std::vector<std::pair<double, QString>> chars;
    for (const auto& op : ops)
      if (op.kind == platform::DrawKind::Text && op.x1 >= x0 - 0.01 && op.x1 < x1 && std::fabs(op.y1 - y) <= tolerance)
        chars.emplace_back(op.x1, op.text);
    std::stable_sort(chars.begin(), chars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString out;
    for (const auto& c : chars) out += c.second;
    return out;
  }
};

}  // namespace testing_support
