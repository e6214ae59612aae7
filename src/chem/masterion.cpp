#include "chem/masterion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/ligandsolver.h"
#include "chem/single.h"
#include "chem/text.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace chem {

namespace {

int sign(double v) { return (v > 0) - (v < 0); }

// x^n. The powers are nearly always small whole numbers, which a few
// multiplications give far faster than pow (the scan takes 140,000 powers).
double power(double x, float n) {
  const double whole = std::trunc(static_cast<double>(n));
  if (whole != n || std::fabs(whole) > 64) return std::pow(x, static_cast<double>(n));
  unsigned e = static_cast<unsigned>(std::fabs(whole));
  double result = 1, base = x;
  while (e != 0) {
    if (e & 1u) result *= base;
    base *= base;
    e >>= 1u;
  }
  return whole < 0 ? 1 / result : result;
}

}  // namespace

double masterIonBalance(const MasterIonProblem& problem, float X) {
  const double x = X;
  double g = problem.zX * x;
  for (int j = 0; j < problem.count; ++j) {
    const MasterIonRow& r = problem.rows[static_cast<size_t>(j)];
    g += r.K * r.z * power(x, r.n);
  }
  return g;
}

MasterIonAnswer solveMasterIon(const MasterIonProblem& problem) {
  MasterIonAnswer answer;
  const int end = 1000 * kMasterIonMaxPX;
  double best = masterIonBalance(problem, 1.0f);
  for (int k = 0; k <= end; ++k) {
    const float X = gridL(k);
    const double g = masterIonBalance(problem, X);
    if (std::fabs(g) < std::fabs(best)) {
      best = g;
      answer.index = k;
      answer.X = X;
    }
  }
  const float h = Module1::log10(answer.X);
  answer.pX = -h;
  if (answer.pX == 0) answer.pX = 0;  // no "-0"
  if (!(h < 0 && answer.pX < static_cast<float>(kMasterIonMaxPX))) return answer;

  // A root lies at the point only when the balance is 0 there or changes
  // sign towards a neighbour.
  const int k = answer.index;
  const double here = masterIonBalance(problem, gridL(k));
  if (!std::isfinite(here)) return answer;
  bool root = here == 0;
  for (int neighbour : {k - 1, k + 1}) {
    if (root || neighbour < 0 || neighbour > end) continue;
    const double there = masterIonBalance(problem, gridL(neighbour));
    if (std::isfinite(there) && sign(there) != sign(here)) root = true;
  }
  answer.found = root;
  return answer;
}

int masterIonLastRow(int series) {
  return std::clamp(Module1::nK(series), 0, std::min(kMasterIonRows - 1, Module1::Ktext.upper(1)));
}

MasterIonTerms::MasterIonTerms(int series, int t) : t_(t), n_(masterIonLastRow(series)) {
  using namespace Module1;
  const double c = constantspeciesvalue(series);
  for (int l = 0; l <= n_; ++l) {
    Row& r = rows_[static_cast<size_t>(l)];
    r.used = masterIonRowInUse(l, series);
    const float w = Ks(0, l, series), K = Ks(1, l, series);
    r.base = w * K;
    const float m = Ks(3, l, series);
    if (m != 0) r.base = r.base * static_cast<float>(std::pow(c, m));
    r.n = Ks(2, l, series);
    r.whole = r.n == std::trunc(r.n) && std::fabs(r.n) <= kMaxPower;
    // The logarithm of w · K · c^m from its factors, so that a product
    // beyond the single-precision range has one as well; a factor of 0 gives
    // no term, a negative one no logarithm (NaN).
    if (w == 0 || K == 0 || (m != 0 && c == 0))
      r.logBase = kNoTerm;
    else
      r.logBase = std::log10(static_cast<double>(w)) + std::log10(static_cast<double>(K)) +
                  (m != 0 ? static_cast<double>(m) * std::log10(c) : 0.0);
  }
}

bool MasterIonTerms::relative(int k, Values& a, double& sum) const {
  TermArray logs;
  bool any = false;
  for (int l = 0; l <= n_; ++l) {
    const size_t s = static_cast<size_t>(l);
    logs[s] = rows_[s].used ? rows_[s].logAt(k, t_) : kNoTerm;
    if (std::isnan(logs[s]) || logs[s] == std::numeric_limits<double>::infinity()) return false;
    any = any || logs[s] != kNoTerm;
  }
  if (!any) return false;
  Terms terms;
  termsFromLogs(logs, n_, terms);
  sum = 0;
  for (int l = 0; l <= n_; ++l) {
    a[static_cast<size_t>(l)] = static_cast<float>(terms.t[static_cast<size_t>(l)]);
    sum += a[static_cast<size_t>(l)];
  }
  return true;
}

bool masterIonRowInUse(int row, int series) { return !Module1::Ktext(3, row, series).isEmpty(); }

float masterIonEffectiveK(int row, int series) {
  using namespace Module1;
  const float K = Ks(1, row, series);
  const float m = Ks(3, row, series);
  if (m == 0) return K;
  return toSingle(std::pow(static_cast<double>(constantspeciesvalue(series)), static_cast<double>(m)) *
                  static_cast<double>(K));
}

MasterIonProblem masterIonProblemFromState(int series, int masterSeries) {
  using namespace Module1;
  MasterIonProblem problem;
  problem.zX = formulacharge(masterion(masterSeries));
  for (int j = 0; j <= masterIonLastRow(series); ++j) {
    if (!masterIonRowInUse(j, series)) continue;
    MasterIonRow& r = problem.rows[static_cast<size_t>(problem.count++)];
    r.z = formulacharge(Ktext(2, j, series));
    r.K = masterIonEffectiveK(j, series);
    r.n = toSingle(platform::Val(Ktext(4, j, series)));
  }
  return problem;
}

QString masterIonActivityPass(int no, int zX) {
  using namespace Module1;
  const long long top = f.upper();
  QString notice;
  for (int i = 1; i <= std::min(no, iDavies.upper()); ++i) {
    if (iDavies(i) != 1) continue;
    const int last = masterIonLastRow(i);
    bool beyond = false;
    for (int j = 0; j <= last && !beyond; ++j) {
      if (!masterIonRowInUse(j, i)) continue;
      const long long z = formulacharge(Ktext(2, j, i));
      beyond = std::llabs(z) > top || (Ks(2, j, i) != 0 && std::llabs(static_cast<long long>(zX)) > top);
    }
    if (beyond) {
      // Uncorrected: the constants as typed.
      iDavies(i) = 0;
      for (int j = 0; j <= last; ++j)
        if (masterIonRowInUse(j, i)) Ks(1, j, i) = Ksraw(j, i);
      notice = QString::fromLatin1(kMasterIonChargesTooLarge);
      continue;
    }
    davies(i);
    // Used only by rows with a power of X, for which the check above holds.
    const double fX = std::abs(zX) <= top ? f(std::abs(zX)) : 1.0;
    for (int j = 0; j <= last; ++j) {
      if (!masterIonRowInUse(j, i)) continue;
      const int z = formulacharge(Ktext(2, j, i));
      double K = static_cast<double>(Ksraw(j, i)) / f(std::abs(z));
      const float n = Ks(2, j, i);
      if (n != 0) K = toSingle(K) * std::pow(fX, static_cast<double>(n));
      Ks(1, j, i) = toSingle(K);
    }
  }
  return notice;
}

}  // namespace chem
