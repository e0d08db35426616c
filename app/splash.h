#pragma once
// The splash box frmSplash: shows for three ticks of its timer, or until a key, then gives way
// to the login box.

#include "app/box.h"

class QTimer;

namespace app {

class Splash : public Box {
  Q_OBJECT
 public:
  Splash();

  // One tick of Timer1 (the timer calls it each 1000 ms).
  void tick();
  qint16 ticks() const { return ticks_; }
  QTimer* timer() const { return timer1_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void openLogin();

  QTimer* timer1_;
  qint16 ticks_ = 0;
  bool loginOpened_ = false;
};

}  // namespace app
