#pragma once
// Item entry: adds new items to the item master, each with the next serial number.

#include "data/database.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class Itementry : public frame::Screen {
  Q_OBJECT
 public:
  explicit Itementry(QWidget* parent = nullptr);

 protected:
  void load() override;
  void closing() override;

 private:
  void save();
  void reset();
  // The next free serial number (data/serials.h).
  QString proposal();
  void emptyBoxes();

  QLineEdit* txtSerialNo_;
  QLineEdit* txtitemname_;
  QLineEdit* txtCodeNo_;
  QLineEdit* txtGroupname_;
  QLineEdit* txtSize_;
  QLineEdit* txtwhitestd_;
  QLineEdit* txtredstd_;
  QLineEdit* txtspstd_;
  QLineEdit* txtdeluxstd_;
  QLineEdit* txtqty_;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;

  data::Recordset items_;
};

}  // namespace entry
