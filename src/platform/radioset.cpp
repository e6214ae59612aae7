#include "platform/radioset.h"

#include "platform/application.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace platform {

RadioSet::RadioSet(QObject* parent) : QObject(parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  connect(group_, &QButtonGroup::idToggled, this, platform::guarded([this](int index, bool on) {
    if (on) emit choice(index);
  }));
  connect(group_, &QButtonGroup::buttonPressed, this, platform::guarded([this](QAbstractButton* button) {
    pressed_ = button;
    pressedWasChosen_ = button->isChecked();
  }));
  connect(group_, &QButtonGroup::idClicked, this, platform::guarded([this](int index) {
    const bool reclick = pressed_ == member(index) && pressedWasChosen_;
    pressed_ = nullptr;
    // A click that chose a new member was reported by its toggle.
    if (reclick) emit choice(index);
  }));
}

void RadioSet::add(QRadioButton* button, int index) {
  members_[index] = button;
  group_->addButton(button, index);
}

QRadioButton* RadioSet::member(int index) const {
  auto it = members_.find(index);
  return it == members_.end() ? nullptr : it->second;
}

int RadioSet::chosen() const { return group_->checkedId(); }

void RadioSet::select(int index) {
  QRadioButton* button = member(index);
  if (button == nullptr) return;
  if (button->isChecked()) emit choice(index);
  else button->setChecked(true);
}

}  // namespace platform
