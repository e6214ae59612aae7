#pragma once
// The data table of the voltammetry plots: for every simulated series a
// header row, its start row and one row per time step (time, applied
// potential, current). It is held as the numbers of the last simulation and
// turned into text only where a row is shown or kept.

#include <QString>
#include <QStringList>
#include <vector>

namespace cyclic {

struct CyclicResult;

struct TableBlock {
  int series = 0;
  bool stepped = false;  // false: the header and start rows only
  std::vector<float> vt, vv, vi;  // steps 0..N
};
using Table = std::vector<TableBlock>;

// The rows a series contributes, from its results.
TableBlock tableBlock(int series, const CyclicResult& result);

// The column captions of a block's header row (after "Index<series>").
inline constexpr const char* kTableColumns[3] = {"Seconds", "Applied volts", "Microamps"};

int rowCount(const Table& table);
// The text of a cell (column 0..3); the start row's current is empty.
QString cell(const Table& table, int row, int column);
// Every row, its cells separated by a tab.
QStringList tableLines(const Table& table);

// Simulates the series the plot shows (1..no, or only no2 for the profile
// kind) from the shared state, as the data table lists them.
Table simulateTable();

}  // namespace cyclic
