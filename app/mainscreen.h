#pragma once
// The main menu MainScreen: six entries to the screens of the shop, the key picture, the exit
// question, and the clean-up of temporary files when it closes, which ends the program.

#include <QPixmap>

#include "app/cleanup.h"
#include "app/menu.h"

namespace app {

inline constexpr char kExitQuestion[] =
    QT_TRANSLATE_NOOP("MainScreen", "Do you want to exit(Y/N)?");

class MainScreen : public Menu {
  Q_OBJECT
 public:
  MainScreen();

 protected:
  void load() override;
  void closing() override;
  bool previewKey(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TempFileCleanup cleanup_;
  QPixmap picture_;
};

}  // namespace app
