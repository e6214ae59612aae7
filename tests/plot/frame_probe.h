#pragma once
// Reading a recorded frame back: the texts, ticks and lines that the frame
// routines drew, and the debug trace they wrote.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "platform/numtext.h"
#include "plot/frame.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "support/fixture.h"
#include "support/renderer.h"
#include "support/trace.h"

namespace frame_probe {

using platform::DrawKind;
using platform::DrawOp;

// The recording read back by kind, as the renderer tests read it.
using Recorded = testing_support::RendererTest;

// Plain texts that end at x (within half a pixel), top to bottom.
inline QStringList textsEndingAt(const std::vector<DrawOp>& ops, double x) {
  std::vector<DrawOp> hits;
  for (const DrawOp& o : Recorded::ofKind(ops, DrawKind::Text))
    if (std::fabs(o.x2 - x) < 0.5) hits.push_back(o);
  std::stable_sort(hits.begin(), hits.end(), [](const DrawOp& a, const DrawOp& b) { return a.y1 < b.y1; });
  QStringList out;
  for (const DrawOp& o : hits) out << o.text;
  return out;
}

// Plain texts with their baseline at y, left to right.
inline QStringList textsOnBaseline(const std::vector<DrawOp>& ops, double y) {
  std::vector<DrawOp> hits;
  for (const DrawOp& o : Recorded::ofKind(ops, DrawKind::Text))
    if (std::fabs(o.y1 - y) < 0.5) hits.push_back(o);
  std::stable_sort(hits.begin(), hits.end(), [](const DrawOp& a, const DrawOp& b) { return a.x1 < b.x1; });
  QStringList out;
  for (const DrawOp& o : hits) out << o.text;
  return out;
}

// A formula line as read: every text within a quarter line of baseline y
// (lowered and raised characters included), joined left to right.
// Only texts starting at or right of xmin count.
inline std::vector<DrawOp> formulaOps(const std::vector<DrawOp>& ops, double y, double th,
                                      double xmin = -1e9) {
  std::vector<DrawOp> hits;
  for (const DrawOp& o : Recorded::ofKind(ops, DrawKind::Text))
    if (std::fabs(o.y1 - y) <= th / 4 + 0.5 && o.x1 >= xmin - 0.01) hits.push_back(o);
  std::stable_sort(hits.begin(), hits.end(), [](const DrawOp& a, const DrawOp& b) { return a.x1 < b.x1; });
  return hits;
}
inline QString formulaLine(const std::vector<DrawOp>& ops, double y, double th, double xmin = -1e9) {
  std::vector<DrawOp> hits = formulaOps(ops, y, th, xmin);
  std::stable_sort(hits.begin(), hits.end(), [](const DrawOp& a, const DrawOp& b) { return a.x1 < b.x1; });
  QString out;
  for (const DrawOp& o : hits) out += o.text;
  return out;
}

// Horizontal ticks starting at x0 and running to x0 + dx (dx signed).
inline std::vector<double> horizontalTicks(const std::vector<DrawOp>& ops, double x0, double dx) {
  std::vector<double> ys;
  for (const DrawOp& o : Recorded::ofKind(ops, DrawKind::Line))
    if (std::fabs(o.x1 - x0) < 0.01 && std::fabs(o.x2 - (x0 + dx)) < 0.01 && o.y1 == o.y2)
      ys.push_back(o.y1);
  return ys;
}

// Vertical ticks starting at y0 and running to y0 + dy (dy signed).
inline std::vector<double> verticalTicks(const std::vector<DrawOp>& ops, double y0, double dy) {
  std::vector<double> xs;
  for (const DrawOp& o : Recorded::ofKind(ops, DrawKind::Line))
    if (std::fabs(o.y1 - y0) < 0.01 && std::fabs(o.y2 - (y0 + dy)) < 0.01 && o.x1 == o.x2)
      xs.push_back(o.x1);
  return xs;
}

using testing_support::TraceCapture;

// Every frame test starts on the renderer tests' 1000 x 750 screen canvas
// at the plot's font size, recording what is drawn.
class FrameTest : public testing_support::RendererTest {
 protected:
  // A fresh recording context at the current canvas size and font size.
  platform::Graphics& canvas() {
    g_ = std::make_unique<platform::Graphics>(Module1::canvaswidth, Module1::canvasheight);
    g_->startRecording();
    g_->setFontSize(Module1::textfontsize);
    return *g_;
  }
  const std::vector<DrawOp>& ops() const { return g_->ops(); }
  // Length of the axis ticks.
  int tick() const { return static_cast<int>(5 * Module1::pf); }
  const platform::Graphics& current() const { return *g_; }
  platform::Graphics& drawing() { return *g_; }
  // Text height and width in the plot's font.
  double th() const { return at(Module1::textfontsize).textHeight(); }
  double tw(const QString& s, double size = 0) const {
    return at(size > 0 ? size : Module1::textfontsize).textWidth(s);
  }

 private:
  static platform::Graphics& at(double size) {
    static platform::Graphics probe(10, 10);
    probe.setFontSize(size);
    return probe;
  }
  std::unique_ptr<platform::Graphics> g_;
};

}  // namespace frame_probe
