#pragma once
// "Cyclic Voltammetry Data": the time, applied potential and current of
// every step of every series of the last simulation, in a list that a screen
// paint of the voltammetry refills while the window is open.

#include <QAbstractTableModel>

#include "chem/cyclic_table.h"
#include "shell/dialog.h"
#include "state/module1.h"

class QPushButton;
class QTableView;

namespace cyclic {

// The rows of a table as a list model (no header row of its own: each
// block's header is one of its rows).
class TableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void setTable(Table table);
  const Table& table() const { return table_; }

 private:
  Table table_;
  int rows_ = 0;
};

}  // namespace cyclic

class WindowEData : public shell::SingleDialog<WindowEData> {
  Q_OBJECT
 public:
  static constexpr shell::DialogKind kKind = shell::DialogKind::EData;
  static WindowEData* ifOpen() {
    return Module1::WindowEDataisopen ? static_cast<WindowEData*>(shell::Dialog::live(kKind)) : nullptr;
  }

  void setTable(cyclic::Table table) { model_->setTable(std::move(table)); }
  const cyclic::Table& table() const { return model_->table(); }
  // Every row in list order, its cells separated by a tab.
  QStringList tableLines() const { return cyclic::tableLines(model_->table()); }

  QTableView* Listbox1 = nullptr;
  QPushButton* PushButton1 = nullptr;  // Close

  void PushButton1_Pressed();

 protected:
  void opening() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  template <class W>
  friend W* shell::accessor();
  WindowEData();

  cyclic::TableModel* model_ = nullptr;
};
