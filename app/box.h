#pragma once
// The small fixed boxes of the start: borderless, centred on the screen, in the screens' back
// colour. A box closes itself before it opens the next one; a box that closes without handing
// over to another window leaves none, and the program ends.

#include <QDialog>

class QPushButton;

namespace app {

class Box : public QDialog {
  Q_OBJECT
 public:
  Box(const QString& name, int widthTwips, int heightTwips);

  void showCentred();

 protected:
  // The button that Escape clicks; a box without one does nothing on Escape.
  void setCancelButton(QPushButton* button) { cancelButton_ = button; }
  // Closes the box for the window that follows it.
  void handOver();

  void keyPressEvent(QKeyEvent* event) override;
  void reject() override {}
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* cancelButton_ = nullptr;
  bool handedOver_ = false;
};

// A button of the boxes: flat, in the back colour, with a MS Sans Serif 8.25 caption.
QPushButton* boxButton(QWidget* parent, const QString& name, const QString& caption,
                       QRect twipsRect);

}  // namespace app
