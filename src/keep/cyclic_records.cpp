#include "keep/cyclic_records.h"

#include "chem/cyclic_table.h"
#include "keep/record.h"
#include "platform/numtext.h"
#include "state/module1.h"

namespace keep {

namespace {

// The inputs in the record's order: concentration, the couples, the sweep,
// then transport and rates. (text index, label)
constexpr struct {
  int k;
  const char* label;
} kInputLines[16] = {
    {5, "Concentration, mol/L = "},
    {1, "Eo1, volts = "},
    {2, "n1 = "},
    {3, "Eo2, volts = "},
    {4, "n2 = "},
    {12, "Scan rate, V/s = "},
    {13, "Initial volts = "},
    {14, "Upper volts = "},
    {15, "Lower volts = "},
    {16, "Scan direction = "},
    {6, "Electrode area, cm+2 = "},
    {7, "Diffusion coefficient, cm+2/s = "},
    {8, "ke1 electron transfer rate, cm/s = "},
    {9, "kc1 chemical decomposition rate, s-1 = "},
    {10, "ke2 electron transfer rate, cm/s = "},
    {11, "kc2 chemical decomposition rate, s-1 = "},
};

}  // namespace

void cyclicRecord(int, Record& out) {
  using namespace Module1;
  const QString blank = QStringLiteral(" ");
  out.line(mytitle(6));
  for (int i = 1; i <= no; ++i) {
    out.line(no >= 2 ? QStringLiteral("Cyclic voltammetry, series ") + platform::Str(i)
                     : QStringLiteral("Cyclic voltammetry"));
    out.line(Module1::cyclic(0, i));
    for (const auto& l : kInputLines) out.line(QString::fromLatin1(l.label) + Module1::cyclic(l.k, i));
    out.line(blank);
  }
  if (icyclic <= 1)
    for (const QString& row : cyclic::tableLines(cyclic::simulateTable())) out.line(row);
  out.line(blank);
}

}  // namespace keep
