#pragma once
// The item group, item name and size combo boxes of the purchase, sale and bill screens, whose
// lists come from the item master (data/store/items.h).
//
// A pick from a list (mouse, arrow keys, wheel: QComboBox::activated) refills the next list:
// a group pick lists the item names of that group, one entry per master row, so a name held in
// three sizes is listed three times; an item-name pick lists its sizes. Typing into a box, or the
// program setting its text, refills nothing. Lists keep the order in which rows were added.
//
// Usage, in a screen's constructor and load step:
//   pickers_.attach(addComboBox("cmbgroup", ...), addComboBox("cmbitemname", ...),
//                   addComboBox("cmbsize", ...));
//   void load() override { openConnection(); pickers_.fillGroups(); ... }

#include <QString>
#include <QStringList>
#include <functional>

#include "data/store/items.h"

class QComboBox;

namespace frame {
class Screen;
}

namespace entry {

using data::items::ItemKey;

class Pickers {
 public:
  explicit Pickers(frame::Screen& screen);
  Pickers(const Pickers&) = delete;
  Pickers& operator=(const Pickers&) = delete;

  // Takes the three boxes the screen placed and connects the cascade.
  void attach(QComboBox* group, QComboBox* itemName, QComboBox* size);

  // The load step's group fill: every distinct group of the master, in the order the database
  // returns them. The texts stay empty. Throws data::EngineError.
  void fillGroups();

  // Empties the three texts and keeps the three lists (after a save, on Refresh).
  void clearTexts();

  ItemKey key() const;
  QComboBox* group() const { return group_; }
  QComboBox* itemName() const { return itemName_; }
  QComboBox* size() const { return size_; }

 private:
  void groupPicked();
  void itemNamePicked();
  // Empties a list, then fills it with the entries read; none leaves it empty.
  void refill(QComboBox* box, const std::function<QStringList()>& entries);

  frame::Screen& screen_;
  QComboBox* group_ = nullptr;
  QComboBox* itemName_ = nullptr;
  QComboBox* size_ = nullptr;
};

}  // namespace entry
