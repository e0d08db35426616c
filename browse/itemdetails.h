#pragma once
// Itemdetails, "Item Master Details": the item master one item at a time, with Update and Delete
// of the item shown.

#include "browse/browser.h"

namespace browse {

class Itemdetails : public Browser {
  Q_OBJECT
 public:
  explicit Itemdetails(QWidget* parent = nullptr);

 private:
  void updateItem();
  void deleteItem();
  // After each change the connection is closed and opened again, with the result set back on
  // its first row; the boxes keep what they show.
  void reopen();
  QString text(const char* box) const;
};

}  // namespace browse
