#include <QPainter>

#include "chemistry.h"
#include "layout.h"
#include "pages.h"

namespace gen {

namespace {


double pow10(double x) { return std::pow(10.0, x); }

// pH at which a charge balance q(pH), positive on the acid side, changes sign.
double rootpH(const std::function<double(double)>& q) { return chem::bisect(q, 0, 14); }

// Log concentration curves of an acid with the given pKa values.
void logCurves(QPainter& p, const Plot& pl, double C, const std::vector<double>& pk,
               const std::vector<QColor>& colours) {
  pl.curve(p, [](double x) { return -x; }, kGrey, 1.8, NAN, NAN, Qt::DashLine);
  pl.curve(p, [](double x) { return x - 14; }, kGrey, 1.8, NAN, NAN, Qt::DotLine);
  for (size_t j = 0; j <= pk.size(); ++j)
    pl.curve(p, [&, j](double x) { return std::log10(C * chem::alphas(pow10(-x), pk)[j]); },
             colours[j], 3);
}

}  // namespace

void pageLogC(QPainter& p) {
  double y = pageFrame(p, "Log concentration");
  y = paragraph(p, 40, y, kColW,
                "A log C diagram shows the logarithm of every species' concentration against "
                "pH. The example is a weak acid HA ({acetic acid, pK_{a} = 4.76}) at "
                "{C = 0.1 M}.",
                body());
  panel(p, QRectF(30, y, kColW + 20, 190));
  const TextStyle m = math();
  draw(p, 50, y + 38, "C = [HA] + [A^{\u2212}]", m);
  draw(p, 490, y + 38, "mass balance", small(), 1);
  draw(p, 50, y + 104, "[HA] = \\frac{C [H^{+}]}{[H^{+}] + K_{a}}", m);
  draw(p, 295, y + 104, "[A^{\u2212}] = \\frac{C K_{a}}{[H^{+}] + K_{a}}", m);
  draw(p, 50, y + 168, "log [H^{+}] = \u2212pH\\quad log [OH^{\u2212}] = pH \u2212 14.00", m);
  y += 208;
  y = paragraph(p, 40, y, kColW,
                "Below pK_{a} log [HA] \u2248 log C and log [A^{\u2212}] rises with slope +1; "
                "above pK_{a} log [A^{\u2212}] \u2248 log C and log [HA] falls with slope "
                "\u22121. The two curves cross 0.30 below the system point "
                "{(pH = pK_{a}, log C)}.",
                body());

  Plot pl;
  pl.box = QRectF(600, 140, 360, 390);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = -14;
  pl.ymax = 0;
  pl.frame(p, 2, 0, 2, 0, "pH", "log C");
  const double C = 0.1;
  const std::vector<double> pk{4.76};
  logCurves(p, pl, C, pk, {kGreen, kBlue});
  const double pH = rootpH([&](double x) {
    const double h = pow10(-x);
    return h - chem::kKw / h - C * chem::alphas(h, pk)[1];
  });
  pl.line(p, 4.76, -1, 4.76, -14, kGrey, 1.2, Qt::DotLine);
  pl.dot(p, 4.76, -1, kInk);
  pl.label(p, 5.0, -0.6, "system point", kInk);
  pl.dot(p, pH, -pH, kRed);
  pl.label(p, pH + 0.35, -pH - 0.75, "pH " + num(pH, 2), kRed, 0, 0, true);
  pl.label(p, 2.0, -0.6, "HA", kGreen);
  pl.label(p, 11.2, -0.6, "A^{\u2212}", kBlue);
  pl.label(p, 9.9, -9.4, "H^{+}", kGrey);
  pl.label(p, 3.3, -12.2, "OH^{\u2212}", kGrey);
  pl.label(p, 4.76, -13.5, " pK_{a}", kInk);

  y = std::max(y, 612.0);
  paragraph(p, 40, y, 920,
            "Where two lines cross, the two species are equal. For the pure acid the proton "
            "condition [H^{+}] = [A^{\u2212}] + [OH^{\u2212}] holds where the H^{+} line "
            "meets the A^{\u2212} curve ([OH^{\u2212}] is negligible there): {pH " +
                num(pH, 2) + "}.",
            body());
}

void pageAlpha(QPainter& p) {
  double y = pageFrame(p, "Acid alpha fractions");
  y = paragraph(p, 40, y, kColW,
                "\u03b1_{j} is the fraction of an acid H_{n}A that has lost j protons; "
                "\u03b1_{0} is the fully protonated acid. The fractions depend only on "
                "[H^{+}] and the constants {K_{1} \u2026 K_{n}}, not on the concentration.",
                body());
  y = paragraph(p, 40, y, kColW,
                "Neighbouring fractions \u03b1_{j\u22121} and \u03b1_{j} cross exactly where "
                "{pH = pK_{j}}, because \u03b1_{j}/\u03b1_{j\u22121} = K_{j}/[H^{+}]. The "
                "crossing lies near \u03b1 = 0.5 when the pK values are well apart.",
                body());
  y = paragraph(p, 40, y, kColW,
                "Sketch: carbonic acid, {pK_{1} = 6.35}, {pK_{2} = 10.33}.", body());

  Plot pl;
  pl.box = QRectF(610, 140, 350, 300);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = 0;
  pl.ymax = 1;
  pl.frame(p, 2, 0, 0.2, 1, "pH", "\u03b1");
  const std::vector<double> pk{6.35, 10.33};
  const QColor colours[] = {kGreen, kBlue, kRed};
  for (int j = 0; j < 3; ++j)
    pl.curve(p, [&, j](double x) { return chem::alphas(pow10(-x), pk)[j]; }, colours[j], 3);
  for (double k : pk) {
    pl.line(p, k, 0, k, chem::alphas(pow10(-k), pk)[k < 8 ? 0 : 1], kGrey, 1.2, Qt::DotLine);
    pl.dot(p, k, chem::alphas(pow10(-k), pk)[k < 8 ? 0 : 1], kInk, 4);
  }
  pl.label(p, 0.4, 0.9, "\u03b1_{0} H_{2}CO_{3}", kGreen, 0, 0, true);
  pl.label(p, 8.35, 1.04, "\u03b1_{1} HCO_{3}^{\u2212}", kBlue, 0.5);
  pl.label(p, 13.6, 0.9, "\u03b1_{2} CO_{3}^{2\u2212}", kRed, 1, 0, true);

  y = std::max(y, 530.0);
  panel(p, QRectF(30, y, 940, 196));
  const TextStyle m = math();
  draw(p, 50, y + 40,
       "D = [H^{+}]^{n} + K_{1}[H^{+}]^{n\u22121} + K_{1}K_{2}[H^{+}]^{n\u22122} + \u2026 + "
       "K_{1}K_{2}\u2026K_{n}",
       m);
  draw(p, 50, y + 118, "\u03b1_{0} = \\frac{[H^{+}]^{n}}{D}", m);
  draw(p, 235, y + 118, "\u03b1_{j} = \\frac{K_{1}K_{2}\u2026K_{j} [H^{+}]^{n\u2212j}}{D}", m);
  draw(p, 590, y + 118, "\u03a3 \u03b1_{j} = 1", m);
  draw(p, 50, y + 176, "[H_{n\u2212j}A] = C \u03b1_{j}", m);
  draw(p, 290, y + 176, "(charges left out)", small());
}

void pageSolvepH(QPainter& p) {
  double y = pageFrame(p, "Solve pH");
  y = paragraph(p, 40, y, kColW,
                "Solve pH finds the pH of a mixture of up to 20 acid-base series from the "
                "charge balance: the solution is electrically neutral.",
                body());
  panel(p, QRectF(30, y - 6, kColW + 20, 56));
  draw(p, 50, y + 30, "[H^{+}] \u2212 [OH^{\u2212}] + \u03a3 z_{i} c_{i} = 0", math());
  y += 64;
  y = paragraph(p, 40, y, kColW,
                "Each series adds its acid species, {C \u03a3 \u03b1_{j}(z_{0} \u2212 j)} with "
                "z_{0} the charge of the fully protonated form, and its spectator ion, such "
                "as the Na^{+} of a salt.",
                body());
  y = paragraph(p, 40, y, kColW,
                "Counted in protons the same balance is the proton condition: for HA "
                "{[H^{+}] = [A^{\u2212}] + [OH^{\u2212}]}, for NaA "
                "{[H^{+}] + [HA] = [OH^{\u2212}]}.",
                body());
  y = paragraph(p, 40, y, kColW,
                "The program evaluates the balance at every pH from 0 to 14 in steps of 0.001 "
                "and reports the pH where it changes sign. When the best point is the end of "
                "the range, pH 14, it reports \u201cNo answer found.\u201d",
                body());
  y = paragraph(p, 40, y, kColW,
                "The sketch shows the net charge of three acetate solutions: it falls as the "
                "pH rises and crosses zero at the answer.",
                body());

  const double C = 0.1;
  const std::vector<double> pk{4.76};
  auto q = [&](double pH, double acid, double sodium) {
    const double h = pow10(-pH);
    return h - chem::kKw / h + sodium - acid * chem::alphas(h, pk)[1];
  };
  struct Case {
    const char* text;
    double acid, sodium;
    QColor colour;
  };
  const Case cases[] = {{"0.1 M acetic acid", C, 0, kGreen},
                        {"0.1 M sodium acetate", C, C, kBlue},
                        {"0.1 M of each (1:1)", 2 * C, C, kPurple}};

  Plot pl;
  pl.box = QRectF(630, 150, 330, 280);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = -0.15;
  pl.ymax = 0.15;
  pl.frame(p, 2, 0, 0.05, 2, "pH", "net charge, mol/L");
  pl.line(p, 0, 0, 14, 0, kInk, 1.2, Qt::SolidLine);
  std::vector<double> roots;
  for (const Case& c : cases) {
    pl.curve(p, [&](double x) { return q(x, c.acid, c.sodium); }, c.colour, 3, NAN, NAN,
             Qt::SolidLine, 1400);
    roots.push_back(rootpH([&](double x) { return q(x, c.acid, c.sodium); }));
    pl.dot(p, roots.back(), 0, c.colour);
  }
  pl.label(p, roots[0], -0.04, num(roots[0], 2), kGreen, 0.5, 0, true);
  pl.label(p, roots[1], 0.025, num(roots[1], 2), kBlue, 0.5, 0, true);
  pl.label(p, roots[2], 0.105, num(roots[2], 2), kPurple, 0.5, 0, true);

  y = 530;
  TextStyle head = body();
  head.bold = true;
  const double tx = 590;
  draw(p, tx + 20, y, "Acetic acid, pK_{a} 4.76", head);
  draw(p, 940, y, "pH", head, 1);
  p.fillRect(QRectF(tx, y + 10, 370, 1.5), kGrey);
  y += 44;
  for (size_t i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(cases[i].colour);
    p.drawEllipse(QPointF(tx + 8, y - 7), 5, 5);
    draw(p, tx + 20, y, cases[i].text, body());
    draw(p, 940, y, num(roots[i], 2), body(), 1);
    y += 38;
  }
}

void pageSolvepH2(QPainter& p) {
  double y = pageFrame(p, "Solve pH (continued)");
  y = paragraph(p, 40, y, kColW,
                "*Activity corrections.* With the f box ticked the program turns the "
                "thermodynamic constants into concentration constants with the Davies "
                "coefficients f_{z} at the chosen ionic strength I (see Ionic strength), and "
                "solves with concentrations:",
                body());
  panel(p, QRectF(30, y, kColW + 20, 82));
  draw(p, 50, y + 52, "K\u2032_{w} = \\frac{K_{w}}{f_{1}^{2}}", math());
  draw(p, 200, y + 52, "K\u2032_{a} = K_{a} \\frac{f_{z+1}}{f_{1} f_{z}}", math());
  draw(p, 500, y + 30, "for HB^{z+1} \u21cc", small(), 1);
  draw(p, 500, y + 56, "H^{+} + B^{z}", small(), 1);
  y += 96;

  const double I = 0.1;
  const double f1 = chem::davies(1, I);
  const double pKa = 4.76 + 2 * std::log10(f1);
  const double pKw = 14 + 2 * std::log10(f1);
  const double pHc = rootpH([&](double x) {
    const double h = pow10(-x);
    return h - pow10(-pKw) / h - 0.1 * chem::alphas(h, {pKa})[1];
  });
  const double h = pow10(-pHc);
  y = paragraph(p, 40, y, kColW,
                "Example: 0.1 M acetic acid at {I = 0.1}: {f_{1} = " + num(f1, 2) +
                    "}, so {pK\u2032_{a} = 4.76 + 2 log f_{1} = " + num(pKa, 2) +
                    "} and {pK\u2032_{w} = " + num(pKw, 2) + "}. The solver finds {[H^{+}] = " +
                    num(h * 1000, 2) + " mM}, \u2212log [H^{+}] = " + num(pHc, 2) +
                    " (2.88 without corrections); as an activity, "
                    "{\u2212log (f_{1}[H^{+}]) = " +
                    num(pHc - std::log10(f1), 2) + "}.",
                body());

  const std::vector<double> pk{2.15, 7.20, 12.35};
  const double C = 0.1;
  const double pH = rootpH([&](double x) {
    const double hh = pow10(-x);
    const std::vector<double> a = chem::alphas(hh, pk);
    return hh - chem::kKw / hh - C * (a[1] + 2 * a[2] + 3 * a[3]);
  });
  const std::vector<double> a = chem::alphas(pow10(-pH), pk);
  y = paragraph(p, 40, y, kColW,
                "*A polyprotic acid.* 0.1 M H_{3}PO_{4} ({pK 2.15, 7.20, 12.35}): the charge "
                "balance [H^{+}] = [H_{2}PO_{4}^{\u2212}] + 2[HPO_{4}^{2\u2212}] + "
                "3[PO_{4}^{3\u2212}] + [OH^{\u2212}] is met at {pH " +
                    num(pH, 2) + "}, with {[H_{3}PO_{4}] = " + num(C * a[0], 3) +
                    " M} and {[H_{2}PO_{4}^{\u2212}] = " + num(C * a[1], 3) + " M}.",
                body());

  Plot pl;
  pl.box = QRectF(600, 140, 360, 390);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = -14;
  pl.ymax = 0;
  pl.frame(p, 2, 0, 2, 0, "pH", "log C, 0.1 M H_{3}PO_{4}");
  logCurves(p, pl, C, pk, {kGreen, kBlue, kRed, kPurple});
  pl.dot(p, pH, -pH, kRed);
  pl.label(p, pH + 0.4, -pH - 0.9, "pH " + num(pH, 2), kRed, 0, 0, true);
  pl.label(p, 0.3, -0.6, "H_{3}PO_{4}", kGreen);
  pl.label(p, 4.6, -0.6, "H_{2}PO_{4}^{\u2212}", kBlue, 0.5);
  pl.label(p, 9.8, -0.6, "HPO_{4}^{2\u2212}", kRed, 0.5);
  pl.label(p, 13.2, -0.6, "PO_{4}^{3\u2212}", kPurple, 1);
}

void pageTitration(QPainter& p) {
  double y = pageFrame(p, "Titration");
  y = paragraph(p, 40, y, kColW,
                "An acid (concentration C_{0}, volume V_{0}) is titrated with a strong base of "
                "concentration B; the fraction titrated \u03c6 is the amount of base added per "
                "amount of acid. The charge balance, with the dilution, gives:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 150));
  const TextStyle m = math();
  draw(p, 50, y + 48, "\u03c6 = \\frac{n\u0304 \u2212 \u0394/C_{0}}{1 + \u0394/B}", m);
  draw(p, 270, y + 48, "\u0394 = [H^{+}] \u2212 [OH^{\u2212}]", m);
  draw(p, 50, y + 122, "n\u0304 = \u03a3 j \u03b1_{j}", m);
  draw(p, 270, y + 122, "V = \\frac{V_{0} \u03c6 C_{0}}{B}", m);
  y += 162;
  y = paragraph(p, 40, y, kColW,
                "n\u0304, the average number of protons the acid has lost, comes from the "
                "\u03b1 fractions. The program steps the pH, computes \u03c6 at each pH and "
                "plots pH against \u03c6 or the volume V.",
                body());
  y = paragraph(p, 40, y, kColW,
                "The equivalence point lies at \u03c6 = 1 (\u03c6 = j for the j-th proton of a "
                "polyprotic acid). In the buffer region "
                "{pH \u2248 pK_{a} + log (\u03c6/(1 \u2212 \u03c6))}, so at \u03c6 = 0.5 "
                "{pH \u2248 pK_{a}}.",
                body());

  const double C0 = 0.1, B = 0.1;
  const std::vector<double> pk{4.76};
  auto phi = [&](double pH) {
    const double h = pow10(-pH);
    const double d = h - chem::kKw / h;
    return (chem::nbar(h, pk) - d / C0) / (1 + d / B);
  };
  std::vector<QPointF> pts;
  for (double pH = 1.0; pH <= 12.9; pH += 0.002) {
    const double f = phi(pH);
    if (f >= -0.05 && f <= 2.2) pts.emplace_back(f, pH);
  }
  Plot pl;
  pl.box = QRectF(610, 140, 350, 360);
  pl.xmin = 0;
  pl.xmax = 2;
  pl.ymin = 0;
  pl.ymax = 14;
  pl.frame(p, 0.5, 1, 2, 0, "\u03c6, fraction titrated", "pH");
  pl.polyline(p, pts, kBlue, 3);
  const double pH0 = chem::bisect([&](double x) { return phi(x); }, 1, 7);
  const double pHhalf = chem::bisect([&](double x) { return phi(x) - 0.5; }, 1, 7);
  const double pHeq = chem::bisect([&](double x) { return phi(x) - 1; }, 6, 12);
  pl.dot(p, 0, pH0, kInk);
  pl.label(p, 0.07, pH0 - 0.25, num(pH0, 2), kInk, 0, 0, true);
  pl.dot(p, 0.5, pHhalf, kInk);
  pl.label(p, 0.5, pHhalf - 1.2, num(pHhalf, 2), kInk, 0.5, 0, true);
  pl.dot(p, 1, pHeq, kRed);
  pl.label(p, 1.06, pHeq + 0.1, "equivalence", kRed, 0, 0, true);
  pl.label(p, 1.06, pHeq - 0.75, "pH " + num(pHeq, 2), kRed, 0, 0, true);
  paragraph(p, 600, 570, 360,
            "At \u03c6 = 1 the flask holds 0.05 M sodium acetate (diluted by the titrant), "
            "which is basic.",
            TextStyle{20, false, false, QColor(60, 60, 60)});
  pl.label(p, 1.95, 1.0, "0.1 M acetic acid", kInk, 1, 16);
  pl.label(p, 1.95, 0.35, "with 0.1 M NaOH", kInk, 1, 16);
}

void pageBuffer(QPainter& p) {
  double y = pageFrame(p, "Buffer capacity");
  y = paragraph(p, 40, y, kColW,
                "The buffer capacity \u03b2 is the amount of strong base (mol/L) that raises "
                "the pH by one unit, the inverse slope of the titration curve.",
                body());
  const double C = 0.1, Ka = pow10(-4.76);
  auto beta = [&](double pH) {
    const double h = pow10(-pH);
    return chem::kLn10 * (h + chem::kKw / h + C * Ka * h / ((Ka + h) * (Ka + h)));
  };
  const double bmax = beta(4.76);
  y = paragraph(p, 40, y, kColW,
                "For a monoprotic acid the acid term is largest at {pH = pK_{a}}, where "
                "\u03b2 \u2248 2.303 C/4 = 0.576 C. Far from pK_{a} the water terms take "
                "over, and \u03b2 rises steeply below pH 3 and above pH 11.",
                body());
  y = paragraph(p, 40, y, kColW,
                "Sketch: 0.1 M acetic acid, {\u03b2_{max} = " + num(bmax, 3) +
                    " mol/L} per pH at pH 4.76. n\u0304 is the average number of protons "
                    "lost (see Titration).",
                body());

  Plot pl;
  pl.box = QRectF(610, 140, 350, 320);
  pl.xmin = 0;
  pl.xmax = 14;
  pl.ymin = 0;
  pl.ymax = 0.12;
  pl.frame(p, 2, 0, 0.02, 2, "pH", "\u03b2, mol/L per pH");
  pl.curve(p, beta, kBlue, 3, NAN, NAN, Qt::SolidLine, 1400);
  pl.dot(p, 4.76, bmax, kRed);
  pl.label(p, 4.76, bmax + 0.008, "pK_{a}", kRed, 0.5, 0, true);

  y = std::max(y, 540.0);
  panel(p, QRectF(30, y, 940, 186));
  const TextStyle m = math();
  draw(p, 50, y + 58,
       "\u03b2 = \\frac{dC_{B}}{dpH} = 2.303 \\p{[H^{+}] + [OH^{\u2212}] + C \u03a3 (j \u2212 "
       "n\u0304)^{2} \u03b1_{j}}",
       m);
  draw(p, 50, y + 146,
       "\u03b2 = 2.303 \\p{h + \\frac{K_{w}}{h} + \\frac{C K_{a} h}{(K_{a} + h)^{2}}}", m);
  draw(p, 560, y + 146, "monoprotic acid, h = [H^{+}]", small());
}

}  // namespace gen
