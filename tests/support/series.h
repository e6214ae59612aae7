#pragma once
// Small series for tests, with constants as a chemist would type them: set*
// fills the numbers a renderer or a solver reads; store* types them into the
// family's input window and runs its own store, which also keeps the typed
// texts of the series' record.

#include <QString>
#include <initializer_list>

namespace testing_support {

// Acid-base series s: an acid with the given log Ka values (strongest
// first), analyte and titrant concentrations, charge of the fully
// protonated species; titrated with strong base.
void setAcid(int s, std::initializer_list<double> logKa, double c, double b = 0.1, int chargeH = 0,
             double mL = 25);

// Typed into the acid-base window with "Log K" ticked and stored; the note
// becomes the family's note, which the record keeps in slot 0.
void storeAcid(int s, const QString& note, std::initializer_list<double> logKa, double c, double b = 0.1,
               int chargeH = 0, int counter = 0, double mL = 25);

// Metal-ligand series s: a metal with the given stepwise log Kf values,
// metal and ligand concentrations, and the ligand's binding fraction aN.
void setMetal(int s, std::initializer_list<double> logKf, double cm, double cl = 0.01, double an = 1);

// Typed into the metal-ligand window with "Log K" and "pL" ticked and
// stored; chosenPL (empty for none) is the chosen pL field.
void storeMetal(int s, const QString& system, std::initializer_list<double> logKf, double cm, double cl,
                int chargeM, int chargeL, const QString& chosenPL = QString());

}  // namespace testing_support
