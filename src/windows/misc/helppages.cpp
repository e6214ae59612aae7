#include "windows/misc/helppages.h"

#include <cmath>

#include "platform/graphics.h"
#include "shell/typetable.h"
#include "state/module1.h"
#include "windows/misc/helprows.h"

namespace help {
namespace {

constexpr Style kPlain = Style::Plain;
constexpr Style kItalic = Style::Italic;
constexpr Style kBold = Style::Bold;
const Types kAll;

// The equations start 19 blanks in, clear of the icon's column of text.
QString indent() { return QString(19, u' '); }

// "K" with its subscript, beside an equation.
Row constant(const QString& subscript) {
  return row(0, 325, kAll, formula("K_{" + subscript + "}"));
}

Row equation(double step, const QString& markup) {
  return row(step, 100, kAll, formula(indent() + markup));
}

// The ionic-strength paragraph, shared by the acid-base and metal-ligand
// pages; the f is drawn in italic into the gaps the stored lines leave.
void addIonicStrength(Rows& rows, Types t) {
  rows.push_back(row(1.5, 50, t,
                     {text("Click on   to modify the concentrations in equilibria due to ionic"),
                      italic(at("f", "Click on "))}));
  rows.push_back(
      line(1, 50, t, kPlain, "strength effects. This program does not solve for ionic strength"));
  rows.push_back(line(1, 50, t, kPlain,
                      "but if you supply an ionic strength value the equilibrium constants"));
  rows.push_back(
      line(1, 50, t, kPlain, "will be modified for that ionic strength by using the Davies"));
  rows.push_back(row(1, 50, t,
                     {text("activity corrections,  . See menu/Definitions/Ionic strength."),
                      italic(at("f", "activity corrections, "))}));
}

Rows acidBasePage() {
  Rows r;
  r.push_back(first(1, 100,
                    {text("K   are the equilibrium constants for acid dissociations"),
                     sub("a", "K")}));
  r.push_back(equation(1, "HA = H^{+} + A^{-}"));
  r.push_back(constant("a1"));
  r.push_back(line(0.75, 100, kAll, kPlain, "or"));
  r.push_back(equation(0.75, "H_{2}A = H^{+} + HA^{-}"));
  r.push_back(constant("a1"));
  r.push_back(equation(1, "HA^{-} = H^{+} + A^{-2}"));
  r.push_back(constant("a2"));
  r.push_back(line(0.75, 100, kAll, kPlain, "or"));
  r.push_back(equation(0.75, "H_{3}A = H^{+} + H_{2}A^{-}"));
  r.push_back(constant("a1"));
  r.push_back(equation(1, "H_{2}A^{-} = H^{+} + HA^{-2}"));
  r.push_back(constant("a2"));
  r.push_back(equation(1, "HA^{-2} = H^{+} + A^{-3}"));
  r.push_back(constant("a3"));
  r.push_back(line(0.75, 100, kAll, kPlain, "or"));
  r.push_back(equation(0.75, "H_{4}A = H^{+} + H_{3}A^{-}"));
  r.push_back(constant("a1"));
  r.push_back(equation(1, "H_{3}A^{-} = H^{+} + H_{2}A^{-2}"));
  r.push_back(constant("a2"));
  r.push_back(equation(1, "H_{2}A^{-2} = H^{+} + HA^{-3}"));
  r.push_back(constant("a3"));
  r.push_back(equation(1, "HA^{-3} = H^{+} + A^{-4}"));
  r.push_back(constant("a4"));
  r.push_back(line(0.75, 100, kAll, kPlain, "etc."));
  r.push_back(row(1.5, 100, kAll,
                  {text("K    is the autoionization equilibrium constant for water"),
                   sub("w", "K")}));
  r.push_back(equation(1, "H_{2}O = H^{+} + OH^{-}"));
  r.push_back(constant("w"));
  r.push_back(line(1.5, 100, kAll, kPlain, "Uncheck Log K to enter values in scientific notation."));

  const Types logc{2, 6, 8}, titration{3, 4, 10}, charge{3, 4, 5, 6, 9, 10}, solveph{5, 6},
      fraction{7, 8}, distribution{1, 5, 7}, curves{3, 4, 9, 10};
  const struct {
    double step;
    Types types;
    Style style;
    const char* text;
  } paragraphs[] = {
      {1.5, logc, kPlain, "Total acid is the moles/liter for the mass balance equation."},
      {1.5, titration, kPlain,
       "Analyte is the moles/liter in the flask and titrant is the moles/liter "},
      {1, titration, kPlain, "in the buret. Use the radio buttons to select whether the buret "},
      {1, titration, kPlain, "contains a strong acid or a strong base."},
      {1.5, charge, kPlain, "The charge on the fully protonated species is needed for the"},
      {1, charge, kPlain, "charge balance equation. The spectator ion charge is needed"},
      {1, charge, kPlain, "to identify the starting species."},
      {1.5, solveph, kItalic, "The pH of the solution will be calculated."},
      {1.5, fraction, kPlain, "The charge on the fully protonated species is needed for the"},
      {1, fraction, kPlain, "charge balance equation."},
      {1.5, fraction, kItalic, "The fraction of each species at the chosen pH will be calculated."},
      {1.5, distribution, kItalic,
       "The plotted lines will show the relative amount of each species as"},
      {1, distribution, kItalic, "a function of pH. The more protonated species occur at the left"},
      {1, distribution, kItalic, "and the less protonated species occur at the right."},
      {1.5, logc, kItalic, "The plotted lines will show log(concentration) of each species as"},
      {1, logc, kItalic, "a function of pH. The more protonated species occur at the left"},
      {1, logc, kItalic, "and the less protonated species occur at the right."},
      {1.5, curves, kItalic, "The plotted lines will show the pH of the solution as a"},
      {1, curves, kItalic, "function of the number of equivalents of analyte titrated."},
      {1, curves, kItalic, "Click on mL to instead show mL titrant added on the x-axis."},
      {1.5, {4}, kItalic, "The plotted lines will also show the relative amount of each"},
      {1, {4}, kItalic, "species during the titration."},
      {1.5, {10}, kItalic, "The plotted lines will also show the pH of the solutions as a"},
      {1, {10}, kItalic, "function of the log(concentration) of each species."},
      {1.5, kAll, kBold, "Example will supply some typical values."},
  };
  for (const auto& p : paragraphs) r.push_back(line(p.step, 50, p.types, p.style, p.text));
  addIonicStrength(r, kAll);
  r.push_back(line(1.5, 50, kAll, kPlain,
                   "Click on Plot buffer capacity to show resistance to pH change when"));
  r.push_back(line(1, 50, kAll, kPlain,
                   "acids or bases are added. See menu/Definitions/Buffer capacity."));
  return r;
}

Rows metalLigandPage() {
  Rows r;
  const Types all = Types::range(11, 19);
  r.push_back(first(1, 100,
                    {text("K   are the metal ligand equilibrium formation constants"),
                     sub("f", "K")}));
  // The plus signs of the first three reactions stand in one column, the
  // one that the widest of them (ML2 + L) sets.
  const QString column = indent() + "ML2 ";
  r.push_back(row(1, 100, all, {text(indent() + "M"), at("+ L = ML", column)}));
  r.push_back(constant("f1"));
  r.push_back(row(1, 100, all,
                  {text(indent() + "ML"), at("+ L = ML", column),
                   sub("2", indent() + "ML2 + L = ML")}));
  r.push_back(constant("f2"));
  for (int n = 2; n <= 5; ++n) {
    const QString a = QString::number(n), b = QString::number(n + 1);
    r.push_back(equation(1, "ML_{" + a + "} + L = ML_{" + b + "}"));
    r.push_back(constant("f" + b));
  }
  r.push_back(line(1.5, 100, all, kPlain, "Uncheck Log K to enter values in scientific notation."));

  const Types titration{13, 14, 19}, solve{15, 16}, distribution{11, 15, 17},
      logc{12, 16, 18}, assumptions = Types::range(13, 18);
  const struct {
    double step;
    Types types;
    Style style;
    const char* text;
  } paragraphs[] = {
      {1.5, {12, 18}, kPlain, "Total metal is the moles/liter for the mass balance equation."},
      {1.5, titration, kPlain, "Initial metal is the moles/liter in the flask and ligand titrant"},
      {1, titration, kPlain, "is the moles/liter in the buret. "},
      {1.5, solve, kPlain, "Total metal and total ligand are the moles/liter for the"},
      {1, solve, kPlain, "mass balance equations."},
      {1.5, solve, kItalic, "The pL of the solution will be calculated."},
      {1.5, {17, 18}, kItalic, "The fraction of each species at the chosen pL will be calculated."},
      {1.5, distribution, kItalic,
       "The plotted lines will show the relative amount of each species as"},
      {1, distribution, kItalic,
       "a function of pL. The species with more ligands occur at the left"},
      {1, distribution, kItalic, "and the species with less ligands occur at the right."},
      {1.5, logc, kItalic, "The plotted lines will show log(concentration) of each species as"},
      {1, logc, kItalic, "a function of pL. The species with more ligands occur at the left"},
      {1, logc, kItalic, "and the species with less ligands occur at the right."},
      {1.5, titration, kItalic, "The plotted lines will show the pM of the solution as a"},
      {1, titration, kItalic, "function of the number of equivalents of added ligand."},
      {1, titration, kItalic, "Click on mL to instead show mL titrant added on the x-axis."},
      {1.5, {14}, kItalic, "The plotted lines will also show the relative amount of each"},
      {1, {14}, kItalic, "species during the titration."},
      {1.5, {19}, kItalic, "The plotted lines will also show the pL of the solutions as a"},
      {1, {19}, kItalic, "function of the log(concentration) of each species."},
      {1.5, all, kBold, "Example will supply some typical values."},
      {1.5, {11, 12}, kPlain, "The simplest case assumes no other ligand is present."},
      {1, {11, 12}, kPlain, "Use the CALC button if this assumption is not true."},
      {1.5, assumptions, kPlain, "The simplest case assumes that the pH is high enough that"},
      {1, assumptions, kPlain, "protonation of the ligand does not occur (fraction of free ligand"},
      {1, assumptions, kPlain, "fully deprotonated = 1) and that the base form of the buffer"},
      {1, assumptions, kPlain, "does not act as a ligand (buffer formation function = 1)."},
      {1, assumptions, kPlain, "Use the CALC buttons if these assumptions are not true."},
  };
  for (const auto& p : paragraphs) r.push_back(line(p.step, 50, p.types, p.style, p.text));
  addIonicStrength(r, all);
  return r;
}

Rows solubilityPage() {
  Rows r;
  const QString reaction = "PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]";
  r.push_back(first(1, 100,
                    {text("K   are the equilibrium constants for solids dissolving."),
                     sub("s", "K")}));
  r.push_back(row(1.5, 100, kAll, {text("PbCl    is an example:"), sub("2", "PbCl")}));
  r.push_back(row(1.5, 100, kAll,
                  {text(reaction), sub("2", "PbCl"), sup("+2", "PbCl  (s) = Pb"),
                   sup("-", "PbCl  (s) = Pb     + 2 Cl"),
                   sub("s", "PbCl  (s) = Pb     + 2 Cl      so K"),
                   sup("+2", "PbCl  (s) = Pb     + 2 Cl      so K   = [Pb"),
                   sup("-", "PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl"),
                   sup("2", reaction)}));
  r.push_back(line(1.5, 100, kAll, kPlain, "Uncheck Log K to enter values in scientific notation."));
  r.push_back(line(1.5, 100, kAll, kPlain,
                   "The analyte is in the flask and the titrant is in the buret."));
  r.push_back(line(1.5, 100, kAll, kItalic,
                   "The plotted lines will show the pAnalyte and/or pTitrant of the"));
  r.push_back(line(1, 100, kAll, kItalic,
                   "solution as a function of the fraction that has been titrated."));
  r.push_back(line(1, 100, kAll, kItalic,
                   "Click on mL to instead show mL titrant added on the x-axis."));
  return r;
}

// E = Eo - (RT/nF) ln([R]/[O][H+]^y) = Eo - (0.05916/n) log([R]/[O][H+]^y),
// set by hand: each piece and bar is placed by the width of the text that
// would stand before it.
Row nernstRow() {
  const QString ln = "E = E   -      ln ";
  const QString eq = "E = E   -      ln [O][H  ]y = E   - ";
  return row(2, 100, kAll,
             {text(ln),
              sup("o", "E = E"),
              italic(numerator("RT", "E = E  -  ")),
              italic(bar("E = E  -  ", "E = E  - RT ")),
              italic(denominator("nF", "E = E  -  ")),
              numerator("[R]", ln + "    "),
              bar(ln, ln + "[O][H+]y"),
              denominator("[O][H  ]", ln),
              denomSup("+", ln + "[O][H"),
              italic(denomSup("y", ln + "[O][H  ]")),
              at("= E   -", ln + "[O][H+]y "),
              sup("o", ln + "[O][H  ]y = E"),
              numerator("0.05916", ln + "[O][H+]y = E   - "),
              bar(eq, eq + "0.05916"),
              italic(denominator("n", eq + "0.05")),
              at("log", eq + "0.05916 "),
              numerator("[R]", eq + "0.05916 log    "),
              bar(eq + "0.05916 log ", eq + "0.05916 log [O][H+]y"),
              denominator("[O][H  ]", eq + "0.05916 log "),
              denomSup("+", eq + "0.05916 log [O][H"),
              italic(denomSup("y", eq + "0.05916 log [O][H  ]"))});
}

// The cyclic-voltammetry paragraphs, drawn in place of the redox ones.
void addCyclicRows(Rows& r) {
  const Types cv{36};
  const QString deg = Module1::symbol_degree;
  const auto add = [&](double step, Style style, const QString& s) {
    r.push_back(line(step, 40, cv, style, s));
  };
  add(1.5, kPlain, "The voltage is varied according to the scan settings. ");
  add(1, kBold, "The initial or rest potential should be a voltage where the initial");
  add(1, kBold, " species is the primary one based on the distribution diagram. ");
  add(1, kPlain, "The voltage will go from the initial value to one extreme and");
  add(1, kPlain, "then the other extreme and then return to the initial value.");
  add(1, kPlain, "If you start at one end, the scan direction is irrelevant.");
  add(1.5, kItalic, "The current depends on the Nernst equation and the rate constants.");
  add(1.5, kPlain, "In the IUPAC convention, potentials become more positive");
  add(1, kPlain, "along the x-axis and oxidation current is positive along the y-axis.");
  add(1, kPlain, "In the polarographic convention, potentials become more negative");
  add(1, kPlain, "along the (positive) x-axis and reduction currents are positive along y.");
  add(1, kPlain, "(The difference means the graph is rotated 180" + deg + " to change conventions.)");
  add(1.5, kPlain, "Normally you plot i(V), but you can select V(t) to graph the voltage as a");
  add(1, kPlain, "function of time, or C(x) to graph chemical concentrations as a function ");
  add(1, kPlain, "of distance from the electrode. Far from the electrode the concentrations");
  add(1, kPlain, "will match that of the bulk solution. In the ideal case the redox product");
  add(1, kPlain, "will still be near the electrode so the return scan will have the same peak ");
  add(1, kPlain, "height as the forward scan. E" + deg + " is halfway between the two peaks.");
  // The rate constants' subscripts hang a fifth of a pitch below their rows.
  const QString decay =
      "k   is the first-order rate of chemical decomposition with half-life (ln 2)/k  .";
  r.push_back(row(1.5, 40, cv,
                  {text("k   is the electron transfer rate. Change by factors of ten to see an "
                        "effect."),
                   pitchFifth("e", "k")}));
  r.push_back(row(1, 40, cv,
                  {text(decay), pitchFifth("c", "k"),
                   pitchFifth("c", "k   is the first-order rate of chemical decomposition with "
                                   "half-life (ln 2)/k")}));
  add(1, kPlain, "Non-zero values mean the redox product is not chemically stable. The ");
  add(1, kPlain, "effect of the rate constants on the graphs will depend on the voltage scan");
  r.push_back(row(1, 40, cv,
                  {text("rate. Faster scans make the rate of electron transfer, k  , more "
                        "important. "),
                   pitchFifth("e", "rate. Faster scans make the rate of electron transfer, k")}));
  r.push_back(row(1, 40, cv,
                  {text("Slower scans make the chemical decomposition rate, k  , more important."),
                   pitchFifth("c", "Slower scans make the chemical decomposition rate, k")}));
}

Rows redoxPage() {
  Rows r;
  const QString electrons = "Eo are the standard reduction potentials with e";
  r.push_back(first(1, 100,
                    {text("E   are the standard reduction potentials with e"), sup("o", "E"),
                     sup("-", electrons), at("on the left.", electrons + "- ")}));
  r.push_back(row(1.5, 100, kAll,
                  {text("O + y H   + n e   = R + z H  O"), sup("+", "O + y H"),
                   sup("-", "O + y H   + n e"), sub("2", "O + y H   + n e   = R + z H")}));
  r.push_back(nernstRow());
  r.push_back(gap(1));

  const Types species{31, 32, 35, 37, 38}, titration{33, 34, 40};
  const auto add = [&](double step, Types t, Style style, const QString& s) {
    r.push_back(line(step, 40, t, style, s));
  };
  const auto wrongSide = [&](Types t) {
    r.push_back(row(1, 40, t,
                    {text("If H   or H  O is on wrong side, use a negative coefficient."),
                     sup("+", "If H"), sub("2", "If H   or H")}));
  };
  add(1.5, species, kPlain, "List species from lowest to highest oxidation state.");
  add(1, species, kPlain, "Names will then add to the reaction equations.");
  add(1, species, kPlain, "Fill in the coefficients and the voltages.");
  wrongSide(species);
  add(1.5, species, kPlain, "pH is a constant from added strong acid, strong base or buffer.");
  add(1.5, {32, 38}, kPlain, "Moles/liter is the total for the mass balance equation.");

  add(1.5, titration, kPlain, "For the reductant being oxidized,");
  add(1, titration, kPlain, "list species from lowest to highest oxidation state.");
  add(1.5, titration, kPlain, "For the oxidant being reduced,");
  add(1, titration, kPlain, "list species from highest to lowest oxidation state.");
  add(1.5, titration, kPlain, "Names will then add to the reaction equations.");
  add(1, titration, kPlain, "Fill in the coefficients and the voltages.");
  wrongSide(titration);
  add(1.5, titration, kPlain, "pH is a constant from added strong acid, strong base or buffer.");
  r.push_back(row(1.5, 40, titration, formula("Special note for Cr_{2}O_{7}^{-2}, dichromate:")));
  r.push_back(row(1, 40, titration,
                  formula("Double the molarity and use Cr^{+6} + 3e^{-} + 7H^{+} = Cr^{+3} + "
                          "3.5 H_{2}O.")));
  r.push_back(row(1.5, 40, titration, formula("Special note for I_{2}, iodine:")));
  r.push_back(
      row(1, 40, titration, formula("Double the molarity and use I^{0} + e^{-} = I^{-}.")));

  const Types frost{35};
  add(1.5, frost, kItalic, "The plotted points will show the relative free energies of");
  add(1, frost, kItalic, "each species. The most stable state is the lowest.");
  add(1.5, frost, kItalic,
      "The slope of the line connecting any two points is E" + Module1::symbol_degree + " for");
  add(1, frost, kItalic, "the half reaction involving those species.");
  add(1.5, frost, kPlain, "The more reduced species occur at the left and the more");
  add(1, frost, kPlain, "oxidized species occur at the right.");
  add(1.5, frost, kPlain, "It is often useful to overlay two plots with different pH to");
  add(1, frost, kPlain, "see changes in relative stabilities between acid and base.");

  addCyclicRows(r);

  add(1.5, {37, 38}, kItalic,
      "The fraction of each species at the chosen voltage will be calculated.");
  const Types distribution{31, 37}, logc{32, 38};
  add(1.5, distribution, kItalic,
      "The plotted lines will show the relative amount of each solution species");
  add(1, distribution, kItalic,
      "as a function of the voltage. The more reduced species occur at the left");
  add(1, distribution, kItalic, "and the more oxidized species occur at the right.");
  add(1.5, logc, kItalic, "The plotted lines will show log(concentration) of each species as");
  add(1, logc, kItalic, "a function of the voltage. The log(concentration) for a solid is zero. ");
  add(1, logc, kItalic, "The more reduced species occur at the left and the more oxidized ");
  add(1, logc, kItalic, "species occur at the right.");
  add(1.5, titration, kItalic, "The plotted lines will show the voltage of the solution versus the ");
  add(1, titration, kItalic,
      "specified reference electrode as a function of the fraction titrated.");
  add(1, titration, kItalic, "Click on mL and specify the molarity of the solutions to instead");
  add(1, titration, kItalic, "show mL titrant added on the x-axis.");
  add(1.5, {34}, kItalic, "The plotted lines will also show the relative amount of each");
  add(1, {34}, kItalic, "species during the titration.");

  const Types pourbaix{39};
  add(1.5, pourbaix, kPlain, "Name the element and the species to be plotted. The order");
  add(1, pourbaix, kPlain, "does not matter. Names will appear in the reaction equations.");
  add(1.5, pourbaix, kPlain, "Fill in the reaction coefficients. Use negative coefficients if a");
  add(1, pourbaix, kPlain, "species belongs on the other side of the chemical equation.");
  add(1.5, pourbaix, kPlain, "Fill in the voltages for the standard reduction reaction.");
  add(1.5, pourbaix, kItalic, "The plotted areas show the primary species at that voltage and pH.");

  add(1.5, kAll, kBold, "Example will supply some typical values.");
  return r;
}

}  // namespace

void drawPage(platform::Graphics& g, int itype) {
  Rows rows;
  switch (types::row(itype).help) {
    case types::HelpPage::AcidBase:
      rows = acidBasePage();
      break;
    case types::HelpPage::MetalLigand:
      rows = metalLigandPage();
      break;
    case types::HelpPage::Solubility:
      rows = solubilityPage();
      break;
    case types::HelpPage::Redox:
      rows = redoxPage();
      break;
    case types::HelpPage::None:
    case types::HelpPage::Closes:
      return;
  }
  const double th = g.textHeight();
  const int pitch = static_cast<int>(std::trunc(th + 1));
  double k = 1;
  drawRows(g, itype, rows, k, pitch);
}

}  // namespace help
