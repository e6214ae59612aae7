#pragma once
// What the Pourbaix window knows without its controls: a series as texts
// and its record in the shared state, the two worked examples, and the
// balanced half reaction that a row's texts describe.

#include <QString>
#include <array>

namespace pourbaix {

// The coefficient texts of one row as typed: a (other species), b (master
// ion), c (electrons) and E°, volts.
struct Coefficients {
  QString other, master, electrons, e0;
};

// One series as the form holds it.
struct SeriesTexts {
  QString note;                       // the family's data note
  QString emax, emin;                 // the potential range, volts
  std::array<QString, 10> names;      // 0 element, 1..7 species, 8 master ion, 9 other species
  std::array<Coefficients, 8> rows;   // rows 1..7; 0 is the element and unused
};

// Series s from the texts: the typed texts for the form, the names for the
// legends, titles and keep record, the numbers (leading-number conversion)
// for the diagram, nK(s) the highest row with a species name (a name of
// blanks counts), and maxy and miny from E max and E min. Every row 1..7 is
// stored, named or not.
void storeSeries(int s, const SeriesTexts& texts);
// The texts of series s as stored, for the form.
SeriesTexts storedSeries(int s);

struct Example {
  QString name;                       // the note and plot title
  QString element;
  std::array<QString, 5> species;     // rows 1..5; rows 6 and 7 are emptied
  std::array<Coefficients, 5> rows;
};

// Sulfur (example 1) and iron (example 2).
const Example& sulfurExample();
const Example& ironExample();
// The form as the example fills it: master ion "H+", other species "H2O",
// E max 2 and E min -2 V.
SeriesTexts exampleTexts(const Example& example);

// The half reaction of one row, written as a reduction in the formula text
// convention (a backslash before a plain "+" and before a plain number):
// element + a other + b master + c e- = species, each term on the side its
// sign puts it, the electrons with the oxidised form. A coefficient of
// magnitude below 1 (0 included) writes no term, a magnitude of exactly 1
// no number.
QString composeHalfReaction(const QString& element, const QString& species, const QString& otherName,
                            const QString& masterName, const QString& a, const QString& b, const QString& c);

}  // namespace pourbaix
