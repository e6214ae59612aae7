#include "chem/ligandsolver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "chem/davies.h"
#include "chem/fractions.h"
#include "chem/terms.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace chem {

namespace {

// The series' complexes with their activity corrections, as the fraction
// kernel takes them, so that the solver and the plots agree on every point.
chem::Complexes prepare(const LigandProblem& problem) {
  const LigandSeries& s = problem.series;
  chem::Complexes p;
  p.n = std::clamp(s.nK, 0, 6);
  p.last = p.n;
  const int top = static_cast<int>(problem.f.size()) - 1;
  const long long zM = s.chargeM;
  const long long zL = s.chargeL;
  bool davies = s.davies;
  for (int i = 1; i <= p.n; ++i) {
    const double K = s.Kf[static_cast<size_t>(i - 1)];
    if (!(K > 0)) {
      p.last = i - 1;
      break;
    }
    double c = 1.0;
    if (davies) {
      const long long zComplex = zM + i * zL;
      if (std::llabs(zM) > top || std::llabs(zL) > top || std::llabs(zComplex) > top) {
        // Beyond the coefficient table: this and every later complex
        // uncorrected, as the fraction routine leaves a series it had to
        // switch off.
        davies = false;
      } else {
        c = static_cast<double>(problem.f[static_cast<size_t>(std::llabs(zM))]) *
            std::pow(static_cast<double>(problem.f[static_cast<size_t>(std::llabs(zL))]), i) /
            problem.f[static_cast<size_t>(std::llabs(zComplex))];
      }
    }
    p.set(i, K, c);
  }
  p.base = s.F0prime > 0 ? s.F0prime : 1.0;
  return p;
}

// nL at free ligand L.
float bound(const chem::Complexes& p, float L) {
  chem::Terms terms;
  chem::complexTerms(p, L, terms);
  return static_cast<float>(chem::meanIndex(terms, p.n));
}

double balance(const chem::Complexes& p, const LigandSeries& s, float L) {
  if (!(s.aN > 0)) return std::numeric_limits<double>::quiet_NaN();
  const float product = s.CM * bound(p, L);
  const float difference = s.CL - product;
  return static_cast<double>(difference) - static_cast<double>(L) / s.aN;
}

int sign(double v) { return (v > 0) - (v < 0); }

}  // namespace

float gridL(int j) { return j == 0 ? 1.0f : static_cast<float>(std::pow(10.0, -j / 1000.0)); }

float ligandSearchEnd(const double* firstConstants, int count) {
  double end = 10;
  for (int i = 0; i < count; ++i) {
    const double logK = Module1::log10(firstConstants[i]);
    if (!std::isfinite(logK)) continue;
    end = std::max(end, 5 * platform::Round((logK + 4) / 5));
  }
  return static_cast<float>(end);
}

float boundLigands(const LigandProblem& problem, float L) { return bound(prepare(problem), L); }

double ligandBalance(const LigandProblem& problem, float L) {
  return balance(prepare(problem), problem.series, L);
}

LigandAnswer solveFreeLigand(const LigandProblem& problem) {
  const chem::Complexes p = prepare(problem);
  const LigandSeries& s = problem.series;
  LigandAnswer answer;
  answer.residual = std::fabs(balance(p, s, 1.0f));
  // An aN of 0 (no ligand in the binding form) or a balance that is not a
  // number anywhere leaves nothing to find; nor does a negative total of
  // metal or ligand, whatever point the balance may reach with it.
  if (!(s.aN > 0) || !std::isfinite(problem.maxpL) || !(problem.maxpL >= 0)) return answer;
  if (s.CM < 0 || s.CL < 0) return answer;

  float best = static_cast<float>(answer.residual);
  const int end = static_cast<int>(std::floor(static_cast<double>(problem.maxpL) * 1000.0));
  for (int j = 0; j <= end; ++j) {
    const float L = gridL(j);
    const double R = std::fabs(balance(p, s, L));
    if (R < best) {
      answer.index = j;
      answer.L = L;
      answer.residual = R;
      best = static_cast<float>(R);
    }
  }
  answer.pL = -Module1::log10(answer.L);
  if (answer.pL == 0) answer.pL = 0;  // no "-0"

  // Inside the range: more than 1 pL from its start and short of its end.
  bool found = Module1::log10(answer.L) < -1 && answer.pL < problem.maxpL;
  // The balance must change sign at the point: the root lies between its
  // neighbours. A best point beside a balance that never reaches zero (a
  // negative metal total, say) is only the closest miss.
  if (found) {
    const int j = answer.index;
    const int here = sign(balance(p, s, gridL(j)));
    const int before = sign(balance(p, s, gridL(j - 1)));
    const int after = j + 1 <= end ? sign(balance(p, s, gridL(j + 1))) : here;
    found = here == 0 || before != here || after != here;
  }
  answer.found = found;
  return answer;
}

LigandProblem ligandProblemFromState(int series, int no, QString& notice) {
  using namespace Module1;
  davies(series);
  // The fraction routine reports charges beyond the activity table and
  // switches the series' corrections off; once, before the scan.
  if (iDavies(series) == 1) notice = delta(1.0f, series);

  LigandProblem problem;
  LigandSeries& s = problem.series;
  s.nK = std::clamp(nK(series), 0, std::min(6, Kf.upper(0)));
  for (int j = 1; j <= s.nK; ++j) s.Kf[static_cast<size_t>(j - 1)] = Kf(j, series);
  s.chargeM = chargeM(series);
  s.chargeL = chargeL(series);
  s.davies = iDavies(series) == 1;
  s.F0prime = F0prime(series);
  s.CM = CM(series);
  s.CL = CL(series);
  s.aN = aN(series);
  for (int z = 0; z <= std::min(10, f.upper()); ++z) problem.f[static_cast<size_t>(z)] = f(z);

  const int count = std::clamp(no, 0, Kf.upper(1));
  double first[21] = {};
  for (int i = 1; i <= count; ++i) first[i - 1] = Kf(1, i);
  problem.maxpL = ligandSearchEnd(first, count);
  return problem;
}

}  // namespace chem
