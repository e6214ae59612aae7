#pragma once
// The equilibrium formulas behind the sketches of the Definitions pictures,
// so that every curve drawn there is computed, not traced by hand.

#include <cmath>
#include <functional>
#include <vector>

namespace gen::chem {

constexpr double kKw = 1e-14;
constexpr double kLn10 = 2.302585092994046;
constexpr double kNernst = 0.05916;  // 2.303 RT/F in volts at 25 °C

// Fractions alpha_j (j protons lost) of an acid with the given pKa values at
// [H+] = h; alpha_0 is the fully protonated acid.
inline std::vector<double> alphas(double h, const std::vector<double>& pKa) {
  std::vector<double> t(1, 1.0);
  for (double pk : pKa) t.push_back(t.back() * std::pow(10.0, -pk) / h);
  double sum = 0;
  for (double v : t) sum += v;
  for (double& v : t) v /= sum;
  return t;
}

// Protons lost per acid molecule, the sum of j alpha_j.
inline double nbar(double h, const std::vector<double>& pKa) {
  const std::vector<double> a = alphas(h, pKa);
  double n = 0;
  for (size_t j = 0; j < a.size(); ++j) n += j * a[j];
  return n;
}

// Fractions delta_i of a metal with stepwise log K values at free ligand L.
inline std::vector<double> deltas(double L, const std::vector<double>& logK) {
  std::vector<double> t(1, 1.0);
  for (double lk : logK) t.push_back(t.back() * std::pow(10.0, lk) * L);
  double sum = 0;
  for (double v : t) sum += v;
  for (double& v : t) v /= sum;
  return t;
}

// Stepwise log K of Cu2+ with NH3 as the metal-ligand window's first example
// loads them, so that the sketch and the table show what the example plots.
inline const std::vector<double> kCopperAmmineLogK{3.99, 3.34, 2.73, 1.97};

// Davies activity coefficient of charge z at ionic strength I, with the
// constants the program uses.
inline double davies(int z, double I) {
  const double s = std::sqrt(I);
  return std::pow(10.0, -z * z * (0.51 * s / (1 + s) - 0.15 * I));
}

// Root of a function that changes sign on [lo, hi], by bisection.
inline double bisect(const std::function<double(double)>& f, double lo, double hi) {
  double flo = f(lo);
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double fm = f(mid);
    if ((fm > 0) == (flo > 0)) {
      lo = mid;
      flo = fm;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace gen::chem

namespace gen::chem {

// A reversible cyclic voltammogram of Ox + e- = Red (n = 1, 25 °C) by explicit
// finite differences with Butler-Volmer kinetics at the surface, the same
// scheme the program uses, on a finer grid. Potentials are E - E°, in volts;
// the sweep starts at +0.3 V with only Ox present, falls to -0.3 V and returns.
struct Voltammogram {
  std::vector<double> t, E, i;  // time s, potential V, reduction current density A/cm2
  double dx = 0;                // grid step, cm
  // Profiles of Ox and Red (fractions of the bulk) at the requested steps.
  std::vector<int> steps;
  std::vector<std::vector<double>> ox, red;
  double peakCurrent = 0;  // Randles-Sevcik value, A/cm2
};

inline Voltammogram simulateCV(const std::vector<double>& profileTimes, int M = 500) {
  const double D = 1e-5, C = 1e-6, v = 0.1, F = 96485.33, R = 8.314462, T = 298.15;
  const double f = F / (R * T), k0 = 10, a = 0.5, Ttot = 12.0, Estart = 0.3;
  Voltammogram cv;
  const double xmax = 6 * std::sqrt(D * Ttot);
  cv.dx = xmax / (M - 1);
  const int N = static_cast<int>(std::ceil(Ttot / (0.4 * cv.dx * cv.dx / D)));
  const double dt = Ttot / N, lam = D * dt / (cv.dx * cv.dx);
  std::vector<double> co(M, 1.0), cr(M, 0.0), nco(M), ncr(M);
  for (double pt : profileTimes) cv.steps.push_back(static_cast<int>(std::lround(pt / dt)));
  auto keep = [&](int step) {
    for (int s : cv.steps)
      if (s == step) {
        cv.ox.push_back(co);
        cv.red.push_back(cr);
      }
  };
  keep(0);
  for (int n = 1; n <= N; ++n) {
    const double t = n * dt;
    const double E = t <= Ttot / 2 ? Estart - v * t : -Estart + v * (t - Ttot / 2);
    for (int j = 1; j < M - 1; ++j) {
      nco[j] = co[j] + lam * (co[j + 1] - 2 * co[j] + co[j - 1]);
      ncr[j] = cr[j] + lam * (cr[j + 1] - 2 * cr[j] + cr[j - 1]);
    }
    for (int j = 1; j < M - 1; ++j) {
      co[j] = nco[j];
      cr[j] = ncr[j];
    }
    const double kf = k0 * std::exp(-a * f * E), kb = k0 * std::exp((1 - a) * f * E);
    const double J = (kf * co[1] - kb * cr[1]) / (1 + kf * cv.dx / D + kb * cv.dx / D);
    co[0] = co[1] - J * cv.dx / D;
    cr[0] = cr[1] + J * cv.dx / D;
    cv.t.push_back(t);
    cv.E.push_back(E);
    cv.i.push_back(F * J * C);
    keep(n);
  }
  cv.peakCurrent = 2.69e5 * C * std::sqrt(D) * std::sqrt(v);
  return cv;
}

}  // namespace gen::chem
