#pragma once
// The master-ion system of one series: up to ten species rows
//     [S_j] = K_j · [X]^n_j · [C]^m_j
// written through a master ion X and an optional constant species C held at
// a fixed concentration.
//
// - The activity pass turns the constants typed by the user into
//   concentration constants for every series that asks for corrections.
// - The charge-balance scan finds the [X] at which the net charge of X and
//   of the listed species is zero, on a grid of 0.001 in pX from 0 to 14.
//
// A row is a species row only while its K text is not empty: rows without a
// K, also those between filled rows, take part in nothing (the keep records
// still write their texts).

#include <QString>
#include <array>
#include <cmath>

#include "chem/terms.h"

namespace chem {

// The no-answer text of the scan, with its leading blank.
inline constexpr const char* kNoMasterIonAnswer = " No answer found.";
// The message of a series whose charges lie beyond the activity table.
inline constexpr const char* kMasterIonChargesTooLarge = "Ion charges are too large for activity corrections!";

struct MasterIonRow {
  int z = 0;     // charge of the species
  double K = 0;  // effective constant K' (constant species folded in)
  float n = 0;   // power of the master ion
};

struct MasterIonProblem {
  int zX = 0;  // charge of the master ion
  std::array<MasterIonRow, 10> rows{};
  int count = 0;  // rows in use, rows[0..count-1]
};

struct MasterIonAnswer {
  bool found = false;
  int index = 0;  // grid index of the best point (pX · 1000)
  float X = 1;    // [X] at the best point
  float pX = 0;   // -log10(X), single precision
};

// The grid runs from pX 0 to this pX.
inline constexpr int kMasterIonMaxPX = 14;

// zX·X + Σ z_j·K'_j·X^n_j, summed in double precision in row order.
double masterIonBalance(const MasterIonProblem& problem, float X);

// Scans the grid for the point of smallest |balance| (the earlier point
// wins a tie). The point is an answer only strictly inside the grid and
// where the balance changes sign between it and a neighbouring point, or is
// exactly 0 there: a best point that merely comes closest to a balance
// without a root is not reported. A balance that is not finite at the point
// or at the neighbours compared gives no answer either.
MasterIonAnswer solveMasterIon(const MasterIonProblem& problem);

// --- the master-ion records of the shared state

// The species rows a series holds.
inline constexpr int kMasterIonRows = 10;

// The last row of a series that the computations read: nK, kept inside the
// row table (another family can leave any count in nK).
int masterIonLastRow(int series);

// True when row j of series s is a species row (its K text is not empty).
bool masterIonRowInUse(int row, int series);

// The effective constant of row j: Ks(1) times constantspeciesvalue^Ks(3)
// when that power is not 0, in single precision.
float masterIonEffectiveK(int row, int series);

// The terms of the species rows of one series along a sweep in pX at t
// steps per unit (pX = k / t): w · K · c^m / 10^(n · pX) for each row in
// use, in single precision as the fractions have always been computed.
// Steep powers take a term beyond the single-precision range inside the
// axis; the fractions then follow from the terms' base-10 logarithms,
// relative to the largest (chem/terms.h).
class MasterIonTerms {
 public:
  using Values = std::array<float, kMasterIonRows>;

  MasterIonTerms(int series, int t);

  // The last row (rows 0..last()) and whether a row holds a species.
  int last() const { return n_; }
  bool used(int row) const { return rows_[static_cast<size_t>(row)].used; }

  // The terms of rows 0..last() at step k into a (0 for a row not in use)
  // and their sum, of which each row's fraction is its share. When a term
  // lies beyond the single-precision range (or every term below it) they
  // come relative to the largest term. False when the step has no fractions:
  // a row in use has no logarithm there, or no row has a term.
  bool at(int k, Values& a, double& sum) const {
    sum = 0;
    for (int l = 0; l <= n_; ++l) {
      const size_t s = static_cast<size_t>(l);
      a[s] = rows_[s].used ? rows_[s].at(k, t_) : 0.0f;
      sum += a[s];
    }
    if (sum != 0 && std::isfinite(sum)) return true;
    return relative(k, a, sum);
  }

 private:
  // The largest whole power of the master ion whose steps are kept in a
  // table, and the span of pX in units that the table covers either side.
  static constexpr int kMaxPower = 40;
  static constexpr int kSpanUnits = 16;
  using Powers = PowerSteps<kMaxPower * kSpanUnits, double, -kMaxPower * kSpanUnits>;

  struct Row {
    bool used = false;
    float base = 0;   // w · K · c^m
    float n = 0;      // the power of the master ion
    bool whole = false;
    double logBase = 0;  // log10 of w · K · c^m from its factors
    float at(int k, int t) const {
      if (n * static_cast<float>(k) == 0) return base;
      // 10^(n k / t), exactly as pow gives it.
      const double power = whole ? Powers::at(-static_cast<int>(n) * k, t)
                                 : std::pow(10.0, static_cast<double>(n) * k / t);
      return static_cast<float>(base / power);
    }
    // log10 of the term at step k: kNoTerm for a term that is 0, NaN where
    // the term has no logarithm.
    double logAt(int k, int t) const {
      if (logBase == kNoTerm) return kNoTerm;
      return logBase - static_cast<double>(n) * k / t;
    }
  };

  bool relative(int k, Values& a, double& sum) const;

  int t_;
  int n_;
  std::array<Row, kMasterIonRows> rows_{};
};

// Series `series` as the scan sees it, with the master ion of `masterSeries`
// (the edited series: the window keeps one master ion for all series).
MasterIonProblem masterIonProblemFromState(int series, int masterSeries);

// The activity pass over series 1..no: each series with corrections on has
// its rows' constants rebuilt from the raw constants (Ksraw) as
// K / f(|z_j|) · f(|zX|)^n_j. A series with a charge beyond the activity
// table has its corrections switched off (iDavies = 0) and its raw
// constants restored; the message for the user is returned (empty when
// every series could be corrected). zX is the charge of the master ion.
QString masterIonActivityPass(int no, int zX);

}  // namespace chem
