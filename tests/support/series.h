#pragma once
// Small series for tests, with constants as a chemist would type them: set*
// fills the numbers a renderer or a solver reads, store* also the typed
// texts of the series' record, as the input window's store leaves them.

#include <QString>
#include <initializer_list>

namespace testing_support {

// Acid-base series s: an acid with the given log Ka values (strongest
// first), analyte and titrant concentrations, charge of the fully
// protonated species; titrated with strong base.
void setAcid(int s, std::initializer_list<double> logKa, double c, double b = 0.1, int chargeH = 0,
             double mL = 25);

// The same as the acid-base window stores it after the user typed these
// values with "Log K" ticked; slot 0 of the text record holds the window's
// note at the time, which is also the family's note.
void storeAcid(int s, const QString& note, std::initializer_list<double> logKa, double c, double b = 0.1,
               int chargeH = 0, int counter = 0, double mL = 25);

// Metal-ligand series s: a metal with the given stepwise log Kf values,
// metal and ligand concentrations, and the ligand's binding fraction aN.
void setMetal(int s, std::initializer_list<double> logKf, double cm, double cl = 0.01, double an = 1);

// The same as the metal-ligand window stores it after the user typed these
// values with "Log K" and "pL" ticked; chosenPL (empty for none) is the
// chosen pL field.
void storeMetal(int s, const QString& system, std::initializer_list<double> logKf, double cm, double cl,
                int chargeM, int chargeL, const QString& chosenPL = QString());

}  // namespace testing_support
