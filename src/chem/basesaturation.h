#pragma once
// The cation-exchange composition of a soil: from the base saturation CaX2
// (the fraction of the exchange sites X held by calcium) and three exchange
// constants, the fractions held by hydrogen (HX) and by aluminium (AlX3), and
// the exponent x of the solution relation [Ca+2] = 10^x [H+]².

#include <QString>

namespace chem {

struct BaseSaturation {
  float hx = 0;        // HX
  float alx3 = 0;      // AlX3 = 1 - CaX2 - HX
  float exponent = 0;  // x; not a number where it has no value
};

// A constant as typed: 10 raised to the text's number in log mode, the
// number itself otherwise, as a Single (an infinity beyond its range).
float exchangeConstant(double typed, bool logMode);

// cax2 the base saturation; k1, k2, k3 the plain constants in field order.
// HX is the real root of HX³ = p·(1 − CaX2 − HX) with
// p = (k3³/(k2·k1²))^½, by Cardano's formula; withHydrogen false (no third
// constant given) leaves HX at 0. x = ⅓·log10(CaX2³·k1²·k2/AlX3²), 0 where
// that argument is 0. A value that cannot be computed (a constant beyond the
// single range, a zero k1 or k2, a negative plain constant, AlX3 = 0) is not
// a number, and x is not a number whenever HX or AlX3 is not finite.
BaseSaturation baseSaturation(float cax2, float k1, float k2, float k3, bool withHydrogen);

// A result as the calculator shows it and its keep record writes it: the
// number with the mask, "undefined" when it has no value.
QString resultText(double value, const QString& mask);

}  // namespace chem
