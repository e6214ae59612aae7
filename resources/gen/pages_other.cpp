#include <QFontMetricsF>
#include <QPainter>

#include "chemistry.h"
#include "layout.h"
#include "pages.h"

namespace gen {

namespace {


// The calculator's solution of the three-site exchange model: HX from
// HX^3 = p (1 - CaX2 - HX) by Cardano's formula, then AlX3 and the exponent x
// of [Ca2+] = 10^x [H+]^2.
struct Sites {
  double hx, alx3, x;
};
Sites exchange(double caX2, double logKHAl, double logKAlCa, double logKHCa) {
  const double k1 = std::pow(10, logKHAl), k2 = std::pow(10, logKAlCa), k3 = std::pow(10, logKHCa);
  const double pp = std::sqrt(k3 * k3 * k3 / k2 / (k1 * k1));
  const double q = (caX2 - 1) * pp;
  const double u = std::cbrt(q * 0.5 + std::sqrt(q * q * 0.25 + pp * pp * pp / 27));
  const double hx = pp / 3 / u - u;
  const double alx3 = 1 - caX2 - hx;
  const double x = std::log10(std::cbrt(caX2 * caX2 * caX2 * k1 * k1 * k2 / (alx3 * alx3)));
  return {hx, alx3, x};
}

// A formula drawn the way the program draws typed formulas: fields split at
// blanks; in each field the digits and signs before the charge sign are
// lowered and the charge sign with what follows is raised, by a quarter of
// the text height at the same size.
void programFormula(QPainter& p, double x, double y, const QString& text, const QFont& font,
                    const QColor& colour) {
  p.setFont(font);
  p.setPen(colour);
  const QFontMetricsF fm(font);
  const double shift = fm.height() / 4;
  if (text.startsWith(':')) {
    p.drawText(QPointF(x, y), text.mid(1));
    return;
  }
  const QStringList fields = text.split(' ');
  for (const QString& field : fields) {
    QString shown = field;
    if (field.contains('.') && !field.contains('+') && !field.contains('-')) {
      p.drawText(QPointF(x, y), field);
    } else if (field.contains('\\')) {
      shown = field.mid(1);
      p.drawText(QPointF(x, y), shown);
    } else {
      int charge = field.indexOf('+');
      if (charge < 0) charge = field.indexOf('-');
      double cx = x;
      for (int k = 0; k < field.size(); ++k) {
        const QChar c = field[k];
        double dy = 0;
        if (c.isDigit() || c == '+' || c == '-') dy = (charge < 0 || k < charge) ? shift : -shift;
        p.drawText(QPointF(cx, y + dy), QString(c));
        cx += fm.horizontalAdvance(c);
      }
    }
    x += fm.horizontalAdvance(shown) + fm.horizontalAdvance(' ');
  }
}

}  // namespace

void pageBaseSaturation(QPainter& p) {
  double y = pageFrame(p, "Base saturation");
  y = paragraph(p, 40, y, kColW,
                "Soil particles carry negative exchange sites X^{\u2212} that hold cations; "
                "their total is the cation exchange capacity, CEC, in {cmol(+)/kg}:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 84));
  draw(p, 50, y + 46, "BS = \\frac{Ca + Mg + K + Na}{CEC} \u00d7 100 %", math(21));
  y += 96;
  y = paragraph(p, 40, y, kColW,
                "The calculator (Options, Base saturation) counts three kinds of sites, Ca "
                "standing for the bases: {CaX_{2} + HX + AlX_{3} = 1}, base saturation = "
                "CaX_{2} (a decimal).",
                body());

  // Fractions of the sites against base saturation, with the calculator's example.
  Plot pl;
  pl.box = QRectF(620, 140, 340, 250);
  pl.xmin = 0;
  pl.xmax = 1;
  pl.ymin = 0;
  pl.ymax = 1;
  pl.frame(p, 0.2, 1, 0.2, 1, "base saturation = CaX_{2}", "fraction of sites");
  pl.curve(p, [](double c) { return c; }, kGreen, 3, 0, 1);
  pl.curve(p, [](double c) { return exchange(c, 6.5, 0.98, 4.62).hx; }, kRed, 3, 0.001, 0.999);
  pl.curve(p, [](double c) { return exchange(c, 6.5, 0.98, 4.62).alx3; }, kPurple, 3, 0.001,
           0.999);
  pl.label(p, 0.72, 0.8, "CaX_{2}", kGreen, 0, 0, true);
  pl.label(p, 0.08, 0.68, "HX", kRed, 0, 0, true);
  pl.label(p, 0.03, 0.39, "AlX_{3}", kPurple, 0, 0, true);

  y = std::max(y, 446.0);
  struct Row {
    const char* reaction;
    const char* constant;
  };
  const Row rows[] = {
      {"Al(OH)_{3}(s) + 3H^{+} \u21cc Al^{3+} + 3H_{2}O",
       "K_{H/Al} = \\frac{[Al^{3+}]}{[H^{+}]^{3}}"},
      {"3CaX_{2} + 2Al^{3+} \u21cc 2AlX_{3} + 3Ca^{2+}",
       "K_{Al/Ca} = \\frac{(AlX_{3})^{2} [Ca^{2+}]^{3}}{(CaX_{2})^{3} [Al^{3+}]^{2}}"},
      {"CaX_{2} + 2H^{+} \u21cc 2HX + Ca^{2+}",
       "K_{H/Ca} = \\frac{(HX)^{2} [Ca^{2+}]}{CaX_{2} [H^{+}]^{2}}"},
  };
  panel(p, QRectF(30, y - 6, 940, 3 * 55 + 8));
  for (const Row& r : rows) {
    draw(p, 50, y + 33, r.reaction, math(20));
    draw(p, 560, y + 33, r.constant, math(20));
    y += 55;
  }
  y += 10;
  const Sites ex = exchange(0.5, 6.5, 0.98, 4.62);
  paragraph(p, 40, y, 920,
            "The calculator solves these for HX and AlX_{3} and gives "
            "{[Ca^{2+}] = 10^{x} [H^{+}]^{2}}. Example (peat soil, O horizon, drawn above): "
            "{log K 6.5, 0.98, 4.62} and base saturation 0.5 give {HX = " + num(ex.hx, 2) +
                "}, {AlX_{3} = " + num(ex.alx3, 2) + "}, {x = +" + num(ex.x, 2) + "}.",
            body());
}

void pageIonicStrength(QPainter& p) {
  double y = pageFrame(p, "Ionic strength");
  y = paragraph(p, 40, y, kColW,
                "The ionic strength I measures the charge concentration of a solution; each "
                "ion counts with the square of its charge:",
                body());
  panel(p, QRectF(30, y - 4, kColW + 20, 70));
  draw(p, 50, y + 42, "I = \\frac{1}{2} \u03a3 c_{i} z_{i}^{2}", math());
  y += 84;
  struct Example {
    const char* salt;
    double cation, zc, anion, za;
  };
  const Example examples[] = {{"0.1 M NaCl", 0.1, 1, 0.1, 1},
                              {"0.1 M MgSO_{4}", 0.1, 2, 0.1, 2},
                              {"0.1 M Na_{2}SO_{4}", 0.2, 1, 0.1, 2}};
  for (const Example& e : examples) {
    const double I = 0.5 * (e.cation * e.zc * e.zc + e.anion * e.za * e.za);
    draw(p, 40, y + 20, e.salt, body());
    draw(p, 225, y + 20,
         QStringLiteral("I = \u00bd(%1\u00b7%2^{2} + %3\u00b7%4^{2}) = %5")
             .arg(num(e.cation, 1), num(e.zc, 0), num(e.anion, 1), num(e.za, 0), num(I, 1)),
         math(21));
    y += 36;
  }
  y += 10;
  y = paragraph(p, 40, y, kColW,
                "The program's activity coefficients f_{z} follow the Davies equation:", body());
  panel(p, QRectF(30, y - 4, kColW + 20, 80));
  draw(p, 50, y + 46,
       "log f_{z} = \u2212z^{2} \\p{0.51 \\frac{\\sqrt{I}}{1 + \\sqrt{I}} \u2212 0.15 I}", math());
  y += 92;
  const double I = 0.1;
  y = paragraph(p, 40, y, kColW,
                "At I = 0.1: {f_{1} = " + num(chem::davies(1, I), 2) + "}, {f_{2} = " +
                    num(chem::davies(2, I), 2) + "}, {f_{3} = " + num(chem::davies(3, I), 2) +
                    "}. The equation serves up to about I = 0.5.",
                body());
  y = paragraph(p, 40, y, kColW,
                "Many textbooks take 0.51 out of the bracket and write the last term as "
                "0.3 I: 0.51 \u00b7 0.3 = 0.153, which the program takes as 0.15.",
                note());

  Plot pl;
  pl.box = QRectF(620, 150, 340, 250);
  pl.xmin = 0;
  pl.xmax = 0.5;
  pl.ymin = 0;
  pl.ymax = 1;
  pl.frame(p, 0.1, 1, 0.2, 1, "ionic strength I", "activity coefficient f_{z}");
  const QColor colours[] = {kBlue, kRed, kPurple};
  for (int z = 1; z <= 3; ++z) {
    pl.curve(p, [z](double x) { return chem::davies(z, x); }, colours[z - 1], 3);
    pl.dot(p, 0.1, chem::davies(z, 0.1), colours[z - 1], 4.5);
    pl.label(p, 0.49, chem::davies(z, 0.49) + 0.05, QStringLiteral("z = %1").arg(z),
             colours[z - 1], 1, 0, true);
  }

  double ry = paragraph(p, 600, 465, 360,
                        "Activities are a = f c, so a constant written with activities becomes "
                        "a concentration constant K\u2032. For HA \u21cc H^{+} + A^{\u2212}:",
                        body());
  draw(p, 610, ry + 30,
       "K\u2032 = K \\frac{f_{HA}}{f_{H^{+}} f_{A^{\u2212}}} = \\frac{K}{f_{1}^{2}}", math());
  draw(p, 610, ry + 90, "pK\u2032 = pK + 2 log f_{1}", math());
  draw(p, 610, ry + 124,
       "= pK \u2212 " + num(-2 * std::log10(chem::davies(1, I)), 2) + " at I = 0.1", math());
}

void pageChemDraw(QPainter& p) {
  double y = pageFrame(p, "Chemical formulas");
  y = paragraph(p, 40, y, 920,
                "Formulas are typed as plain text and drawn with lowered and raised parts. The "
                "text is split at blanks into fields, drawn one after the other. In each field "
                "the charge sign is the first \u201c+\u201d (without one, the first \u201c-\u201d): digits and "
                "signs before it are lowered, the sign and the digits after it are raised, "
                "and letters and brackets stay on the line. A charge is typed sign first, then "
                "its size.",
                body());

  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(21);
  mono.setHintingPreference(QFont::PreferNoHinting);
  QFont sans(QStringLiteral("DejaVu Sans"));
  sans.setPixelSize(23);
  sans.setHintingPreference(QFont::PreferNoHinting);
  struct Row {
    const char* typed;
    const char* comment;
  };
  const Row rows[] = {
      {"Fe+3", "charge: the sign, then its size"},
      {"SO4-2", "the 4 before the sign is lowered"},
      {"H2PO4-", "a charge of one is the sign alone"},
      {"Cu(NH3)4+2", "brackets stay on the line"},
      {"Fe(OH)3(s)", "no sign: all digits lowered; solids: (s)"},
      {"[H+]2", "digits after the sign are raised too"},
      {"Fe+3 \\+ e- = Fe+2", "blanks separate fields; \\+ is a plain plus"},
      {"\\2 H2O", "a backslash: the rest of the field plain"},
      {"0.05916", "a decimal point and no sign: plain"},
      {":Fe+3 at pH 2", "a leading colon: the whole text plain"},
  };
  y += 4;
  const double c1 = 50, c2 = 330, c3 = 560;
  draw(p, c1, y + 22, "typed", bold());
  draw(p, c2, y + 22, "drawn", bold());
  draw(p, c3, y + 22, "rule", bold());
  p.fillRect(QRectF(40, y + 34, 920, 1.5), kGrey);
  y += 40;
  int i = 0;
  for (const Row& r : rows) {
    if (i++ % 2 == 0) p.fillRect(QRectF(40, y, 920, 40), kPanel);
    p.setFont(mono);
    p.setPen(kInk);
    p.drawText(QPointF(c1, y + 27), QString::fromUtf8(r.typed));
    programFormula(p, c2, y + 27, QString::fromUtf8(r.typed), sans, kBlue);
    TextStyle cs = body();
    cs.size = 19;
    draw(p, c3, y + 27, QString::fromUtf8(r.comment).replace("\\+", "\\\\+"), cs);
    y += 40;
  }
  paragraph(p, 40, y + 12, 920,
            "Species labels on the plots and the captions of the input windows follow the "
            "same rule.",
            note());
}

void pageKfTable(QPainter& p) {
  double y = pageFrame(p, "Kf table");
  y = paragraph(p, 40, y, 920,
                "Stepwise formation constants: {ML_{i\u22121} + L \u21cc ML_{i}}, "
                "{K_{i} = [ML_{i}]/([ML_{i\u22121}][L])}. The overall constant is "
                "{\u03b2_{n} = K_{1}K_{2}\u2026K_{n}}, so {log \u03b2_{n} = \u03a3 log K_{i}}.",
                body());

  struct Ammine {
    const char* metal;
    std::vector<double> logK;
  };
  const Ammine ammines[] = {
      {"Ag^{+}", {3.31, 3.91}},
      {"Cd^{2+}", {2.55, 2.01, 1.34, 0.84}},
      {"Cu^{2+}", chem::kCopperAmmineLogK},
      {"Ni^{2+}", {2.72, 2.17, 1.66, 1.12}},
      {"Zn^{2+}", {2.21, 2.29, 2.36, 2.03}},
  };
  y += 6;
  draw(p, 40, y + 24, "Ammine complexes, L = NH_{3}", bold());
  y += 40;
  const double cols[] = {60, 200, 310, 420, 530, 660};
  const char* heads[] = {"ion", "log K_{1}", "log K_{2}", "log K_{3}", "log K_{4}",
                         "log \u03b2_{n}"};
  for (int c = 0; c < 6; ++c) draw(p, cols[c], y + 22, heads[c], bold());
  p.fillRect(QRectF(40, y + 34, 760, 1.5), kGrey);
  y += 40;
  int i = 0;
  for (const Ammine& a : ammines) {
    if (i++ % 2 == 0) p.fillRect(QRectF(40, y, 760, 38), kPanel);
    draw(p, cols[0], y + 27, a.metal, body());
    double sum = 0;
    for (size_t k = 0; k < a.logK.size(); ++k) {
      draw(p, cols[k + 1] + 60, y + 27, num(a.logK[k], 2), body(), 1);
      sum += a.logK[k];
    }
    draw(p, cols[5] + 60, y + 27, num(sum, 2), body(), 1);
    y += 38;
  }
  y += 8;
  y = paragraph(p, 40, y, 920,
                "Ni^{2+} adds two more, weak steps up to Ni(NH_{3})_{6}^{2+}. For Ag^{+} "
                "K_{2} > K_{1}: AgNH_{3}^{+} never dominates.",
                note());

  struct Edta {
    const char* metal;
    double logK;
  };
  const Edta edta[] = {{"Mg^{2+}", 8.7},   {"Ca^{2+}", 10.7}, {"Fe^{2+}", 14.3},
                       {"Cd^{2+}", 16.5},  {"Zn^{2+}", 16.5}, {"Pb^{2+}", 18.0},
                       {"Cu^{2+}", 18.8},  {"Fe^{3+}", 25.1}};
  draw(p, 40, y + 24, "EDTA complexes, M + Y^{4\u2212} \u21cc MY, one step: log K_{MY}", bold());
  y += 40;
  const double x0 = 60, w = 110;
  for (size_t k = 0; k < std::size(edta); ++k) {
    const double x = x0 + k * w;
    if (k % 2 == 0) p.fillRect(QRectF(x - 14, y, w, 76), kPanel);
    draw(p, x + w / 2 - 14, y + 28, edta[k].metal, body(), 0.5);
    draw(p, x + w / 2 - 14, y + 62, num(edta[k].logK, 1), body(), 0.5);
  }
  y += 92;
  paragraph(p, 40, y, 920,
            "Values at 20\u201325 \u00b0C and ionic strength 0 to 0.1, rounded, from standard "
            "compilations; sources differ by about 0.1 to 0.2 in log K.",
            note());
}

}  // namespace gen
