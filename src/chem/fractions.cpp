#include "chem/fractions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/dialogs.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace Module1 {

namespace {

// The terms of every fraction routine are products of constants and powers
// of a concentration or potential; over the ranges users type they overflow
// or underflow both float and double. They are therefore summed as base-10
// logarithms, each term taken relative to the largest, which keeps every
// fraction finite and the set summing to 1.

const QString kChargesTooLarge =
    QStringLiteral("Ion charges are too large for activity corrections!");

constexpr double kNegInf = -std::numeric_limits<double>::infinity();
// Stand-in for the logarithm of an infinite factor (a constant or a
// coefficient that overflowed single precision, h = 0): large enough that
// any finite term is negligible beside it, small enough that the sums of a
// few dozen of them stay exact to well under one decade.
constexpr double kHugeLog = 1e15;

double clampLog(double v) {
  if (v > kHugeLog) return kHugeLog;
  if (v < -kHugeLog) return -kHugeLog;
  return v;
}

// Terms of one call, as logarithms (-inf for a zero term). The work arrays
// hold at most eight species, so a small fixed buffer serves every routine
// without touching the heap in the renderers' sweeps.
constexpr int kMaxTerms = 16;
using Logs = std::array<double, kMaxTerms>;

// 10^(logs[i] - top) for i = 0..n into rel, with top the largest of
// logs[first..n] and extra (a term of the denominator only; -inf for none).
// Returns top; the caller sums what its denominator holds. The largest term
// is always finite (the first species' 0, or log F0prime), so each sum is at
// least 1 and every fraction finite.
double relativeTerms(const Logs& logs, int n, int first, double extra, Logs& rel) {
  double top = extra;
  for (int i = first; i <= n; ++i) top = std::max(top, logs[static_cast<size_t>(i)]);
  for (int i = 0; i <= n; ++i)  // pow(10, -inf) is 0
    rel[static_cast<size_t>(i)] = std::pow(10.0, logs[static_cast<size_t>(i)] - top);
  return top;
}

// The highest species index a routine may write: the series' count, kept
// inside the work array and the constant table it reads.
int speciesCount(int n, int bound) { return std::clamp(n, 0, std::min(bound, kMaxTerms - 1)); }

}  // namespace

float log10(double x) {
  if (x == 0 || std::isnan(x)) return 0.0f;
  return static_cast<float>(std::log(x) / std::log(10.0));
}

void alpha(float h, int series) {
  const int n = speciesCount(nK(series), std::min(a.upper(), Ka.upper(0)));
  const int zH = chargeH(series);
  const int zMax = f.upper();

  // Each factor Ka(j)/h (with its activity correction) is a step of one
  // proton; a zero or absent constant, or an unusable h, makes this and
  // every later term zero.
  std::array<double, kMaxTerms> factor{};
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
        platform::messageBoxLater(kChargesTooLarge);
        iDavies(series) = 0;
      } else {
        corrected = step * f(zAcid) / (static_cast<double>(f(1)) * f(zBase));
      }
    }
    factor[static_cast<size_t>(j)] = corrected;
  }

  // The products stay finite in double precision for every constant and
  // [H+] met in practice: sum them directly, which is also what every
  // paint does thousands of times. Only absurd inputs take the slower path
  // through logarithms below.
  Logs terms;
  terms.fill(0.0);
  terms[0] = 1.0;
  double total = 1.0;
  bool linear = true;
  for (int j = 1; j <= last; ++j) {
    const double t = terms[static_cast<size_t>(j - 1)] * factor[static_cast<size_t>(j)];
    if (!(t < 1e280)) {
      linear = false;
      break;
    }
    terms[static_cast<size_t>(j)] = t;
    total += t;
  }
  if (linear) {
    D0 = total;
  } else {
    Logs logs;
    logs.fill(kNegInf);
    logs[0] = 0.0;
    double running = 0.0;
    for (int j = 1; j <= last; ++j) {
      running += clampLog(std::log10(factor[static_cast<size_t>(j)]));
      logs[static_cast<size_t>(j)] = running;
    }
    const double top = relativeTerms(logs, n, 0, kNegInf, terms);
    total = 0;
    for (int j = 0; j <= n; ++j) total += terms[static_cast<size_t>(j)];
    D0 = total * std::pow(10.0, top);  // the unnormalised sum, a(0) = 1
  }
  double sum = 0;
  for (int j = 0; j <= n; ++j) {
    a(j) = terms[static_cast<size_t>(j)] / total;
    sum += a(j) * (j - zH);
  }
  nH(series) = static_cast<float>(-counter(series) + sum);
}

void delta(float Lfree, int series) {
  const int n = speciesCount(nK(series), std::min(d.upper(), Kf.upper(0)));
  const int zM = chargeM(series);
  const int zL = chargeL(series);
  const int zMax = f.upper();
  const double ligand = Lfree;

  // Each complex i adds the step constant Kf(i) (and one more ligand); with
  // corrections its term is multiplied by f(|zM|) f(|zL|)^i / f(|zM + i zL|).
  // An absent constant or a free ligand that is not positive ends the list.
  std::array<double, kMaxTerms> stepK{};
  std::array<double, kMaxTerms> correction{};
  int last = n;
  for (int i = 1; i <= n; ++i) {
    const double K = Kf(i, series);
    if (!(K > 0) || !(ligand > 0)) {
      last = i - 1;
      break;
    }
    double c = 1.0;
    if (iDavies(series) == 1) {
      const long long zComplex = static_cast<long long>(zM) + static_cast<long long>(i) * zL;
      if (std::llabs(zM) > zMax || std::llabs(zL) > zMax) {
        // The metal's or the ligand's own charge is out of range: no
        // complex can be corrected, whatever its charge.
        platform::messageBoxLater(kChargesTooLarge);
        iDavies(series) = 0;
      } else if (std::llabs(zComplex) > zMax) {
        platform::messageBoxLater(QStringLiteral("ML") + platform::Str(i) +
                                  QStringLiteral(" complex charge of ") +
                                  QString::number(zComplex) +
                                  QStringLiteral("  is too large for activity corrections!"));
        iDavies(series) = 0;
      } else {
        c = static_cast<double>(f(std::abs(zM))) * std::pow(static_cast<double>(f(std::abs(zL))), i) /
            f(static_cast<int>(std::llabs(zComplex)));
      }
    }
    stepK[static_cast<size_t>(i)] = K;
    correction[static_cast<size_t>(i)] = c;
  }

  // F0 starts at F0prime: the free metal plus the metal bound to a buffer or
  // second ligand. The free metal's own term 1 is part of it, so the
  // denominator is F0prime and the complex terms. A non-positive F0prime
  // cannot come from a side reaction; the fractions then count the free
  // metal alone.
  const double f0prime = F0prime(series);
  const double base = f0prime > 0 ? f0prime : 1.0;

  // Direct products first, as in alpha: the slower path through
  // logarithms is taken only when a product would overflow.
  Logs terms;
  terms.fill(0.0);
  terms[0] = 1.0;
  double complexes = 0;
  bool linear = base < 1e280;
  double beta = 1.0, power = 1.0;
  for (int i = 1; linear && i <= last; ++i) {
    beta *= stepK[static_cast<size_t>(i)];
    power *= ligand;
    const double term = beta * power * correction[static_cast<size_t>(i)];
    if (!(term < 1e280)) {
      linear = false;
      break;
    }
    terms[static_cast<size_t>(i)] = term;
    complexes += term;
  }
  double total;
  if (linear) {
    total = base + complexes;
    F0 = f0prime + complexes;
  } else {
    Logs logs;
    logs.fill(kNegInf);
    logs[0] = 0.0;
    const double logL = clampLog(std::log10(ligand));
    double logBeta = 0.0;
    for (int i = 1; i <= last; ++i) {
      logBeta += clampLog(std::log10(stepK[static_cast<size_t>(i)]));
      logs[static_cast<size_t>(i)] =
          logBeta + i * logL + clampLog(std::log10(correction[static_cast<size_t>(i)]));
    }
    const double logBase = clampLog(std::log10(base));
    const double top = relativeTerms(logs, n, 1, logBase, terms);
    double relComplexes = 0;
    for (int i = 1; i <= n; ++i) relComplexes += terms[static_cast<size_t>(i)];
    total = std::pow(10.0, logBase - top) + relComplexes;
    F0 = f0prime;
    if (relComplexes > 0) F0 += relComplexes * std::pow(10.0, top);
  }
  double bound = 0;
  for (int j = 0; j <= n; ++j) {
    d(j) = terms[static_cast<size_t>(j)] / total;
    bound += j * d(j);
  }
  nL(series) = static_cast<float>(bound);
}

void rhoE(float E, int series) {
  const int iMsOf = std::max(iMs(series), 0);
  const int n = speciesCount(nK(series) - iMsOf, std::min(p.upper(), EE.upper(1) - iMsOf));

  Logs logs;
  logs.fill(kNegInf);
  logs[0] = 0.0;
  double running = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int k = i + iMsOf;
    const double exponent =
        static_cast<double>(pH(series)) * EE(2, k, series) +
        (static_cast<double>(E) - EE(0, k, series)) * EE(1, k, series) / 0.05916;
    if (std::isnan(exponent)) break;
    running += clampLog(exponent);
    logs[static_cast<size_t>(i)] = running;
  }

  Logs rel;
  relativeTerms(logs, n, 0, kNegInf, rel);
  double total = 0;
  for (int i = 0; i <= n; ++i) total += rel[static_cast<size_t>(i)];
  for (int i = 0; i <= n; ++i) p(i) = rel[static_cast<size_t>(i)] / total;
}

}  // namespace Module1
