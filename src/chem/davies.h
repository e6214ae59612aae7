#pragma once

namespace chem {
// The Davies activity coefficient of an ion of charge magnitude z at ionic
// strength I, in double precision: 10^(-z²(0.51·√I/(1 + √I) − 0.15·I)).
// Not a number for a negative I.
double daviesCoefficient(int z, double I);
// True when coefficients can be computed at I: I is a finite number, not
// negative, and every coefficient up to the largest charge the table holds
// stays inside the single range (above I ≈ 4.9 the highest ones overflow).
bool daviesUsable(float I);
}  // namespace chem

namespace Module1 {
// Fills the activity-coefficient table f(0..10) for one series: Davies
// coefficients when the series asks for corrections (or `always`, as the
// activity calculator computes), all ones otherwise.
void davies(int series, bool always = false);
}  // namespace Module1
