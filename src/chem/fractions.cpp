#include "chem/fractions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>

#include "chem/terms.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using chem::speciesCount;

const QString kChargesTooLarge =
    QStringLiteral("Ion charges are too large for activity corrections!");

// 10^d for -300 < d <= 0, to a few units in the 14th digit: 2^n (built from
// its bits) times 2^f, |f| <= 1/2, from its Taylor series. The titration
// sweeps take over a hundred thousand of these per paint; in plain
// arithmetic they cost a fraction of a call into the maths library, whose
// vector code was many times slower still on the machines measured.
double tenToTheNonPositive(double d) {
  constexpr double kLog2Of10 = 3.321928094887362348;
  constexpr double kLn2 = 0.693147180559945309;
  // 1 / k! for k = 0..12: the next term is below 2e-16 of the sum.
  constexpr std::array<double, 13> kInverseFactorial = [] {
    std::array<double, 13> c{};
    double f = 1;
    for (int k = 0; k < 13; ++k) {
      if (k > 0) f *= k;
      c[static_cast<size_t>(k)] = 1 / f;
    }
    return c;
  }();
  const double y = d * kLog2Of10;  // in (-997, 0]
  const auto n = static_cast<std::int64_t>(y - 0.5);  // y rounded to the nearest integer
  const double x = (y - static_cast<double>(n)) * kLn2;  // |x| <= 0.347
  double sum = kInverseFactorial[12];
  for (int k = 11; k >= 0; --k) sum = sum * x + kInverseFactorial[static_cast<size_t>(k)];
  return sum * std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

// One redox family into p(first..first + n): species 0 has the term 1 and
// species i the term of species i - 1 times 10^exponent(i). The exponents
// are summed as logarithms and each term is taken relative to the largest,
// so potentials far from every couple still give finite fractions that sum
// to 1; an exponent with no value ends the family (the species above it
// get no share). A term more than 300 decades below the largest, beyond
// any visible share, is taken as 0.
template <class Exponent>
void redoxFamily(int first, int n, Exponent exponent) {
  constexpr double kNoShare = -300;
  std::array<double, 8> logs;
  logs.fill(chem::kNoTerm);
  logs[0] = 0.0;
  double running = 0.0, top = 0.0;
  n = std::min(n, static_cast<int>(logs.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const double e = exponent(i);
    if (std::isnan(e)) break;
    running += chem::clampLog(e);
    logs[static_cast<size_t>(i)] = running;
    top = std::max(top, running);
  }
  std::array<double, 8> t;
  double sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double d = logs[static_cast<size_t>(i)] - top;
    t[static_cast<size_t>(i)] = d == 0 ? 1.0 : d > kNoShare ? tenToTheNonPositive(d) : 0.0;
    sum += t[static_cast<size_t>(i)];
  }
  for (int i = 0; i <= n; ++i) p(first + i) = t[static_cast<size_t>(i)] / sum;
}

}  // namespace

float log10(double x) {
  if (x == 0 || std::isnan(x)) return 0.0f;
  return static_cast<float>(std::log(x) / std::log(10.0));
}

QString alpha(float h, int series) {
  QString notice;
  const int n = speciesCount(nK(series), std::min(a.upper(), Ka.upper(0)));
  const int zH = chargeH(series);
  const int zMax = f.upper();

  // Each factor Ka(j)/h (with its activity correction) is a step of one
  // proton; a zero or absent constant, or an unusable h, makes this and
  // every later term zero.
  chem::TermArray factor{};
  int last = n;
  for (int j = 1; j <= n; ++j) {
    const double K = Ka(j, series);
    const double step = K / static_cast<double>(h);  // h = 0 gives infinity: fully deprotonated
    if (!(K > 0) || std::isnan(step) || !(h >= 0.0f)) {
      last = j - 1;
      break;
    }
    double corrected = step;
    if (iDavies(series) == 1) {
      const int zAcid = std::abs(zH - j + 1);  // charge of the species giving the proton
      const int zBase = std::abs(zH - j);      // charge of the species it leaves
      if (zAcid > zMax || zBase > zMax) {
        notice = kChargesTooLarge;
        iDavies(series) = 0;
      } else {
        corrected = step * f(zAcid) / (static_cast<double>(f(1)) * f(zBase));
      }
    }
    factor[static_cast<size_t>(j)] = corrected;
  }

  chem::Terms terms;
  chem::stepProducts(factor, last, n, terms);
  D0 = terms.direct ? terms.sum : terms.sum * std::pow(10.0, terms.scale);  // the unnormalised sum, a(0) = 1
  double sum = 0;
  for (int j = 0; j <= n; ++j) {
    a(j) = terms.t[static_cast<size_t>(j)] / terms.sum;
    sum += a(j) * (j - zH);
  }
  nH(series) = static_cast<float>(-counter(series) + sum);
  return notice;
}

QString delta(float Lfree, int series) {
  QString notice;
  const int zM = chargeM(series);
  const int zL = chargeL(series);
  const int zMax = f.upper();
  const double ligand = Lfree;

  // Each complex i adds the step constant Kf(i) (and one more ligand); with
  // corrections its term is multiplied by f(|zM|) f(|zL|)^i / f(|zM + i zL|).
  // An absent constant or a free ligand that is not positive ends the list.
  chem::Complexes complexes;
  complexes.n = speciesCount(nK(series), std::min(d.upper(), Kf.upper(0)));
  complexes.last = complexes.n;
  for (int i = 1; i <= complexes.n; ++i) {
    const double K = Kf(i, series);
    if (!(K > 0) || !(ligand > 0)) {
      complexes.last = i - 1;
      break;
    }
    double c = 1.0;
    if (iDavies(series) == 1) {
      const long long zComplex = static_cast<long long>(zM) + static_cast<long long>(i) * zL;
      if (std::llabs(zM) > zMax || std::llabs(zL) > zMax) {
        // The metal's or the ligand's own charge is out of range: no
        // complex can be corrected, whatever its charge.
        notice = kChargesTooLarge;
        iDavies(series) = 0;
      } else if (std::llabs(zComplex) > zMax) {
        notice = QStringLiteral("ML") + platform::Str(i) + QStringLiteral(" complex charge of ") +
                 QString::number(zComplex) + QStringLiteral("  is too large for activity corrections!");
        iDavies(series) = 0;
      } else {
        c = static_cast<double>(f(std::abs(zM))) * std::pow(static_cast<double>(f(std::abs(zL))), i) /
            f(static_cast<int>(std::llabs(zComplex)));
      }
    }
    complexes.set(i, K, c);
  }

  // F0 starts at F0prime: the free metal plus the metal bound to a buffer or
  // second ligand. The free metal's own term 1 is part of it, so the
  // denominator is F0prime and the complex terms. A non-positive F0prime
  // cannot come from a side reaction; the fractions then count the free
  // metal alone.
  const double f0prime = F0prime(series);
  complexes.base = f0prime > 0 ? f0prime : 1.0;
  chem::Terms terms;
  F0 = f0prime + chem::complexTerms(complexes, ligand, terms);
  double bound = 0;
  for (int j = 0; j <= complexes.n; ++j) {
    d(j) = terms.t[static_cast<size_t>(j)] / terms.sum;
    bound += j * d(j);
  }
  nL(series) = static_cast<float>(bound);
  return notice;
}

void rhoE(float E, int series) {
  const int iMsOf = std::max(iMs(series), 0);
  const int n = speciesCount(nK(series) - iMsOf, std::min(p.upper(), EE.upper(1) - iMsOf));

  chem::TermArray logs;
  logs.fill(chem::kNoTerm);
  logs[0] = 0.0;
  double running = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int k = i + iMsOf;
    const double exponent =
        static_cast<double>(pH(series)) * EE(2, k, series) +
        (static_cast<double>(E) - EE(0, k, series)) * EE(1, k, series) / 0.05916;
    if (std::isnan(exponent)) break;
    running += chem::clampLog(exponent);
    logs[static_cast<size_t>(i)] = running;
  }

  chem::Terms terms;
  chem::termsFromLogs(logs, n, terms);
  for (int i = 0; i <= n; ++i) p(i) = terms.t[static_cast<size_t>(i)] / terms.sum;
}

RedoxTitrationCouples::RedoxTitrationCouples(int series) {
  // Reductant: rows 1..3 from the reductant as added upward; a solid first
  // species takes no fraction, so its couple (row 1) is skipped.
  constexpr int kRows = 3;
  const int iMsOf = std::clamp(iMs(series), 0, 1);
  reductant_ = speciesCount(std::min(nK(series), kRows) - iMsOf, std::min(p.upper(), kRows));
  // Oxidant: rows 4..6 from its most reduced form upward, into p(4) on.
  oxidant_ = std::clamp(std::min({nK2(series), kRows, p.upper() - 4, ER.upper(1) - kRows}), 0, kRows);
  auto read = [&](int slot, int row) {
    const auto k = static_cast<size_t>(slot);
    protons_[k] = pH(series) * ER(2, row, series);
    potential_[k] = ER(0, row, series);
    electrons_[k] = ER(1, row, series);
  };
  for (int i = 1; i <= reductant_; ++i) read(i, i + iMsOf);
  for (int k = 1; k <= oxidant_; ++k) read(4 + k, kRows + k);
}

double RedoxTitrationCouples::exponent(int slot, float E) const {
  const auto k = static_cast<size_t>(slot);
  // The products are those of the stored Single values, the rest in double
  // precision.
  const float electrons = (E - potential_[k]) * electrons_[k];
  return static_cast<double>(protons_[k]) + static_cast<double>(electrons) / 0.05916;
}

void RedoxTitrationCouples::fractions(float E) const {
  redoxFamily(0, reductant_, [&](int i) { return exponent(i, E); });
  if (oxidant_ >= 1) redoxFamily(4, oxidant_, [&](int k) { return exponent(4 + k, E); });
}

void rhoR(float E, int series) { RedoxTitrationCouples(series).fractions(E); }

}  // namespace Module1
