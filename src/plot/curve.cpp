#include "plot/curve.h"

#include <cmath>

#include "platform/graphics.h"

namespace plot {

namespace {

// Points closer than this (in canvas pixels) to the straight line through
// their neighbours add nothing visible; dropping them keeps the stroke count
// low. Curves have 4 to 20 points per unit of the axis, and their straight
// stretches (log-concentration slopes, fractions at 0 or 1, the water
// lines) are long.
constexpr double kTolerance = 0.2;

// Douglas-Peucker on one run: marks the points to keep.
void simplify(const std::vector<double>& xs, const std::vector<double>& ys, size_t first,
              size_t last, std::vector<char>& keep) {
  if (last <= first + 1) return;
  const double ax = xs[first], ay = ys[first];
  const double dx = xs[last] - ax, dy = ys[last] - ay;
  const double len = std::sqrt(dx * dx + dy * dy);
  // Distances scaled by the chord length: |cross| = distance * len.
  double worst = -1;
  size_t index = first;
  for (size_t i = first + 1; i < last; ++i) {
    const double px = xs[i] - ax, py = ys[i] - ay;
    const double dist = len > 0 ? std::fabs(dy * px - dx * py) : std::sqrt(px * px + py * py);
    if (!(dist <= worst)) {  // NaN counts as worst: keep such points
      worst = dist;
      index = i;
    }
  }
  const double limit = len > 0 ? kTolerance * len : kTolerance;
  if (!(worst <= limit)) {
    keep[index] = 1;
    simplify(xs, ys, first, index, keep);
    simplify(xs, ys, index, last, keep);
  }
}

}  // namespace

void Curve::segment(double x1, double y1, double x2, double y2) {
  if (xs_.empty() || xs_.back() != x1 || ys_.back() != y1) {
    if (xs_.size() >= 2) {
      runsX_.push_back(std::move(xs_));
      runsY_.push_back(std::move(ys_));
    }
    xs_.assign({x1});
    ys_.assign({y1});
  }
  xs_.push_back(x2);
  ys_.push_back(y2);
}

void Curve::flush(platform::Graphics& g) {
  if (xs_.size() >= 2) {
    runsX_.push_back(std::move(xs_));
    runsY_.push_back(std::move(ys_));
  }
  xs_.clear();
  ys_.clear();
  if (runsX_.empty()) return;
  g.setDrawingColor(colour_);
  for (size_t r = 0; r < runsX_.size(); ++r) {
    const std::vector<double>& xs = runsX_[r];
    const std::vector<double>& ys = runsY_[r];
    std::vector<char> keep(xs.size(), 0);
    keep.front() = 1;
    keep.back() = 1;
    simplify(xs, ys, 0, xs.size() - 1, keep);
    std::vector<double> kx, ky;
    for (size_t i = 0; i < xs.size(); ++i)
      if (keep[i]) {
        kx.push_back(xs[i]);
        ky.push_back(ys[i]);
      }
    g.drawPolyline(kx, ky);
  }
  runsX_.clear();
  runsY_.clear();
}

}  // namespace plot
