#include "chem/phsolver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "chem/fractions.h"
#include "chem/terms.h"
#include "state/module1.h"

namespace chem {

namespace {

// A series ready for the scan: the proton steps with their activity
// corrections folded in, cut at the first step that is absent.
struct Prepared {
  std::array<double, 6> step{};
  int n = 0;
  double zH = 0;
  double counter = 0;
  double C = 0;
};

Prepared prepare(const AcidSeries& s, const std::array<float, 11>& f) {
  Prepared p;
  p.zH = s.chargeH;
  p.counter = s.counter;
  p.C = s.C;
  const int n = std::clamp(s.nK, 0, 6);
  const int top = static_cast<int>(f.size()) - 1;
  for (int j = 1; j <= n; ++j) {
    double step = static_cast<double>(s.Ka[static_cast<size_t>(j - 1)]);
    // An absent (zero), negative or unreadable constant stops the chain:
    // this and every later species has no share.
    if (!(step > 0)) break;
    if (s.davies) {
      const long long zAcid = std::llabs(static_cast<long long>(s.chargeH) - j + 1);
      const long long zBase = std::llabs(static_cast<long long>(s.chargeH) - j);
      if (zAcid <= top && zBase <= top)
        step = step * f[static_cast<size_t>(zAcid)] / (static_cast<double>(f[1]) * f[static_cast<size_t>(zBase)]);
    }
    p.step[static_cast<size_t>(j - 1)] = step;
    p.n = j;
  }
  return p;
}

// Net charge per formula unit at [H+] = h: the species terms are the
// products of the steps Ka/h, a few multiplications each, which keeps a
// 20-series scan inside a few milliseconds.
double netCharge(const Prepared& s, double invh) {
  const double mean =
      chem::stepMean(s.n, s.zH, [&s, invh](int j) { return s.step[static_cast<size_t>(j - 1)] * invh; });
  return -s.counter + mean;
}

// Summed in double: beside large terms that cancel (a strong acid and a
// strong base), single precision would lose the small water term.
double balance(const std::vector<Prepared>& series, double Kw, float f1, float h) {
  const double hd = h;
  double R = Kw / f1 / f1 / hd - hd;
  const double invh = 1.0 / hd;
  for (const Prepared& s : series) R += s.C * netCharge(s, invh);
  return R;
}

std::vector<Prepared> prepareAll(const PhProblem& problem) {
  std::vector<Prepared> out;
  out.reserve(problem.series.size());
  for (const AcidSeries& s : problem.series) out.push_back(prepare(s, problem.f));
  return out;
}

// A finite |R| is better than any non-finite one; otherwise strictly smaller wins.
bool better(double candidate, double best) {
  if (std::isfinite(candidate) && !std::isfinite(best)) return true;
  return candidate < best;
}

bool oppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

float gridH(int j) { return static_cast<float>(std::pow(10.0, -j / 1000.0)); }

double chargeBalance(const PhProblem& problem, float h) {
  return balance(prepareAll(problem), problem.Kw, problem.f[1], h);
}

PhAnswer solvePh(const PhProblem& problem) {
  const std::vector<Prepared> series = prepareAll(problem);
  const float f1 = problem.f[1];

  PhAnswer answer;
  // A negative concentration has no pH: whatever the balance gives for it
  // is no answer.
  for (const AcidSeries& s : problem.series)
    if (s.C < 0) return answer;

  double bestAbs = 0;
  double first = 0;   // balance at pH 0
  double second = 0;  // balance one step above
  int last = 0;
  for (int j = 0; static_cast<double>(j) <= 1000.0 * problem.maxpH; ++j) {
    last = j;
    const float h = gridH(j);
    const double R = balance(series, problem.Kw, f1, h);
    const double a = std::fabs(R);
    if (j == 0) {
      first = R;
      answer.index = 0;
      answer.h = h;
      answer.residual = R;
      bestAbs = a;
      continue;
    }
    if (j == 1) second = R;
    if (better(a, bestAbs)) {
      bestAbs = a;
      answer.index = j;
      answer.h = h;
      answer.residual = R;
    }
  }

  answer.pH = -Module1::log10(answer.h);
  // The balance rises with pH; a best point at an end of the scan without a
  // change of sign beside it stands for a root outside the range.
  bool found = std::isfinite(answer.residual);
  if (answer.index == last || !(answer.pH < problem.maxpH)) found = false;
  // At the acid end the root may also lie within half a step below pH 0
  // (1 M of a strong acid: [H+] = 1 + Kw/[H+]), which rounds to pH 0.
  if (answer.index == 0) {
    const float halfStepBelow = static_cast<float>(std::pow(10.0, 0.0005));
    const bool root = first == 0 || (last >= 1 && oppositeSigns(first, second)) ||
                      oppositeSigns(first, balance(series, problem.Kw, f1, halfStepBelow));
    if (!root) found = false;
  }
  answer.found = found;
  return answer;
}

PhProblem phProblemFromState(int no, int kwSeries, QStringList& notices) {
  using namespace Module1;
  PhProblem problem;
  problem.Kw = Kw(kwSeries);
  const int count = std::clamp(no, 0, C.upper());
  for (int i = 1; i <= count; ++i) {
    // The fraction routine reports charges beyond the activity table and
    // switches the series' corrections off; do it once, before the scan.
    if (iDavies(i) == 1)
      if (const QString notice = alpha(1.0f, i); !notice.isEmpty()) notices << notice;
    AcidSeries s;
    s.nK = std::clamp(nK(i), 0, std::min(6, Ka.upper(0)));
    for (int j = 1; j <= s.nK; ++j) s.Ka[static_cast<size_t>(j - 1)] = Ka(j, i);
    s.chargeH = chargeH(i);
    s.counter = counter(i);
    s.C = C(i);
    s.davies = iDavies(i) == 1;
    problem.series.push_back(s);
  }
  for (int z = 0; z <= std::min(10, f.upper()); ++z) problem.f[static_cast<size_t>(z)] = f(z);
  return problem;
}

}  // namespace chem
