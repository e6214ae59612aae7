#include "chem/cyclic_simulation.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <cmath>
#include <utility>
#include <vector>

#include "chem/single.h"
#include "platform/numtext.h"

namespace cyclic {

namespace {

constexpr float kR = 8.31451f;  // J/(mol K)
constexpr float kF = 96485.0f;  // C/mol
constexpr float kT = 293.0f;    // K
constexpr float kAlpha = 0.5f;  // transfer coefficient
constexpr double kRangeTolerance = 0.0001;  // V
// n F A times a flux in mol/L · cm/s (1e-3 mol/(cm² s)) gives mA; times 1000, µA.
constexpr float kCurrentFactor = 1000.0f;

float single(double v) { return chem::toSingle(v); }

// Times and potentials are kept to 10 µs and 0.01 mV: a sweep whose step is a
// whole number of 0.01 mV lands on its limits exactly.
float round5(double v) { return single(std::round(v * 100000.0) / 100000.0); }

float number(const QString& text) { return single(platform::Val(text)); }

struct Couple {
  float E0 = 0;
  float n = 0;
  float ke = 0;
  float kc = 0;
  bool off = true;  // its E° or n was left blank: no flux
};

struct Series {
  Couple c1, c2;
  float C = 0, A = 0, D = 0, v = 0;
  float Ei = 0, Eup = 0, Elow = 0;
  bool falling = false;
  bool alike = false;
  bool reversed = false;
  bool finite = true;  // every number fits in single precision
};

Series readSeries(const CyclicInput& in) {
  const auto& t = in.text;
  Series s;
  for (int k = 1; k <= 15; ++k) s.finite = s.finite && std::isfinite(number(t[static_cast<size_t>(k)]));
  // A couple left blank sits far outside any sweep (12 V above, -12 V below),
  // so that the starting state treats it as never reached.
  const float E1 = t[1].isEmpty() ? 12.0f : number(t[1]);
  const float E2 = t[3].isEmpty() ? -12.0f : number(t[3]);
  // Couple 1 is the one with the higher E°. Typed the other way round, the
  // couples change places with everything that belongs to them: E°, n, the
  // rate constants and the blank test (blank fields read 0 afresh, which
  // keeps E°1 >= E°2).
  const int first = E2 > E1 ? 3 : 1;
  const int second = 4 - first;
  const int keFirst = first == 1 ? 8 : 10;
  const int keSecond = 18 - keFirst;
  s.reversed = first == 3;
  auto couple = [&](int e, int ke, float E0) {
    Couple c;
    c.E0 = s.reversed ? number(t[static_cast<size_t>(e)]) : E0;
    c.n = number(t[static_cast<size_t>(e + 1)]);
    c.ke = number(t[static_cast<size_t>(ke)]);
    c.kc = number(t[static_cast<size_t>(ke + 1)]);
    c.off = t[static_cast<size_t>(e)].isEmpty() || t[static_cast<size_t>(e + 1)].isEmpty();
    return c;
  };
  s.c1 = couple(first, keFirst, E1);
  s.c2 = couple(second, keSecond, E2);
  s.C = number(t[5]);
  s.A = number(t[6]);
  s.D = number(t[7]);
  s.v = number(t[12]);
  s.Ei = number(t[13]);
  s.Eup = number(t[14]);
  s.Elow = number(t[15]);
  s.falling = t[16].compare(QLatin1String("falling"), Qt::CaseInsensitive) == 0;
  s.alike = t[14].compare(t[15], Qt::CaseInsensitive) == 0;
  return s;
}

// What each starting state puts in bulk, how fast each array decays and how
// the two fluxes enter each array's surface condition.
struct StartTable {
  float bulk[4];   // dco, dcr, dco2, dcr2 (times C)
  int decay[4];    // 0 none, 1 kc1, 2 kc2; for dco, dcr, dco2, dcr2
  int sign[8];     // (couple 1, couple 2) for dco, dco2, dcr2, dcr
};

constexpr StartTable kStart[4] = {
    {{1, 0, 0, 0}, {0, 1, 1, 2}, {1, 0, -1, 1, 0, -1, -1, 1}},
    {{0, 1, 1, 0}, {1, 0, 0, 2}, {1, 0, 0, 1, 0, -1, -1, 1}},
    {{0, 1, 1, 0}, {1, 0, 0, 2}, {1, 0, -1, 1, 0, -1, -1, 0}},
    {{0, 0, 0, 1}, {1, 2, 2, 0}, {1, 0, -1, 1, 0, -1, -1, 1}},
};

int startingState(const Series& s) {
  const float E1 = s.c1.E0, E2 = s.c2.E0, Ei = s.Ei;
  if (Ei >= E1 && Ei >= E2) return 0;
  if (E1 >= Ei && Ei >= E2) return s.falling ? 1 : 2;
  return 3;
}

// n F (E - E°) / (R T), dimensionless.
float overpotential(float E, float E0, float nF) {
  const float product = (E - E0) * nF;
  return single(double(product) / double(kR) / double(kT));
}

// ke exp(exponent); a couple with ke = 0 transfers nothing, even where the
// exponential overflows.
float rateConstant(float ke, double exponent) {
  return ke == 0 ? 0.0f : single(double(ke) * std::exp(exponent));
}

// Net oxidation flux of a couple from the concentrations one step from the
// surface, with the surface condition folded in:
//     j = -(co kf - cr kb) / (1 + kf dx/D + kb dx/D).
// Where a rate constant (or a product with it) overflows single precision,
// numerator and denominator are divided by the larger constant, which gives
// the same flux wherever both are finite and its finite limit elsewhere (the
// mass-transport limit -co D/dx far on the reducing side, cr D/dx far on the
// oxidising side).
float surfaceFlux(float co, float cr, float kf, float kb, float x, float ke, float dx, float D) {
  const float a = co * kf;
  const float b = cr * kb;
  const float kfdx = kf * dx;
  const float kbdx = kb * dx;
  const float num = a - b;
  const float j = single(-double(num) / (1.0 + double(kfdx) / D + double(kbdx) / D));
  if (std::isfinite(a) && std::isfinite(b) && std::isfinite(kfdx) && std::isfinite(kbdx) &&
      std::isfinite(j))
    return j;
  if (ke == 0) return 0;
  const double ef = -double(kAlpha) * x;
  const double eb = (1.0 - kAlpha) * double(x);
  const double top = std::max(ef, eb);
  const double rf = std::exp(ef - top);
  const double rb = std::exp(eb - top);
  const double inverse = std::exp(-top) / ke;
  return single(-(co * rf - cr * rb) / (inverse + (rf + rb) * dx / D));
}

// One explicit step of the interior points 1..M-2 of one array, from the
// previous row p to the new row c:
//     c(j) = ((p(j+1) + (p(j-1) - 2 p(j))) lambda + p(j)) - (p(j) k)(float)
// evaluated in double. The previous row is widened to double once, not three
// times per point; a decay of 0 takes nothing away (x - 0 is x), so that
// case skips the product. Both give the formula's results to the bit.
// Wider vectors where the processor has them; the arithmetic is the same
// (no fused multiply-add), so every build gives the same bits. The whole
// sweep runs in the same instruction set as the interior step and the
// library's exponential: mixing the two encodings costs more than the
// arithmetic after a paint has used the wide registers.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define TARVO_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define TARVO_WIDE_VECTORS
#endif

TARVO_WIDE_VECTORS
void stepInterior(const float* p, float* c, int M, double lambda, float k, double* widened) {
  for (int j = 0; j < M; ++j) widened[j] = p[j];
  if (k == 0) {
    for (int j = 1; j <= M - 2; ++j)
      c[j] = single((widened[j + 1] + (widened[j - 1] - 2.0 * widened[j])) * lambda + widened[j]);
    return;
  }
  for (int j = 1; j <= M - 2; ++j) {
    const float lost = p[j] * k;
    c[j] = single(((widened[j + 1] + (widened[j - 1] - 2.0 * widened[j])) * lambda + widened[j]) -
                  double(lost));
  }
}

// Same names and bounds as the shared arrays, reusing the storage when the
// bounds match.
void shape(CyclicResult& r, int N, int M) {
  const std::pair<state::Array1<float>*, const char*> steps[] = {
      {&r.vt, "vt"},     {&r.vv, "vv"},     {&r.vi, "vi"},   {&r.kvf, "kvf"}, {&r.kvb, "kvb"},
      {&r.kvf2, "kvf2"}, {&r.kvb2, "kvb2"}, {&r.jox, "jox"}, {&r.jox2, "jox2"}};
  for (const auto& [a, name] : steps)
    if (a->upper() != N) *a = state::Array1<float>(name, N);
  const std::pair<state::Array2<float>*, const char*> profiles[] = {
      {&r.dco, "dco"}, {&r.dcr, "dcr"}, {&r.dco2, "dco2"}, {&r.dcr2, "dcr2"}};
  for (const auto& [a, name] : profiles)
    if (a->upper(0) != N || a->upper(1) != M) *a = state::Array2<float>(name, N, M);
}

void clearAll(CyclicResult& r) {
  for (state::Array1<float>* a : {&r.vt, &r.vv, &r.vi, &r.kvf, &r.kvb, &r.kvf2, &r.kvb2, &r.jox, &r.jox2})
    a->fill(0);
  for (state::Array2<float>* a : {&r.dco, &r.dcr, &r.dco2, &r.dcr2}) a->fill(0);
}

// A faulty series keeps nothing but its initial potential.
void fail(CyclicResult& r, CyclicFault fault) {
  clearAll(r);
  r.vv(0) = r.Ei;
  r.stepped = false;
  r.fault = fault;
  r.error = QString::fromLatin1(kCyclicError);
}

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

CyclicGrid cyclicGrid(int ires) {
  const int r = std::clamp(ires, 0, 4);
  CyclicGrid g;
  g.N = 200 * r + 200;
  g.M = static_cast<int>(g.N / 10.0);
  return g;
}

TARVO_WIDE_VECTORS
void simulateCyclic(const CyclicInput& in, CyclicResult& r) {
  const Series s = readSeries(in);
  const CyclicGrid grid = cyclicGrid(in.ires);
  const int N = grid.N;
  const int M = grid.M;
  shape(r, N, M);

  // Grid of the sweep.
  const float Ttot = s.v > 0 ? single(2.0 * double(s.Eup - s.Elow) / double(s.v)) : 1.0f;
  const float dt = s.alike ? 0.0f : single(double(Ttot) / N);
  const float dx = single(6.0 * std::sqrt(double(s.D * Ttot)) / (M - 1));
  // No time passes while the limits are alike: no diffusion either (and no
  // 0/0 when the sweep has no length at all).
  const float lambda = dt == 0 ? 0.0f : single(double(s.D * dt) / double(dx) / double(dx));

  r.N = N;
  r.M = M;
  r.dx = finiteOrZero(dx);
  r.dt = finiteOrZero(dt);
  r.Ttot = finiteOrZero(Ttot);
  r.lambda = finiteOrZero(lambda);
  r.state = startingState(s);
  r.C = finiteOrZero(s.C);
  r.Ei = finiteOrZero(s.Ei);
  r.maxx = finiteOrZero(s.Eup);
  r.minx = finiteOrZero(s.Elow);
  r.limitsAlike = s.alike;
  r.reversed = s.reversed;
  r.stepped = false;
  r.fault = CyclicFault::None;
  r.error.clear();

  if (!(s.D > 0)) return fail(r, s.finite ? CyclicFault::DiffusionNotPositive : CyclicFault::OutOfRange);
  if (s.v > 0 && Ttot < 0) return fail(r, CyclicFault::UpperBelowLower);
  // lambda stays near (M-1)²/(36 N) <= 0.28 whatever D, v and the range are;
  // only numbers at the edge of single precision could push it further.
  if (!s.finite || !std::isfinite(Ttot) || !std::isfinite(dt) || !std::isfinite(dx) ||
      !(lambda >= 0 && lambda <= 0.5f))
    return fail(r, CyclicFault::OutOfRange);

  // Starting state: the bulk solution everywhere at step 0, and for good at
  // the far end.
  const StartTable& table = kStart[r.state];
  state::Array2<float>* const arrays[4] = {&r.dco, &r.dcr, &r.dco2, &r.dcr2};
  const int stride = M + 1;
  for (int a = 0; a < 4; ++a) {
    const float bulk = table.bulk[a] * s.C;
    float* c = arrays[a]->data();
    for (int i = 0; i <= N; ++i) {
      c[i * stride + M - 1] = bulk;
      c[i * stride + M] = 0;
    }
    std::fill(c, c + M - 1, bulk);
  }
  r.vt(0) = 0;
  r.vv(0) = s.Ei;
  for (state::Array1<float>* a : {&r.vi, &r.kvf, &r.kvb, &r.kvf2, &r.kvb2, &r.jox, &r.jox2}) (*a)(0) = 0;

  const bool inRange = !(s.Ei > single(double(s.Eup) + kRangeTolerance) ||
                         s.Ei < single(double(s.Elow) - kRangeTolerance));
  if (!inRange) {
    // Not stepped: nothing but the starting state.
    for (state::Array1<float>* a : {&r.vt, &r.vv, &r.vi, &r.kvf, &r.kvb, &r.kvf2, &r.kvb2, &r.jox, &r.jox2})
      std::fill(a->data() + 1, a->data() + N + 1, 0.0f);
    for (state::Array2<float>* a : arrays)
      for (int i = 1; i <= N; ++i) std::fill(a->data() + i * stride, a->data() + i * stride + M - 1, 0.0f);
    return;
  }

  // Potential program: from E_i in the initial direction, turning on the
  // step after a limit is reached or passed; rate constants at each step.
  float* const vt = r.vt.data();
  float* const vv = r.vv.data();
  float* const vi = r.vi.data();
  float* const kvf = r.kvf.data();
  float* const kvb = r.kvb.data();
  float* const kvf2 = r.kvf2.data();
  float* const kvb2 = r.kvb2.data();
  float* const jox = r.jox.data();
  float* const jox2 = r.jox2.data();
  const float span = s.Eup - s.Elow;
  const float nF1 = s.c1.n * kF;
  const float nF2 = s.c2.n * kF;
  int d = s.falling ? -1 : 1;
  for (int i = 1; i <= N; ++i) {
    vt[i] = round5(vt[i - 1] + dt);
    const float previous = vv[i - 1];
    if (s.alike) d = 0;
    else if (previous >= s.Eup) d = -1;
    else if (previous <= s.Elow) d = 1;
    vv[i] = round5(double(previous) + d * 2 * double(span) / N);
    const float x1 = overpotential(vv[i], s.c1.E0, nF1);
    kvb[i] = rateConstant(s.c1.ke, (1.0 - kAlpha) * double(x1));
    kvf[i] = rateConstant(s.c1.ke, double(-kAlpha * x1));
    const float x2 = overpotential(vv[i], s.c2.E0, nF2);
    kvb2[i] = rateConstant(s.c2.ke, (1.0 - kAlpha) * double(x2));
    kvf2[i] = rateConstant(s.c2.ke, double(-kAlpha * x2));
  }

  // Decay over one step, at most 2 - 4 lambda: up to there the explicit step
  // stays bounded (its fastest mode is multiplied by 1 - 4 lambda - k dt,
  // at least -1), past it that mode grows without bound. A decay that fast
  // empties the species within a step or two either way.
  const float kc[3] = {0.0f, s.c1.kc, s.c2.kc};
  const float most = single(2.0 - 4.0 * double(lambda));
  float kdt[4];
  bool growth = false;
  for (int a = 0; a < 4; ++a) {
    kdt[a] = std::min(kc[table.decay[a]] * dt, most);
    growth = growth || kdt[a] < 0;
  }
  const int* sign = table.sign;
  // Both arrays of the shared substance start alike, decay alike and meet
  // the same surface condition in states 0 and 3: they stay equal to the
  // bit, so the second is a copy of the first.
  const bool twins = table.bulk[1] == table.bulk[2] && kdt[1] == kdt[2] && sign[6] == sign[2] &&
                     sign[7] == sign[3];
  const double lam = lambda;
  const float a1 = s.c1.n * kF * s.A;
  const float a2 = s.c2.n * kF * s.A;
  const double dxd = dx;
  const double Dd = s.D;
  float* const dco = r.dco.data();
  float* const dcr = r.dcr.data();
  float* const dco2 = r.dco2.data();
  float* const dcr2 = r.dcr2.data();
  std::vector<double> widened(static_cast<size_t>(M));

  for (int i = 1; i <= N; ++i) {
    const int row = i * stride;
    // Interior: each array's row is contiguous, so the arrays go outside and
    // the distance inside (each array's new row needs only its own old row).
    for (int a = 0; a < 4; ++a) {
      float* const c = arrays[a]->data();
      if (a == 2 && twins)
        std::copy(dcr + row + 1, dcr + row + M - 1, c + row + 1);
      else
        stepInterior(c + row - stride, c + row, M, lam, kdt[a], widened.data());
    }
    const float j1 = s.c1.off ? 0.0f
                              : surfaceFlux(dco[row + 1], dcr[row + 1], kvf[i], kvb[i],
                                            overpotential(vv[i], s.c1.E0, nF1), s.c1.ke, dx, s.D);
    const float j2 = s.c2.off ? 0.0f
                              : surfaceFlux(dco2[row + 1], dcr2[row + 1], kvf2[i], kvb2[i],
                                            overpotential(vv[i], s.c2.E0, nF2), s.c2.ke, dx, s.D);
    jox[i] = j1;
    jox2[i] = j2;
    dco[row] = single(double(dco[row + 1]) + (sign[0] * double(j1) + sign[1] * double(j2)) * dxd / Dd);
    dco2[row] = single(double(dco2[row + 1]) + (sign[2] * double(j1) + sign[3] * double(j2)) * dxd / Dd);
    dcr2[row] = single(double(dcr2[row + 1]) + (sign[4] * double(j1) + sign[5] * double(j2)) * dxd / Dd);
    dcr[row] = single(double(dcr[row + 1]) + (sign[6] * double(j1) + sign[7] * double(j2)) * dxd / Dd);
    vi[i] = ((-a1) * j1 - j2 * a2) * kCurrentFactor;
    // With a decay from 0 to the limit every interior point is a sum of
    // finite neighbours whose weights add up to at most 1 in size, so
    // checking what the surface gives is enough.
    if (!std::isfinite(vi[i]) || !std::isfinite(j1) || !std::isfinite(j2) || !std::isfinite(dco[row]) ||
        !std::isfinite(dco2[row]) || !std::isfinite(dcr2[row]) || !std::isfinite(dcr[row]))
      return fail(r, CyclicFault::OutOfRange);
  }
  if (growth)
    for (state::Array2<float>* a : arrays)
      if (!std::all_of(a->data(), a->data() + a->size(), [](float v) { return std::isfinite(v); }))
        return fail(r, CyclicFault::OutOfRange);
  r.stepped = true;
}

CyclicResult simulateCyclic(const CyclicInput& in) {
  CyclicResult r;
  simulateCyclic(in, r);
  return r;
}

void simulateCyclicAll(const std::vector<CyclicInput>& inputs, std::vector<CyclicResult>& results) {
  const size_t n = inputs.size();
  if (results.size() < n) results.resize(n);
  const size_t threads = std::min<size_t>(n, std::max(1u, std::thread::hardware_concurrency()));
  if (threads <= 1) {
    for (size_t i = 0; i < n; ++i) simulateCyclic(inputs[i], results[i]);
    return;
  }
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (size_t i = next++; i < n; i = next++) {
      try {
        simulateCyclic(inputs[i], results[i]);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace cyclic
