#pragma once
// The menu items that choose a plot, solve or Definitions type.

#include <QString>
#include <vector>

namespace shell {

enum class MenuGroup { Plot, Solve, Definitions };

struct TypeItem {
  MenuGroup group;
  const char* name;      // menu item name, also the accessor name
  const char* text;      // the item's text
  const char* shortcut;  // "" for none
  int type;              // plot or Definitions type; for Solve items the distribution member
                         // of the family table's Solve pair
  bool separatorBefore = false;
};

const std::vector<TypeItem>& typeItems();
const TypeItem* typeItemByName(const QString& name);

// The type a Solve item chooses: its distribution member when dlc(1) = -1,
// its log member otherwise.
int solveType(const TypeItem& item);

// Definitions pictures: the picture files of a Definitions type (one page, or
// two stacked), empty for any other type.
std::vector<QString> definitionPictureFiles(int itype);

}  // namespace shell
