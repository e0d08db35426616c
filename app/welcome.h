#pragma once
// The result box frmwelcome: says whether the login was accepted; its OK opens the main menu, or
// after a refused login ends the program.

#include <QCoreApplication>

#include "app/box.h"

class QLabel;
class QPushButton;

namespace app {

inline constexpr char kLoginAccepted[] =
    QT_TRANSLATE_NOOP("frmwelcome", "You are welcome to Brevan Automation System");
inline constexpr char kLoginRefused[] =
    QT_TRANSLATE_NOOP("frmwelcome", "Invalid UserName/Password. Login denied");

class Welcome : public Box {
  Q_OBJECT
 public:
  explicit Welcome(bool accepted);
  bool accepted() const { return accepted_; }

 private:
  void okClicked();

  bool accepted_;
  QLabel* label1_;
  QPushButton* cmdOK_;
};

}  // namespace app
