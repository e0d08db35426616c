#pragma once
// Daily expense entry: records one expense of the shop at a time, with today's date, an amount
// and a detail of as many lines as it needs.

#include "frame/memobox.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

class DailyExpense : public frame::Screen {
  Q_OBJECT
 public:
  explicit DailyExpense(QWidget* parent = nullptr);

 protected:
  void load() override;

 private:
  void save();
  void refresh();

  QLineEdit* txtdate_;
  QLineEdit* txtamount_;
  frame::MemoBox* txtdetail_;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;
};

}  // namespace entry
