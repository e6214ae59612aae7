#pragma once

namespace Module1 {
// Fills the activity-coefficient table f(0..10) for one series: Davies
// coefficients when the series asks for corrections (or the calculator is
// computing, itype 29), all ones otherwise.
void davies(int series);
}  // namespace Module1
