#pragma once
// Purchase entry: records one purchase from a dealer and raises the item's stock.

#include "entry/line.h"
#include "entry/pickers.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class Purchaseentry : public frame::Screen {
  Q_OBJECT
 public:
  explicit Purchaseentry(QWidget* parent = nullptr);

 protected:
  void load() override;

 private:
  void save();
  void reset();

  QLineEdit* txtdate_;
  QLineEdit* txtdname_;
  QLineEdit* txtprice_;
  QLineEdit* txtqty_;
  QLineEdit* txttamount_;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;
  Pickers pickers_;
  LineBoxes boxes_;
};

}  // namespace entry
