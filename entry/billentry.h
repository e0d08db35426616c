#pragma once
// Bill entry: makes a customer bill one line at a time. Each saved line is a sale that lowers the
// item's stock and is also a line of the table Bill, which the printed bill lists. Opening the
// screen starts a new, empty bill.

#include "entry/linescreen.h"

namespace entry {

class Billentry : public LineScreen {
  Q_OBJECT
 public:
  explicit Billentry(QWidget* parent = nullptr);

 protected:
  void load() override;

 private:
  void save();
  void refresh();
  void printBill();

  QPushButton* command2_;
};

}  // namespace entry
