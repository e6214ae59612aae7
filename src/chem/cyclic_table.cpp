#include "chem/cyclic_table.h"

#include <algorithm>

#include "chem/cyclic_shared.h"
#include "chem/cyclic_simulation.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace cyclic {

using platform::Str;

TableBlock tableBlock(int series, const CyclicResult& r) {
  TableBlock b;
  b.series = series;
  b.stepped = r.stepped;
  const int rows = r.stepped ? r.N + 1 : 1;
  b.vt.assign(r.vt.data(), r.vt.data() + rows);
  b.vv.assign(r.vv.data(), r.vv.data() + rows);
  b.vi.assign(r.vi.data(), r.vi.data() + rows);
  return b;
}

namespace {

int blockRows(const TableBlock& b) { return 1 + static_cast<int>(b.vt.size()); }

}  // namespace

int rowCount(const Table& table) {
  int n = 0;
  for (const TableBlock& b : table) n += blockRows(b);
  return n;
}

namespace {

QString blockCell(const TableBlock& b, int row, int column) {
  if (row == 0)
    return column == 0 ? QStringLiteral("Index") + Str(b.series) : QString::fromLatin1(kTableColumns[column - 1]);
  const size_t i = static_cast<size_t>(row - 1);
  switch (column) {
    case 0: return Str(row - 1);
    case 1: return Str(b.vt[i]);
    case 2: return Str(b.vv[i]);
    default: return i == 0 ? QString() : Str(b.vi[i]);
  }
}

}  // namespace

QString cell(const Table& table, int row, int column) {
  if (row < 0 || column < 0 || column > 3) return {};
  for (const TableBlock& b : table) {
    const int rows = blockRows(b);
    if (row < rows) return blockCell(b, row, column);
    row -= rows;
  }
  return {};
}

QStringList tableLines(const Table& table) {
  QStringList lines;
  lines.reserve(rowCount(table));
  for (const TableBlock& b : table)
    for (int r = 0; r < blockRows(b); ++r)
      lines << blockCell(b, r, 0) + QLatin1Char('\t') + blockCell(b, r, 1) + QLatin1Char('\t') +
                   blockCell(b, r, 2) + QLatin1Char('\t') + blockCell(b, r, 3);
  return lines;
}

Table simulateTable() {
  using namespace Module1;
  Table table;
  CyclicResult work;
  const int first = icyclic == 2 ? no2 : 1;
  const int last = icyclic == 2 ? no2 : no;
  for (int l = first; l <= last; ++l) {
    simulateCyclic(inputFromState(l), work);
    table.push_back(tableBlock(l, work));
  }
  return table;
}

}  // namespace cyclic
