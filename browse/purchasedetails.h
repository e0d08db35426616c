#pragma once
// The screen purchasedetails, "Purchase Master Details": the purchases one at a time in order of
// purchase date, with the grand total of all purchases.

#include "browse/browser.h"

class QLineEdit;

namespace browse {

class Purchasedetails : public Browser {
  Q_OBJECT
 public:
  explicit Purchasedetails(QWidget* parent = nullptr);

 protected:
  void dataOpened() override;

 private:
  QLineEdit* txtgtotal_ = nullptr;
};

}  // namespace browse
