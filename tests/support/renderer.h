#pragma once
// The renderer tests' fixture: a 1000 x 750 screen canvas, a renderer's
// drawing recorded on it, and the recording read back (the curves of one
// colour, whether a curve passes a point, texts, counts).

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics.h"
#include "plot/metrics.h"
#include "state/module1.h"
#include "support/fixture.h"

namespace testing_support {

class RendererTest : public TarvoTest {
 public:
  using DrawOp = platform::DrawOp;
  using DrawKind = platform::DrawKind;
  using Color = platform::Color;
  using Renderer = void (*)(platform::Graphics&);

  // What render draws on a fresh recording canvas of the current size.
  static std::vector<DrawOp> record(Renderer render) {
    platform::Graphics g(Module1::canvaswidth, Module1::canvasheight);
    g.startRecording();
    render(g);
    return g.ops();
  }
  // The same for plot type `type`.
  static std::vector<DrawOp> record(Renderer render, int type) {
    Module1::itype = type;
    return record(render);
  }

  static std::vector<DrawOp> ofKind(const std::vector<DrawOp>& ops, DrawKind kind) {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
      if (o.kind == kind) out.push_back(o);
    return out;
  }
  static int count(const std::vector<DrawOp>& ops, DrawKind kind) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [kind](const DrawOp& o) { return o.kind == kind; }));
  }
  // Coordinates that were not finite when they reached the canvas.
  static int nonFinite(const std::vector<DrawOp>& ops) { return count(ops, DrawKind::NonFinite); }
  static bool hasText(const std::vector<DrawOp>& ops, const QString& text) {
    return std::any_of(ops.begin(), ops.end(),
                       [&](const DrawOp& o) { return o.kind == DrawKind::Text && o.text == text; });
  }

  // Curve lines of colour c: drawn with the full pen (the frame's is half of
  // it).
  static std::vector<DrawOp> curveLines(const std::vector<DrawOp>& ops, Color c) {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops)
      if (o.kind == DrawKind::Line && o.color == c && o.pen > 0.75 * Module1::linethickness) out.push_back(o);
    return out;
  }
  // Does a curve line of colour c pass within tol pixels of (x, y)?
  static bool passes(const std::vector<DrawOp>& ops, Color c, double x, double y, double tol = 1.0) {
    for (const DrawOp& op : curveLines(ops, c)) {
      const double dx = op.x2 - op.x1, dy = op.y2 - op.y1;
      const double len2 = dx * dx + dy * dy;
      const double t = len2 == 0 ? 0 : std::clamp(((x - op.x1) * dx + (y - op.y1) * dy) / len2, 0.0, 1.0);
      if (std::hypot(op.x1 + t * dx - x, op.y1 + t * dy - y) < tol) return true;
    }
    return false;
  }

 protected:
  void SetUp() override {
    TarvoTest::SetUp();
    plot::setCanvasMetrics(1000, 750);
  }
  // A fresh start for the next case of a table: everything put back, then
  // this fixture's set-up again.
  void restart() {
    TarvoTest::TearDown();
    SetUp();
  }
};

}  // namespace testing_support
