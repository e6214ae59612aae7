#include "chem/fractions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/numtext.h"
#include "state/module1.h"

namespace Module1 {

namespace {

using chem::speciesCount;

const QString kChargesTooLarge =
    QStringLiteral("Ion charges are too large for activity corrections!");

// 10^x in plain arithmetic (defined below with the redox sweep's helpers):
// the titration sweeps take over a hundred thousand of these per paint, and
// the maths library's vector code was many times slower on the machines
// measured.
double tenTo(double x);

// One redox family into out[first..first + n]: species 0 has the term 1 and
// species i the term of species i - 1 times 10^exponent(i). The exponents
// are summed as logarithms and each term is taken relative to the largest,
// so potentials far from every couple still give finite fractions that sum
// to 1; an exponent with no value ends the family (the species above it
// get no share). A term more than 300 decades below the largest, beyond
// any visible share, is taken as 0.
template <class Exponent>
void redoxFamily(std::array<double, 8>& out, int first, int n, Exponent exponent) {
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
    t[static_cast<size_t>(i)] = d == 0 ? 1.0 : d > kNoShare ? tenTo(d) : 0.0;
    sum += t[static_cast<size_t>(i)];
  }
  for (int i = 0; i <= n && first + i < static_cast<int>(out.size()); ++i)
    out[static_cast<size_t>(first + i)] = t[static_cast<size_t>(i)] / sum;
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

namespace {

constexpr std::array<double, 13> kInverseFactorials = {
    1.0, 1.0, 1.0 / 2, 1.0 / 6, 1.0 / 24, 1.0 / 120, 1.0 / 720, 1.0 / 5040, 1.0 / 40320, 1.0 / 362880,
    1.0 / 3628800, 1.0 / 39916800, 1.0 / 479001600};

// 10^x for x from -300 to 0 and log10(x) for x from 1 to 9, the terms near
// the largest of a sweep step and their sum, worked out in place: the
// library's exp and log cost more than all the rest of a step. Both agree
// with the library's to a few units in the last place.

// 2^k for a whole k that keeps the result a normal number.
double twoTo(long long k) { return std::bit_cast<double>(static_cast<unsigned long long>(1023 + k) << 52); }

double tenTo(double x) {
  if (x == 0) return 1.0;
  // 10^x = 2^k 2^f, k whole and |f| <= 1/2; 2^f = e^t from its series to
  // the 13th power of t = f ln 2 (|t| <= 0.35).
  const double y = x * 3.321928094887362348;  // log2(10)
  const long long k = static_cast<long long>(y < 0 ? y - 0.5 : y + 0.5);
  const double t = (y - static_cast<double>(k)) * 0.693147180559945309;
  double sum = 1.0 / 6227020800.0;  // 1/13!
  for (int i = 12; i >= 0; --i) sum = sum * t + kInverseFactorials[static_cast<size_t>(i)];
  return sum * twoTo(k);
}

double log10Of(double x) {
  // x = m 2^e with m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(z), z = (m - 1) / (m + 1),
  // |z| <= 0.172, from its series to the 23rd power of z.
  const unsigned long long bits = std::bit_cast<unsigned long long>(x);
  long long e = static_cast<long long>(bits >> 52) - 1023;
  double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
  if (m > 1.4142135623730951) {
    m /= 2;
    ++e;
  }
  const double z = (m - 1) / (m + 1), z2 = z * z;
  double series = 1.0 / 23;
  for (int k = 21; k >= 1; k -= 2) series = series * z2 + 1.0 / k;
  return (2 * z * series + static_cast<double>(e) * 0.693147180559945309) * 0.434294481903251828;
}

}  // namespace

RedoxCouples::RedoxCouples(int series) {
  const int iMsOf = std::max(iMs(series), 0);
  n_ = speciesCount(nK(series) - iMsOf, std::min(p.upper(), EE.upper(1) - iMsOf));
  const double ph = pH(series);
  for (int i = 1; i <= n_; ++i) {
    const int k = i + iMsOf;
    const size_t s = static_cast<size_t>(i);
    protons_[s] = ph * EE(2, k, series);
    potential_[s] = EE(0, k, series);
    perVolt_[s] = EE(1, k, series) / 0.05916;  // decades per volt
  }
  // Each term is a sum of straight lines in E. Kept to couples whose terms
  // stay far inside the overflow guard for any potential a plot sweeps
  // (|E| up to 10^6 V).
  for (int i = 1; i <= n_; ++i) {
    const size_t s = static_cast<size_t>(i);
    if (!(std::fabs(protons_[s]) <= 1e6 && std::fabs(potential_[s]) <= 1e6 && std::fabs(perVolt_[s]) <= 1e6))
      linear_ = false;
    offset_[s] = offset_[s - 1] + protons_[s] - potential_[s] * perVolt_[s];
    slope_[s] = slope_[s - 1] + perVolt_[s];
  }
}

int RedoxCouples::logs(float E, chem::TermArray& logs) const {
  // Only entries 0..n are read: a sweep calls this thousands of times.
  logs[0] = 0.0;
  double running = 0.0;
  int i = 1;
  for (; i <= n_; ++i) {
    const size_t s = static_cast<size_t>(i);
    const double exponent = protons_[s] + (static_cast<double>(E) - potential_[s]) * perVolt_[s];
    if (std::isnan(exponent)) break;
    running += chem::clampLog(exponent);
    logs[s] = running;
  }
  for (; i <= n_; ++i) logs[static_cast<size_t>(i)] = chem::kNoTerm;
  return n_;
}

double RedoxCouples::relativeLogs(float E, chem::TermArray& rel) const {
  const double e = E;
  if (!linear_ || !(std::fabs(e) <= 1e6)) {
    logs(E, rel);
  } else {
    rel[0] = 0.0;
    for (int i = 1; i <= n_; ++i) rel[static_cast<size_t>(i)] = offset_[static_cast<size_t>(i)] + slope_[static_cast<size_t>(i)] * e;
  }
  double top = rel[0];
  for (int i = 1; i <= n_; ++i) top = std::max(top, rel[static_cast<size_t>(i)]);
  for (int i = 0; i <= n_; ++i) rel[static_cast<size_t>(i)] -= top;
  return top;
}

int RedoxCouples::nearTerms(float E, chem::TermArray& rel, std::array<double, 8>& term, double& sum) const {
  relativeLogs(E, rel);
  const int n = std::min(n_, 7);
  // The sum is at least 1 (the largest term); terms more than 18 decades
  // below it, even eight of them, change it by less than half a unit in its
  // last place. Only the few terms near the top are worked out, and far from
  // every couple the largest stands alone.
  sum = 0;
  for (int i = 0; i <= n; ++i) {
    const double r = rel[static_cast<size_t>(i)];
    term[static_cast<size_t>(i)] = r > -18 ? tenTo(r) : 0.0;
    sum += term[static_cast<size_t>(i)];
  }
  return n;
}

int RedoxCouples::logFractions(float E, std::array<double, 8>& logFraction) const {
  chem::TermArray rel;
  double sum = 0;
  const int n = nearTerms(E, rel, logFraction, sum);
  const double logSum = sum == 1 ? 0.0 : log10Of(sum);
  for (int i = 0; i <= n; ++i) logFraction[static_cast<size_t>(i)] = rel[static_cast<size_t>(i)] - logSum;
  for (int i = n + 1; i < 8; ++i) logFraction[static_cast<size_t>(i)] = chem::kNoTerm;
  return n;
}

int RedoxCouples::plotFractions(float E, std::array<double, 8>& fraction) const {
  chem::TermArray rel;
  double sum = 0;
  const int n = nearTerms(E, rel, fraction, sum);
  for (int i = 0; i <= n; ++i) fraction[static_cast<size_t>(i)] /= sum;
  for (int i = n + 1; i < 8; ++i) fraction[static_cast<size_t>(i)] = 0;
  return n;
}

void rhoE(float E, int series) {
  chem::TermArray logs;
  const int n = RedoxCouples(series).logs(E, logs);
  chem::Terms terms;
  chem::termsFromLogs(logs, n, terms);
  for (int i = 0; i <= n; ++i) p(i) = terms.t[static_cast<size_t>(i)] / terms.sum;
}

int rhoELog(float E, int series, std::array<double, 8>& logFraction) {
  return RedoxCouples(series).logFractions(E, logFraction);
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

void RedoxTitrationCouples::fractions(float E, std::array<double, 8>& out) const {
  redoxFamily(out, 0, reductant_, [&](int i) { return exponent(i, E); });
  if (oxidant_ >= 1) redoxFamily(out, 4, oxidant_, [&](int k) { return exponent(4 + k, E); });
}

void rhoR(float E, int series) {
  std::array<double, 8> out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = i <= static_cast<size_t>(p.upper()) ? p(static_cast<int>(i)) : 0.0;
  RedoxTitrationCouples(series).fractions(E, out);
  for (int i = 0; i <= std::min(p.upper(), 7); ++i) p(i) = out[static_cast<size_t>(i)];
}

}  // namespace Module1
