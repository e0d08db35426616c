#pragma once
// Item entry: adds new items to the item master, each with the next serial number.

#include <optional>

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

 private:
  void save();
  // Stores the item under the proposed serial number: the next proposal, or none when another
  // program took the number (the screen then offers the next free one).
  std::optional<QString> store(const QString& proposed);
  void offer(const QString& taken, const QString& free);
  // The Refresh click: the boxes emptied and a fresh proposal.
  void refresh();
  // Empties the boxes, shows the proposal and puts the focus in the item's name.
  void reset(const QString& proposal);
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
};

}  // namespace entry
