#pragma once
// Expensedetails, "Expense Master Details": the daily expenses one at a time in order of date.

#include "browse/browser.h"

namespace browse {

class Expensedetails : public Browser {
  Q_OBJECT
 public:
  explicit Expensedetails(QWidget* parent = nullptr);

 protected:
  void load() override;
};

}  // namespace browse
