#pragma once
// The fraction kernel: the unnormalised terms of one set of species and
// their sum, which every fraction routine and solver divides through.
//
// The terms are products of constants and powers of a concentration or a
// potential; over the ranges users type they overflow or underflow both
// float and double. They are summed directly while every product stays well
// inside the double range, which is what nearly every call meets and what
// the plots do thousands of times per paint. Beyond that they are summed as
// base-10 logarithms, each taken relative to the largest (the one overflow
// fallback), which keeps every fraction finite and the set summing to 1.
//
// Species terms with no value (an absent constant) are 0 and take no share.
// The routines here only compute; they read no shared state.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace chem {

// 10^(-k/t) for sweep step k at t steps per unit, as a Value: the [H+] or
// the free ligand of a step as the single-precision value the fraction
// routines take, or a power of the master ion in double precision; exactly 1
// at k = 0. The values depend only on k and t, so the steps from FirstUnit to
// LastUnit units are worked out once per resolution, not on every paint; a
// step outside that span is worked out when asked for. There is one table for
// each set of template arguments.
template <int LastUnit, class Value = float, int FirstUnit = -1>
class PowerSteps {
 public:
  static Value at(int k, int t) {
    static int steps = 0;
    static std::vector<Value> table;
    if (t != steps) {
      table.clear();
      for (int i = FirstUnit * t; i <= LastUnit * t; ++i) table.push_back(compute(i, t));
      steps = t;
    }
    const int index = k - FirstUnit * t;
    if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
    return compute(k, t);
  }

 private:
  static Value compute(int k, int t) {
    return k == 0 ? Value(1) : static_cast<Value>(std::pow(10.0, -static_cast<double>(k) / t));
  }
};

// The most terms one set holds; the work arrays of the fraction routines
// hold at most eight species.
constexpr int kMaxTerms = 16;
using TermArray = std::array<double, kMaxTerms>;

// A product at or above this leaves the direct sum for the logarithms.
constexpr double kOverflow = 1e280;
// Stand-in for the logarithm of an infinite factor (a constant or a
// coefficient that overflowed, h = 0): large enough that any finite term is
// negligible beside it, small enough that the sums of a few dozen of them
// stay exact to well under one decade.
constexpr double kHugeLog = 1e15;
// The logarithm of a term that is 0.
constexpr double kNoTerm = -std::numeric_limits<double>::infinity();

inline double clampLog(double v) { return std::clamp(v, -kHugeLog, kHugeLog); }

// The highest species index a routine may write: the series' count, kept
// inside the work array and the constant table it reads (bound).
inline int speciesCount(int n, int bound) { return std::clamp(n, 0, std::min(bound, kMaxTerms - 1)); }

// Terms t[0..n] of one set of species with a common scale: species i has
// the term t[i] * 10^scale, and sum (in the same scale) is the denominator
// of the fractions, t[i] / sum. Only t[0..n] of the last fill hold values:
// the kernel runs inside the solvers' scans, where clearing the whole array
// on every point would cost more than the sums.
struct Terms {
  TermArray t;
  double sum = 0;
  double scale = 0;     // 0 when the terms were summed directly
  bool direct = true;   // false: summed through the logarithms
};

// The logarithmic path: t[i] = 10^(logs[i] - top) for i = 0..n, with top
// the largest of logs[first..n] and extra (a share of the denominator that
// is not a species; kNoTerm for none). Returns top. The largest term is
// finite (the first species' 0, or the logarithm of the extra share), so
// the set sums to at least 1.
inline double relativeTerms(const TermArray& logs, int n, int first, double extra, TermArray& t) {
  double top = extra;
  for (int i = first; i <= n; ++i) top = std::max(top, logs[static_cast<size_t>(i)]);
  for (int i = 0; i <= n; ++i)  // pow(10, -inf) is 0
    t[static_cast<size_t>(i)] = std::pow(10.0, logs[static_cast<size_t>(i)] - top);
  return top;
}

// Terms given by their logarithms (kNoTerm for none), summed relative to
// the largest: the form of the redox fractions, whose exponents are sums.
inline void termsFromLogs(const TermArray& logs, int n, Terms& out) {
  out.direct = false;
  out.scale = relativeTerms(logs, n, 0, kNoTerm, out.t);
  out.sum = 0;
  for (int i = 0; i <= n; ++i) out.sum += out.t[static_cast<size_t>(i)];
}

// Stepwise products: t[0] = 1 and t[j] = t[j-1] * step[j] for j = 1..last
// (the proton steps Ka/h of an acid); species last+1..n have no term. The
// sum is 1 + t[1] + ... + t[last], added in that order.
inline void stepProducts(const TermArray& step, int last, int n, Terms& out) {
  out.t[0] = 1.0;
  double total = 1.0;
  bool direct = true;
  for (int j = 1; j <= last; ++j) {
    const double t = out.t[static_cast<size_t>(j - 1)] * step[static_cast<size_t>(j)];
    if (!(t < kOverflow)) {
      direct = false;
      break;
    }
    out.t[static_cast<size_t>(j)] = t;
    total += t;
  }
  if (direct) {
    for (int j = last + 1; j <= n; ++j) out.t[static_cast<size_t>(j)] = 0.0;
    out.direct = true;
    out.scale = 0;
    out.sum = total;
    return;
  }
  TermArray logs;
  logs.fill(kNoTerm);
  logs[0] = 0.0;
  double running = 0.0;
  for (int j = 1; j <= last; ++j) {
    running += clampLog(std::log10(step[static_cast<size_t>(j)]));
    logs[static_cast<size_t>(j)] = running;
  }
  termsFromLogs(logs, n, out);
}

// The mean of (j - offset) over the stepwise products t[j] of steps
// step(1..last), weighted by the terms: the net charge per formula unit that
// the pH solver needs at every point of its scan. The direct sums keep no
// terms; past the overflow limit the terms come from stepProducts.
double scaledStepMean(const TermArray& steps, int last, double offset);

template <class Step>
double stepMean(int last, double offset, Step step) {
  double t = 1, sum = 1, weighted = -offset;
  for (int j = 1; j <= last; ++j) {
    t *= step(j);
    if (!(t < kOverflow)) {
      TermArray steps;
      for (int i = 1; i <= last; ++i) steps[static_cast<size_t>(i)] = step(i);
      return scaledStepMean(steps, last, offset);
    }
    sum += t;
    weighted += t * (j - offset);
  }
  return weighted / sum;
}

// The complexes ML_1..ML_n of a metal as their terms need them.
struct Complexes {
  int n = 0;               // highest species index (the series' count)
  int last = 0;            // highest complex with a positive constant
  TermArray step{};        // stepwise constants K_i, i = 1..last
  TermArray beta{};        // their running products, K_1 ... K_i
  TermArray correction{};  // activity correction of complex i (1 without)
  double base = 1;         // the free metal's share of the denominator

  // Sets complex i (the one after i - 1) with its constant and correction.
  void set(int i, double K, double c) {
    step[static_cast<size_t>(i)] = K;
    beta[static_cast<size_t>(i)] = (i == 1 ? 1.0 : beta[static_cast<size_t>(i - 1)]) * K;
    correction[static_cast<size_t>(i)] = c;
  }
};

// Complex terms at free ligand L: t[0] = 1 and t[i] = beta_i L^i c_i (beta_i
// the product of the first i constants, c_i the correction), summed over
// the base: sum = base + t[1] + ... + t[last]. A free ligand that is not
// positive forms no complex. Returns the complexes' share of the
// denominator, t[1] + ... in the true scale; when the logarithms found no
// complex it is -0, which added to any number leaves it exactly as it was.
inline double complexTerms(const Complexes& c, double L, Terms& out) {
  const int last = L > 0 ? c.last : 0;
  out.t[0] = 1.0;
  double complexes = 0;
  bool direct = c.base < kOverflow;
  double power = 1.0;
  for (int i = 1; direct && i <= last; ++i) {
    power *= L;
    const double term = c.beta[static_cast<size_t>(i)] * power * c.correction[static_cast<size_t>(i)];
    if (!(term < kOverflow)) {
      direct = false;
      break;
    }
    out.t[static_cast<size_t>(i)] = term;
    complexes += term;
  }
  if (direct) {
    for (int i = last + 1; i <= c.n; ++i) out.t[static_cast<size_t>(i)] = 0.0;
    out.direct = true;
    out.scale = 0;
    out.sum = c.base + complexes;
    return complexes;
  }
  TermArray logs;
  logs.fill(kNoTerm);
  logs[0] = 0.0;
  const double logL = clampLog(std::log10(L));
  double logBeta = 0.0;
  for (int i = 1; i <= last; ++i) {
    logBeta += clampLog(std::log10(c.step[static_cast<size_t>(i)]));
    logs[static_cast<size_t>(i)] =
        logBeta + i * logL + clampLog(std::log10(c.correction[static_cast<size_t>(i)]));
  }
  const double logBase = clampLog(std::log10(c.base));
  out.direct = false;
  out.scale = relativeTerms(logs, c.n, 1, logBase, out.t);
  double relComplexes = 0;
  for (int i = 1; i <= c.n; ++i) relComplexes += out.t[static_cast<size_t>(i)];
  out.sum = std::pow(10.0, logBase - out.scale) + relComplexes;
  return relComplexes > 0 ? relComplexes * std::pow(10.0, out.scale) : -0.0;
}

// The mean number of ligands (or protons) per formula unit of a set of
// terms: the sum of i * t[i] / sum over i = 0..n.
inline double meanIndex(const Terms& terms, int n) {
  double mean = 0;
  for (int i = 0; i <= n; ++i) mean += i * (terms.t[static_cast<size_t>(i)] / terms.sum);
  return mean;
}

}  // namespace chem
