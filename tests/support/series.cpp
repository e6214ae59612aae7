#include "support/series.h"

#include <cmath>

#include <QCheckBox>
#include <QLineEdit>

#include "state/module1.h"
#include "support/windowstore.h"
#include "windows/acidbase/windowka.h"
#include "windows/metalligand/windowkf.h"

namespace testing_support {

void setAcid(int s, std::initializer_list<double> logKa, double c, double b, int chargeH, double mL) {
  using namespace Module1;
  int j = 0;
  for (int k = 1; k <= 6; ++k) Ka(k, s) = 0;
  for (double lk : logKa) Ka(++j, s) = static_cast<float>(std::pow(10.0, lk));
  nK(s) = j;
  C(s) = static_cast<float>(c);
  B(s) = static_cast<float>(b);
  Module1::chargeH(s) = chargeH;
  Module1::mL(s) = static_cast<float>(mL);
  ab(s) = 1;
  Kw(s) = 1e-14;
}

void storeAcid(int s, const QString& note, std::initializer_list<double> logKa, double c, double b, int chargeH,
               int counter, double mL) {
  storeThroughWindow<WindowKa>(s, [&](WindowKa& w) {
    Module1::name(0) = note;  // the window's note, which opening it reads from the series
    w.CheckboxLogK->setChecked(true);
    w.EditField1->setText(QString::number(c));
    size_t j = 0;
    for (double lk : logKa) w.EditField2[j++]->setText(QString::number(lk));
    for (; j < w.EditField2.size(); ++j) w.EditField2[j]->clear();
    w.EditField8->setText(QString::number(b));
    w.EditField9->setText(QString::number(chargeH));
    w.EditField10->setText(QString::number(counter));
    w.EditField12->setText(QString::number(mL));
  });
}

void setMetal(int s, std::initializer_list<double> logKf, double cm, double cl, double an) {
  using namespace Module1;
  for (int j = 1; j <= 6; ++j) Kf(j, s) = 0;
  int j = 0;
  for (double lk : logKf) Kf(++j, s) = std::pow(10.0, lk);
  nK(s) = j;
  CM(s) = static_cast<float>(cm);
  CL(s) = static_cast<float>(cl);
  aN(s) = static_cast<float>(an);
  F0prime(s) = 1.0;
  mL(s) = 25;
}

void storeMetal(int s, const QString& system, std::initializer_list<double> logKf, double cm, double cl,
                int chargeM, int chargeL, const QString& chosenPL) {
  Module1::pLog(s) = 1;
  storeThroughWindow<WindowKf>(s, [&](WindowKf& w) {
    Module1::name(1) = system;  // the window's note, which opening it reads from the series
    w.CheckboxLogK->setChecked(true);
    w.CheckboxpL->setChecked(true);
    w.EditField1->setText(QString::number(cm));
    size_t j = 0;
    for (double lk : logKf) w.EditField2[j++]->setText(QString::number(lk));
    for (; j < w.EditField2.size(); ++j) w.EditField2[j]->clear();
    w.EditField8->setText(QString::number(cl));
    w.EditField13->setText(chosenPL);
    w.EditField14->setText((chargeM > 0 ? QStringLiteral("+") : QString()) + QString::number(chargeM));
    w.EditField15->setText(QString::number(chargeL));
  });
}

}  // namespace testing_support
