#include "support/series.h"

#include <cmath>

#include "platform/numtext.h"
#include "state/module1.h"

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
  using namespace Module1;
  setAcid(s, logKa, c, b, chargeH, mL);
  Module1::counter(s) = counter;
  Kalog(s) = 1;
  name(0) = note;
  Katext(0, s) = note;
  Katext(1, s) = QString::number(c);
  int slot = 2;
  for (double lk : logKa) Katext(slot++, s) = QString::number(lk);
  Katext(8, s) = QString::number(b);
  Katext(9, s) = QString::number(chargeH);
  Katext(10, s) = QString::number(counter);
  Katext(12, s) = QString::number(mL);
  Katext(14, s) = QStringLiteral("0");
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
  using namespace Module1;
  Kflog(s) = 1;
  pLog(s) = 1;
  name(1) = system;
  Kftext(0, s) = system;
  Kftext(1, s) = QString::number(cm);
  int j = 0;
  for (double lk : logKf) {
    ++j;
    Kf(j, s) = std::pow(10.0, lk);
    Kftext(j + 1, s) = QString::number(lk);
  }
  nK(s) = j;
  CM(s) = static_cast<float>(cm);
  CL(s) = static_cast<float>(cl);
  Kftext(8, s) = QString::number(cl);
  Kftext(12, s) = QStringLiteral("50");
  Kftext(13, s) = chosenPL;
  if (!chosenPL.isEmpty()) L(s) = static_cast<float>(std::pow(10.0, -platform::Val(chosenPL)));
  Module1::chargeM(s) = chargeM;
  Module1::chargeL(s) = chargeL;
  Kftext(14, s) = (chargeM > 0 ? QStringLiteral("+") : QString()) + QString::number(chargeM);
  Kftext(15, s) = QString::number(chargeL);
}

}  // namespace testing_support
