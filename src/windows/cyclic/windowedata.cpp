#include "windows/cyclic/windowedata.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/system.h"
#include "shell/placement.h"
#include "windows/common/formcontrols.h"
#include "windows/cyclic/windowcyclic.h"

namespace cyclic {

int TableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return cell(table_, index.row(), index.column());
}

void TableModel::setTable(Table table) {
  beginResetModel();
  table_ = std::move(table);
  rows_ = cyclic::rowCount(table_);
  endResetModel();
}

}  // namespace cyclic

namespace {

// Column widths as shares of the list's width.
constexpr double kColumnShare[4] = {0.15, 0.27, 0.29, 0.29};

class DataView : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTableView::resizeEvent(e);
    const int w = viewport()->width();
    for (int c = 0; c < 4; ++c) setColumnWidth(c, static_cast<int>(std::trunc(w * kColumnShare[c])));
  }
};

// The window is three pixels higher than the 210 its controls were laid out
// in, so that the Close button at 183, raised to 30 pixels by the opening,
// ends inside it. The list and the button keep their distances from the
// bottom edge as the window changes size: the list ends where Close starts.
constexpr int kHeight = 213;
constexpr int kCloseTop = kHeight - 183;

}  // namespace

WindowEData::WindowEData()
    : SingleDialog(kKind, &Module1::WindowEDataisopen, QStringLiteral("Cyclic Voltammetry Data"), 370, kHeight) {
  // Unlike the input windows, the list grows with the window.
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  setSizeGripEnabled(true);
  model_ = new cyclic::TableModel(this);
  auto* view = new DataView(this);
  view->setObjectName(QStringLiteral("Listbox1"));
  view->setModel(model_);
  view->setGeometry(0, 0, 370, kHeight - kCloseTop);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setShowGrid(false);
  view->setFocusPolicy(Qt::NoFocus);
  // Rows of one height: the view need not measure a thousand rows.
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 2);
  Listbox1 = view;
  PushButton1 = windows::makeButton(this, QStringLiteral("PushButton1"), QStringLiteral("Close"), 281, 183, 80, 20,
                                    true);
  PushButton1->setAutoDefault(false);
  connect(PushButton1, &QPushButton::clicked, this, platform::guarded([this] { PushButton1_Pressed(); }));
}

void WindowEData::resizeEvent(QResizeEvent* e) {
  shell::Dialog::resizeEvent(e);
  // Anchored: the list to all four edges, Close to the right and bottom.
  Listbox1->setGeometry(0, 0, width(), std::max(0, height() - kCloseTop));
  PushButton1->move(width() - (370 - 281), height() - kCloseTop);
}

void WindowEData::opening() {
  using namespace Module1;
  if (track) platform::trace(QStringLiteral("Tracking on: WindowEData.Opening"));
  PushButton1->resize(PushButton1->width(), 30);
  if (windowCyclicisopen)
    if (WindowCyclic* input = WindowCyclic::ifOpen()) {
      setLeft(std::max(input->Left(), 0));
      setTop(std::min(input->Top() + input->Height() + windowgaptop,
                      platform::firstDisplaySize().height() - Height()));
    }
}

void WindowEData::PushButton1_Pressed() { Close(); }
