#pragma once
// A set of radio buttons that works as one control array: one member is
// chosen at a time, and every choice is reported once, with the chosen
// member's index. A choice is a click (also on the member already chosen),
// a member checked by code, or select(). Handlers that reload or toggle
// something on each choice ("select again to reverse") rely on exactly one
// report per choice.

#include <QObject>
#include <map>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;

namespace platform {

class RadioSet : public QObject {
  Q_OBJECT
 public:
  explicit RadioSet(QObject* parent);

  // Adds button as the member with this index. Members may sit in
  // different parents; the set keeps them exclusive.
  void add(QRadioButton* button, int index);
  // The member with this index, or null.
  QRadioButton* member(int index) const;
  // The index of the chosen member, or -1 when none is chosen.
  int chosen() const;
  // Chooses the member by code; reported like a click, also when it is the
  // member already chosen.
  void select(int index);

 signals:
  void choice(int index);

 private:
  QButtonGroup* group_;
  std::map<int, QRadioButton*> members_;
  // The member being pressed and whether it was chosen before the press:
  // a click on a chosen member changes nothing and is reported on release.
  QAbstractButton* pressed_ = nullptr;
  bool pressedWasChosen_ = false;
};

}  // namespace platform
