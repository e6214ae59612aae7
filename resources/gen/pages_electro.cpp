#include <QPainter>
#include <QStringList>

#include "chemistry.h"
#include "layout.h"
#include "pages.h"

namespace gen {

namespace {


// One simulated voltammogram serves both voltammetry pages; the profiles are
// kept at the cathodic peak, the switch, the anodic peak and the end.
const chem::Voltammogram& voltammogram() {
  static const chem::Voltammogram cv = chem::simulateCV({3.29, 6.0, 9.29}, 600);
  return cv;
}

}  // namespace

void pageDelta(QPainter& p) {
  double y = pageFrame(p, "Metal ligand fractions");
  y = paragraph(p, 40, y, kColW,
                "A metal ion M binds a ligand L step by step, ML, ML_{2}, \u2026 ML_{n}, "
                "with stepwise constants {K_{1} \u2026 K_{n}} and overall constants "
                "{\u03b2_{i} = K_{1}K_{2}\u2026K_{i}}. \u03b4_{i} is the fraction of the metal "
                "present as ML_{i}; \u03b4_{0} is the free metal.",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 92));
  draw(p, 50, y + 48,
       "\u03b4_{i} = \\frac{\u03b2_{i} [L]^{i}}{1 + \u03a3_{j=1}^{n} \u03b2_{j} [L]^{j}}", math());
  draw(p, 330, y + 48, "pL = \u2212log [L]", math());
  y += 104;
  y = paragraph(p, 40, y, kColW,
                "The fractions depend only on the free ligand concentration [L]. "
                "\u03b4_{i\u22121} and \u03b4_{i} cross exactly where {pL = log K_{i}}, "
                "since \u03b4_{i}/\u03b4_{i\u22121} = K_{i}[L].",
                body());
  const std::vector<double>& logK = chem::kCopperAmmineLogK;
  QStringList logKText;
  for (double k : logK) logKText << num(k, 2);
  y = paragraph(p, 40, y, kColW,
                "Sketch: Cu^{2+} with NH_{3} ({log K " + logKText.join(", ") +
                    "}). The steps lie close together, so the complexes overlap strongly: "
                    "CuL and CuL_{2} never hold more than about half of the copper.",
                body());

  Plot pl;
  pl.box = QRectF(610, 150, 350, 380);
  pl.xmin = 0;
  pl.xmax = 7;
  pl.ymin = 0;
  pl.ymax = 1;
  pl.frame(p, 1, 0, 0.2, 1, "pL = \u2212log [NH_{3}]", "\u03b4");
  const QColor colours[] = {kGreen, kBlue, kRed, kPurple, kOrange};
  for (int i = 0; i < 5; ++i)
    pl.curve(p, [&, i](double x) { return chem::deltas(std::pow(10, -x), logK)[i]; },
             colours[i], 3);
  // Each complex is labelled at its maximum; the end members at the edges.
  for (int i = 1; i < 4; ++i) {
    double best = 0, at = 0;
    for (double x = 0; x <= 7; x += 0.01) {
      const double d = chem::deltas(std::pow(10, -x), logK)[i];
      if (d > best) {
        best = d;
        at = x;
      }
    }
    const QString name = i == 1 ? "CuL" : QStringLiteral("CuL_{%1}").arg(i);
    const double lift = i == 1 ? 0.09 : 0.03;
    pl.label(p, at + (i == 1 ? 0.05 : i == 2 ? -0.05 : 0), best + lift, name, colours[i], 0.5, 0,
             true);
  }
  pl.label(p, 6.9, 0.9, "Cu^{2+}", colours[0], 1, 0, true);
  pl.label(p, 0.1, 0.9, "CuL_{4}", colours[4], 0, 0, true);
  draw(p, 610, 620, "L = NH_{3}; charges left out", note());
}

void pageRedox(QPainter& p) {
  double y = pageFrame(p, "Redox fractions");
  y = paragraph(p, 40, y, kColW,
                "For a couple {Ox + n e^{\u2212} \u21cc Red} the Nernst equation at 25 \u00b0C "
                "relates the potential to the ratio of the two forms:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 200));
  draw(p, 50, y + 42,
       "E = E\u00b0 + \\frac{0.05916}{n} log \\frac{[Ox]}{[Red]}", math());
  draw(p, 50, y + 122, "f_{Ox} = \\frac{1}{1 + 10^{\u2212n(E \u2212 E\u00b0)/0.05916}}", math());
  draw(p, 50, y + 180, "f_{Red} = 1 \u2212 f_{Ox}", math());
  y += 212;
  y = paragraph(p, 40, y, kColW,
                "Every 0.05916/n V changes [Ox]/[Red] tenfold. The two fractions cross at "
                "{E = E\u00b0} {(f = 0.5)}; going from 10 % to 90 % Ox takes 0.113/n V, so a "
                "two-electron couple switches twice as sharply.",
                body());
  y = paragraph(p, 40, y, kColW,
                "0.05916 V is 2.303 RT/F at 298.15 K.", body());
  y = paragraph(p, 40, y, kColW,
                "Sketch: Fe^{3+}/Fe^{2+} "
                "({E\u00b0 = 0.771 V}, n = 1) and Sn^{4+}/Sn^{2+} ({E\u00b0 \u2248 0.15 V}, "
                "n = 2); solid Ox, dashed Red.",
                body());

  Plot pl;
  pl.box = QRectF(610, 150, 350, 330);
  pl.xmin = -0.2;
  pl.xmax = 1.2;
  pl.ymin = 0;
  pl.ymax = 1;
  pl.frame(p, 0.2, 1, 0.2, 1, "E, V", "fraction");
  struct Couple {
    double e0;
    int n;
    QColor colour;
  };
  const Couple couples[] = {{0.771, 1, kBlue}, {0.15, 2, kRed}};
  for (const Couple& c : couples) {
    auto fox = [&](double E) { return 1 / (1 + std::pow(10, -c.n * (E - c.e0) / chem::kNernst)); };
    pl.curve(p, fox, c.colour, 3);
    pl.curve(p, [&](double E) { return 1 - fox(E); }, c.colour, 3, NAN, NAN, Qt::DashLine);
    pl.dot(p, c.e0, 0.5, c.colour, 4.5);
  }
  pl.label(p, 0.64, 0.9, "Fe^{2+}", kBlue, 1, 0, true);
  pl.label(p, 0.9, 0.9, "Fe^{3+}", kBlue, 0, 0, true);
  pl.label(p, 0.07, 0.75, "Sn^{2+}", kRed, 1, 0, true);
  pl.label(p, 0.23, 0.75, "Sn^{4+}", kRed, 0, 0, true);
}

void pageEHpH(QPainter& p) {
  double y = pageFrame(p, "E vs pH");
  y = paragraph(p, 40, y, kColW,
                "A Pourbaix diagram shows which species predominates at each potential and "
                "pH. Each line marks where two neighbouring species are equal; dissolved "
                "species are taken at a chosen concentration.",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 104));
  draw(p, 50, y + 24, "a Ox + m H^{+} + n e^{\u2212} \u21cc b Red:", small(kInk, 18));
  draw(p, 50, y + 72,
       "E = E\u00b0 \u2212 \\frac{0.05916 m}{n} pH + \\frac{0.05916}{n} log "
       "\\frac{[Ox]^{a}}{[Red]^{b}}",
       math(19));
  y += 116;
  y = paragraph(p, 40, y, kColW,
                "A line is horizontal when no H^{+} takes part, vertical when no electrons do "
                "(acid-base or precipitation), and falls by 0.05916 m/n V per pH unit when "
                "both do. Water is stable between its two lines (gases at 1 bar):",
                body());
  draw(p, 50, y + 22, "O_{2}/H_{2}O:", body());
  draw(p, 200, y + 22, "E = 1.229 \u2212 0.05916 pH", math(21));
  draw(p, 50, y + 56, "H^{+}/H_{2}:", body());
  draw(p, 200, y + 56, "E = \u22120.05916 pH", math(21));
  y += 78;

  // Iron at 1e-6 M dissolved: Fe3+/Fe2+ 0.771 V, Fe2+/Fe -0.447 V, and the
  // hydroxides from Ksp of about 10^-38.8 (Fe(OH)3) and 10^-15.1 (Fe(OH)2).
  const double logFe = -6, s = chem::kNernst;
  const double logKs3 = -38.8 + 42, logKs2 = -15.1 + 28;  // [Fe]/[H+]^z of each hydroxide
  const double pH1 = (logKs3 - logFe) / 3, pH2 = (logKs2 - logFe) / 2;
  auto fe3fe2 = [&](double pH) { return 0.771 + s * (logKs3 - 3 * pH - logFe); };
  const double eFe = -0.447 + s / 2 * logFe;
  const double e2 = fe3fe2(pH2);
  Plot pl;
  pl.box = QRectF(610, 150, 350, 380);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = -1.0;
  pl.ymax = 1.4;
  pl.frame(p, 2, 0, 0.4, 1, "pH", "E, V");
  pl.line(p, 0, 1.229, 14, 1.229 - 14 * s, kBlue, 2, Qt::DashLine);
  pl.line(p, 0, 0, 14, -14 * s, kBlue, 2, Qt::DashLine);
  const double w = 2.6;
  pl.line(p, 0, 0.771, pH1, 0.771, kInk, w, Qt::SolidLine);
  pl.line(p, pH1, 0.771, pH1, 1.4, kInk, w, Qt::SolidLine);
  pl.line(p, pH1, 0.771, pH2, e2, kInk, w, Qt::SolidLine);
  pl.line(p, pH2, e2, 14, e2 - s * (14 - pH2), kInk, w, Qt::SolidLine);
  pl.line(p, pH2, e2, pH2, eFe, kInk, w, Qt::SolidLine);
  pl.line(p, 0, eFe, pH2, eFe, kInk, w, Qt::SolidLine);
  pl.line(p, pH2, eFe, 14, eFe - s * (14 - pH2), kInk, w, Qt::SolidLine);
  pl.label(p, 1.5, 1.05, "Fe^{3+}", kInk, 0.5, 0, true);
  pl.label(p, 3.5, 0.1, "Fe^{2+}", kInk, 0.5, 0, true);
  pl.label(p, 10.5, 0.1, "Fe(OH)_{3}(s)", kInk, 0.5, 0, true);
  pl.label(p, 11.9, -0.7, "Fe(OH)_{2}(s)", kInk, 0.5, 15, true);
  pl.label(p, 5, -0.88, "Fe(s)", kInk, 0.5, 0, true);
  pl.label(p, 7.5, 0.87, "O_{2}/H_{2}O", kBlue, 0, 15);
  pl.label(p, 4.4, -0.5, "H^{+}/H_{2}", kBlue, 0, 15);

  y = std::max(y, 610.0);
  paragraph(p, 40, y, 920,
            "Sketch: iron with 10^{\u22126} M dissolved iron, from E\u00b0 = 0.771 V "
            "(Fe^{3+}/Fe^{2+}) and \u22120.447 V (Fe^{2+}/Fe) and approximate solubility "
            "products of the hydroxides. Iron metal lies below the water line: it can be "
            "oxidized by water.",
            note());
}

void pageCyclic(QPainter& p) {
  double y = pageFrame(p, "Cyclic voltammetry");
  y = paragraph(p, 40, y, kColW,
                "The potential is swept at a constant rate v to a switching potential and "
                "back (a triangle wave) while the current is recorded.",
                body());
  y = paragraph(p, 40, y, kColW,
                "For a reversible couple {Ox + n e^{\u2212} \u21cc Red} the peak current at "
                "25 \u00b0C is given by the Randles\u2013Sevcik equation:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 84));
  draw(p, 50, y + 34,
       "i_{p} = 2.69\u00d710^{5} n^{3/2} A D^{1/2} C v^{1/2}", math());
  draw(p, 50, y + 66, "i_{p} in A, A in cm^{2}, D in cm^{2}/s, C in mol/cm^{3}, v in V/s",
       small(kGrey, 18));
  y += 96;
  y = paragraph(p, 40, y, kColW,
                "The peaks grow with \u221av and lie about "
                "59/n mV apart (57 to 59 mV for n = 1, depending on how far past the peak the "
                "sweep turns); their midpoint is the formal potential:",
                body());
  draw(p, 50, y + 26, "\u0394E_{p} = E_{pa} \u2212 E_{pc} \u2248 \\frac{59}{n} mV", math(21));
  draw(p, 50, y + 84, "E_{1/2} = \\frac{E_{pa} + E_{pc}}{2} \u2248 E\u00b0\u2032", math(21));
  y += 116;
  y = paragraph(p, 40, y, kColW,
                "Slow electron transfer (small k\u00b0) moves the peaks apart; a reaction "
                "that removes the product shrinks the return peak.",
                body());

  const chem::Voltammogram& cv = voltammogram();
  Plot tp;
  tp.box = QRectF(640, 140, 320, 130);
  tp.xmin = 0;
  tp.xmax = 12;
  tp.ymin = -0.3;
  tp.ymax = 0.3;
  tp.labelSize = 15;
  tp.frame(p, 2, 0, 0.3, 1, "t, s", "E \u2212 E\u00b0\u2032, V");
  std::vector<QPointF> et;
  et.emplace_back(0, 0.3);
  for (size_t k = 0; k < cv.t.size(); k += 20) et.emplace_back(cv.t[k], cv.E[k]);
  et.emplace_back(cv.t.back(), cv.E.back());
  tp.polyline(p, et, kInk, 2.5);
  tp.arrow(p, 3.2, 0.3 - 0.1 * 3.2, 1, -0.1, kInk);
  tp.arrow(p, 9.2, -0.3 + 0.1 * 3.2, 1, 0.1, kInk);

  // Oxidation current up and potential growing to the right, as the program
  // draws it by default.
  Plot vp;
  vp.box = QRectF(640, 360, 320, 250);
  vp.xmin = -0.3;
  vp.xmax = 0.3;
  vp.ymin = -1.2;
  vp.ymax = 1.0;
  vp.labelSize = 15;
  vp.frame(p, 0.1, 1, 0.4, 1, "E \u2212 E\u00b0\u2032, V", "oxidation current, i/i_{p}");
  std::vector<QPointF> iv;
  size_t kc = 0, ka = 0;
  for (size_t k = 0; k < cv.i.size(); ++k) {
    iv.emplace_back(cv.E[k], -cv.i[k] / cv.peakCurrent);
    if (cv.i[k] > cv.i[kc]) kc = k;
    if (cv.i[k] < cv.i[ka]) ka = k;
  }
  vp.polyline(p, iv, kBlue, 2.5);
  const double epc = cv.E[kc], epa = cv.E[ka];
  vp.line(p, epc, -1.2, epc, 1.0, kGrey, 1.2, Qt::DotLine);
  vp.line(p, epa, -1.2, epa, 1.0, kGrey, 1.2, Qt::DotLine);
  vp.line(p, epc, 0.9, epa, 0.9, kInk, 1.2, Qt::SolidLine);
  vp.arrow(p, epc, 0.9, -1, 0, kInk, 8);
  vp.arrow(p, epa, 0.9, 1, 0, kInk, 8);
  vp.label(p, epc - 0.012, 0.84, "\u0394E_{p}", kInk, 1, 15, true);
  vp.label(p, epc + 0.012, -1.1, "E_{pc}", kBlue, 0, 15, true);
  vp.label(p, epa + 0.012, 0.7, "E_{pa}", kBlue, 0, 15, true);
  // Direction of the sweep on both branches.
  auto at = [&](double e, bool forward) {
    size_t best = 0;
    for (size_t k = 0; k < cv.E.size(); ++k) {
      const bool fw = cv.t[k] <= 6.0;
      if (fw == forward && std::abs(cv.E[k] - e) < std::abs(cv.E[best] - e)) best = k;
    }
    return -cv.i[best] / cv.peakCurrent;
  };
  vp.arrow(p, 0.17, at(0.17, true), -1, 0, kBlue);
  vp.arrow(p, -0.17, at(-0.17, false), 1, 0, kBlue);
  vp.label(p, 0.29, -0.2, "start", kGrey, 1, 15);
  draw(p, 640, 690, "Simulated, n = 1, reversible.", note());
}

void pageCyclic2(QPainter& p) {
  double y = pageFrame(p, "Cyclic voltammetry (continued)");
  y = paragraph(p, 40, y, kColW,
                "Near the electrode the concentrations change by diffusion (Fick's second "
                "law). The program solves it by explicit finite differences, with distance "
                "steps \u0394x and time steps \u0394t:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 150));
  draw(p, 50, y + 44, "\\frac{\u2202C}{\u2202t} = D \\frac{\u2202^{2}C}{\u2202x^{2}}", math());
  draw(p, 50, y + 100,
       "C_{j} \u2190 C_{j} + \u03bb (C_{j+1} \u2212 2C_{j} + C_{j\u22121})", math(21));
  draw(p, 50, y + 134, "\u03bb = D\u0394t/\u0394x^{2} < 0.5 (for stability)", math(21));
  y += 160;
  y = paragraph(p, 40, y, kColW,
                "At the surface Butler\u2013Volmer kinetics (\u03b1 = 0.5 in the program) give "
                "the rate of electron transfer and the current:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 126));
  draw(p, 50, y + 30,
       "k_{f} = k\u00b0 exp(\u2212\u03b1nF(E \u2212 E\u00b0)/RT)", math(21));
  draw(p, 50, y + 68,
       "k_{b} = k\u00b0 exp((1 \u2212 \u03b1)nF(E \u2212 E\u00b0)/RT)", math(21));
  draw(p, 50, y + 106, "i = nFA (k_{f} C_{Ox}(0) \u2212 k_{b} C_{Red}(0))", math(21));
  y += 136;
  y = paragraph(p, 40, y, kColW,
                "A large k\u00b0 (above about 0.3 cm/s for {D = 10^{\u22125} cm^{2}/s} and "
                "{v = 0.1 V/s}) behaves reversibly; a small one separates the peaks.",
                body());

  const chem::Voltammogram& cv = voltammogram();
  Plot pl;
  pl.box = QRectF(620, 150, 340, 330);
  pl.xmin = 0;
  pl.xmax = 250;
  pl.ymin = 0;
  pl.ymax = 1.05;
  pl.frame(p, 50, 0, 0.2, 1, "distance from the electrode, \u00b5m", "C/C_{bulk}");
  const QColor shades[] = {QColor(0, 0, 255), QColor(128, 0, 128), QColor(0, 128, 0)};
  const char* names[] = {"at E_{pc}", "at the switch", "at E_{pa}"};
  for (size_t k = 0; k < cv.ox.size() && k < 3; ++k) {
    std::vector<QPointF> ox, red;
    for (size_t j = 0; j < cv.ox[k].size(); ++j) {
      ox.emplace_back(j * cv.dx * 1e4, cv.ox[k][j]);
      red.emplace_back(j * cv.dx * 1e4, cv.red[k][j]);
    }
    pl.polyline(p, ox, shades[k], 3);
    if (k == 1) pl.polyline(p, red, kRed, 2.5, Qt::DashLine);
  }
  pl.label(p, 45, 0.8, names[0], shades[0], 0, 15, true);
  pl.label(p, 60, 0.12, names[1], shades[1], 0, 15, true);
  pl.label(p, 150, 0.62, names[2], shades[2], 0, 15, true);
  pl.label(p, 245, 0.2, "Red at the switch", kRed, 1, 15, true);
  paragraph(p, 620, 545, 340,
            "Ox (solid) during the simulated sweep of the previous page; Red (dashed) forms "
            "where Ox is used up.",
            note());
}

void pageFrost(QPainter& p) {
  double y = pageFrame(p, "Frost diagram");
  y = paragraph(p, 40, y, kColW,
                "A Frost diagram plots nE\u00b0, the volt-equivalent of each oxidation state N "
                "of an element, against N: {nE\u00b0 = N E\u00b0} of the couple X(N)/X(0), and "
                "the element itself is at 0.",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 90));
  draw(p, 50, y + 50,
       "slope = \\frac{n_{2}E\u00b0_{2} \u2212 n_{1}E\u00b0_{1}}{N_{2} \u2212 N_{1}} = "
       "E\u00b0 of the couple",
       math(21));
  y += 100;
  y = paragraph(p, 40, y, kColW,
                "nE\u00b0 is the free energy of the species relative to the element "
                "(\u0394G\u00b0/F), so the lowest point is the most stable state, and a steep "
                "rise to the right marks a strong oxidant.",
                body());
  y = paragraph(p, 40, y, kColW,
                "A species above the line joining its neighbours (a convex point) tends to "
                "disproportionate into them.",
                body());

  struct Pt {
    int N;
    double nE;
    const char* name;
  };
  // Manganese at pH 0 from the usual Latimer potentials: MnO4-/MnO4 2- 0.56 V,
  // MnO4 2-/MnO2 2.26 V, MnO2/Mn3+ 0.95 V, Mn3+/Mn2+ 1.51 V, Mn2+/Mn -1.18 V.
  std::vector<Pt> pts{{0, 0, "Mn"}, {2, 0, "Mn^{2+}"}, {3, 0, "Mn^{3+}"},
                      {4, 0, "MnO_{2}"}, {6, 0, "MnO_{4}^{2\u2212}"}, {7, 0, "MnO_{4}^{\u2212}"}};
  pts[1].nE = 2 * -1.18;
  pts[2].nE = pts[1].nE + 1.51;
  pts[3].nE = pts[2].nE + 0.95;
  pts[4].nE = pts[3].nE + 2 * 2.26;
  pts[5].nE = pts[4].nE + 0.56;
  Plot pl;
  pl.box = QRectF(610, 150, 350, 360);
  pl.xmin = 0;
  pl.xmax = 7;
  pl.ymin = -3;
  pl.ymax = 6;
  pl.frame(p, 1, 0, 1, 0, "oxidation state N", "nE\u00b0, V");
  pl.line(p, 2, pts[1].nE, 4, pts[3].nE, kRed, 1.6, Qt::DashLine);
  pl.line(p, 4, pts[3].nE, 7, pts[5].nE, kRed, 1.6, Qt::DashLine);
  std::vector<QPointF> line;
  for (const Pt& q : pts) line.emplace_back(q.N, q.nE);
  pl.polyline(p, line, kBlue, 2.6);
  for (const Pt& q : pts) pl.dot(p, q.N, q.nE, kBlue, 5.5);
  pl.label(p, 0.2, 0.35, pts[0].name, kInk, 0, 0, true);
  pl.label(p, 2.2, pts[1].nE - 0.2, pts[1].name, kInk, 0, 0, true);
  pl.label(p, 2.85, pts[2].nE + 0.4, pts[2].name, kInk, 1, 0, true);
  pl.label(p, 4.15, pts[3].nE - 0.55, pts[3].name, kInk, 0, 0, true);
  pl.label(p, 5.85, pts[4].nE + 0.15, pts[4].name, kInk, 1, 0, true);
  pl.label(p, 6.85, pts[5].nE + 0.35, pts[5].name, kInk, 1, 0, true);

  y = std::max(y, 592.0);
  paragraph(p, 40, y, 920,
            "Sketch: manganese in acid (pH 0), approximate, from E\u00b0 in V: Mn^{2+}/Mn "
            "\u22121.18, Mn^{3+}/Mn^{2+} 1.51, MnO_{2}/Mn^{3+} 0.95, "
            "MnO_{4}^{2\u2212}/MnO_{2} 2.26, MnO_{4}^{\u2212}/MnO_{4}^{2\u2212} 0.56. "
            "Mn^{3+} and MnO_{4}^{2\u2212} lie above the dashed lines and disproportionate "
            "in acid; Mn^{2+} is the most stable.",
            note());
}

}  // namespace gen
