// The half reactions the Pourbaix form composes, and the chemistry of its
// two examples: every row balances in atoms and charge.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "chem/text.h"
#include "platform/numtext.h"
#include "windows/pourbaix/pourbaixrows.h"

namespace {

using pourbaix::composeHalfReaction;

// What a person reads: the formula text without its backslashes.
QString seen(const QString& composed) { return QString(composed).remove(QLatin1Char('\\')); }

TEST(PourbaixHalfReaction, ComposesBalancedReductions) {
  struct Case {
    const char *element, *species, *a, *b, *c, *expected;
  };
  const Case cases[] = {
      // The example rows.
      {"S(s)", "HSO4-", "4", "-7", "-6", "HSO4- \\+ \\7 H+ \\+ \\6 e- = S(s) \\+ \\4 H2O"},
      {"S(s)", "SO4-2", "4", "-8", "-6", "SO4-2 \\+ \\8 H+ \\+ \\6 e- = S(s) \\+ \\4 H2O"},
      {"S(s)", "H2S", "0", "2", "2", "S(s) \\+ \\2 H+ \\+ \\2 e- = H2S"},
      {"S(s)", "HS-", "0", "1", "2", "S(s) \\+ H+ \\+ \\2 e- = HS-"},
      {"S(s)", "S-2", "0", "0", "2", "S(s) \\+ \\2 e- = S-2"},
      {"Fe(s)", "Fe+2", "0", "0", "-2", "Fe+2 \\+ \\2 e- = Fe(s)"},
      {"Fe(s)", "Fe+3", "0", "0", "-3", "Fe+3 \\+ \\3 e- = Fe(s)"},
      {"Fe(s)", "Fe(OH)2(s)", "2", "-2", "-2", "Fe(OH)2(s) \\+ \\2 H+ \\+ \\2 e- = Fe(s) \\+ \\2 H2O"},
      {"Fe(s)", "Fe(OH)3(s)", "3", "-3", "-3", "Fe(OH)3(s) \\+ \\3 H+ \\+ \\3 e- = Fe(s) \\+ \\3 H2O"},
      {"Fe(s)", "FeO4-2", "4", "-8", "-6", "FeO4-2 \\+ \\8 H+ \\+ \\6 e- = Fe(s) \\+ \\4 H2O"},
      // Unit coefficients write no number, either sign.
      {"X", "Y", "-1", "1", "-1", "Y \\+ H2O \\+ e- = X \\+ H+"},
      // Below 1 in magnitude, no term.
      {"X", "Y", "0.5", "-0.5", "1", "X \\+ e- = Y"},
      {"X", "Y", "0", "0", "0", "X = Y"},
      {"X", "Y", "", "abc", "0", "X = Y"},
      // Any negative electron count, however small, puts the species first.
      {"X", "Y", "0", "0", "-0.2", "Y = X"},
      // No species: no " = " when the element comes first.
      {"X", "", "2", "0", "1", "X \\+ \\2 H2O \\+ e-"},
      {"", "", "0", "0", "-2", " \\+ \\2 e- = "},
      // A decimal coefficient goes without its backslash (the formula text
      // draws it plainly anyway); a signed text keeps it.
      {"X", "Y", "2.0", "-1.5", "3", "X \\+ 2.0 H2O \\+ \\3 e- = Y \\+ 1.5 H+"},
      {"X", "Y", "+2", "-2.0", "1", "X \\+ \\+2 H2O \\+ e- = Y \\+ \\2 H+"},
      // A count beyond the double range (refused and marked in its field) is
      // written as typed, never as the infinity it reads as.
      {"Fe(s)", "Fe+3", "0", "0", "-2.4149117e310", "Fe+3 \\+ 2.4149117e310 e- = Fe(s)"},
      {"X", "Y", "2e310", "0", "1", "X \\+ \\2e310 H2O \\+ e- = Y"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(composeHalfReaction(c.element, c.species, "H2O", "H+", c.a, c.b, c.c), QString::fromLatin1(c.expected))
        << c.species << " " << c.a << " " << c.b << " " << c.c;
  // What the form shows for the first sulfur row.
  EXPECT_EQ(seen(composeHalfReaction("S(s)", "HSO4-", "H2O", "H+", "4", "-7", "-6")),
            "HSO4- + 7 H+ + 6 e- = S(s) + 4 H2O");
  // Another master ion stands in every master-ion term.
  EXPECT_EQ(composeHalfReaction("X", "Y", "H2O", "OH-", "0", "-3", "2"), "X \\+ \\2 e- = Y \\+ \\3 OH-");
}

// Atoms of a formula: element symbols with counts, groups in parentheses
// with a count after them; a phase mark "(s)" and the charge are not atoms.
std::map<QString, int> atoms(QString formula) {
  formula.remove(QStringLiteral("(s)"));
  const int sign = Module1::cpos(formula, QStringLiteral("+-"), 1);
  if (sign > 0) formula = formula.left(sign - 1);
  std::map<QString, int> out;
  std::vector<std::map<QString, int>> stack(1);
  static const QRegularExpression token(QStringLiteral("([A-Z][a-z]?|\\(|\\))(\\d*)"));
  for (auto it = token.globalMatch(formula); it.hasNext();) {
    const auto m = it.next();
    const int n = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    if (m.captured(1) == "(") {
      stack.emplace_back();
    } else if (m.captured(1) == ")") {
      std::map<QString, int> group = stack.back();
      stack.pop_back();
      for (const auto& [e, k] : group) stack.back()[e] += k * n;
    } else {
      stack.back()[m.captured(1)] += n;
    }
  }
  return stack.front();
}

TEST(PourbaixExamples, EveryRowBalancesInAtomsAndCharge) {
  EXPECT_EQ(atoms("Fe(OH)3(s)"), (std::map<QString, int>{{"Fe", 1}, {"O", 3}, {"H", 3}}));
  for (const pourbaix::Example* e : {&pourbaix::sulfurExample(), &pourbaix::ironExample()}) {
    const pourbaix::SeriesTexts t = pourbaix::exampleTexts(*e);
    for (int r = 1; r <= 5; ++r) {
      const pourbaix::Coefficients& c = t.rows[static_cast<size_t>(r)];
      const double a = platform::Val(c.other), b = platform::Val(c.master), n = platform::Val(c.electrons);
      // element + a other + b master + n e- = species
      std::map<QString, double> left;
      for (const auto& [el, k] : atoms(t.names[0])) left[el] += k;
      for (const auto& [el, k] : atoms(t.names[9])) left[el] += a * k;
      for (const auto& [el, k] : atoms(t.names[8])) left[el] += b * k;
      std::map<QString, double> right;
      for (const auto& [el, k] : atoms(t.names[static_cast<size_t>(r)])) right[el] += k;
      for (auto& [el, k] : left) EXPECT_EQ(k, right[el]) << e->name.toStdString() << " row " << r << " " << el.toStdString();
      for (auto& [el, k] : right) EXPECT_EQ(k, left[el]) << e->name.toStdString() << " row " << r << " " << el.toStdString();
      const double chargeLeft = Module1::formulacharge(t.names[0]) + b * Module1::formulacharge(t.names[8]) - n;
      EXPECT_EQ(chargeLeft, Module1::formulacharge(t.names[static_cast<size_t>(r)]))
          << e->name.toStdString() << " row " << r;
    }
  }
}

}  // namespace
