#pragma once
// A row of controls that goes on in a second row (and a third) where the window is too narrow
// for one: at any scale, in any font and in any language every control stays inside the window.
// Right to left, the rows run from the right.

#include <QLayout>
#include <QList>

namespace report {

class FlowLayout : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  // A gap that takes the room left in its row, pushing what follows to the row's end.
  void addStretch();

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in rows within rect (only measures unless place is set); gives the height.
  int arrange(const QRect& rect, bool place) const;

  QList<QLayoutItem*> items_;
};

}  // namespace report
