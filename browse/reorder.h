#pragma once
// Reorder, "Reorder Details": the items whose stock lies below a quantity, for one group or for
// all, listed in the grid.

#include "browse/grid.h"
#include "data/database.h"
#include "frame/screen.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace browse {

class Reorder : public frame::Screen {
  Q_OBJECT
 public:
  explicit Reorder(QWidget* parent = nullptr);
  ~Reorder() override;

  Grid* grid() const { return grid_; }

 protected:
  void load() override;
  bool previewKey(QKeyEvent* event) override;

 private:
  void showReport();
  void backToQuery();
  void setQueryVisible(bool visible);

  QComboBox* combo1_ = nullptr;
  QLineEdit* txtqty_ = nullptr;
  QPushButton* cmdshowall_ = nullptr;
  Grid* grid_ = nullptr;
  data::Recordset reorder_;  // the reorder cursor
};

}  // namespace browse
