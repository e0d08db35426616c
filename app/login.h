#pragma once
// The login box frmLogin: the typed name and password against the rows of userlog, over a
// connection of its own opened for the one Click on OK.

#include "app/box.h"

class QLineEdit;
class QPushButton;

namespace app {

class Login : public Box {
  Q_OBJECT
 public:
  Login();

 private:
  void okClicked();
  // Whether some row of userlog holds the typed name and password. Throws data::EngineError.
  bool accepts(const QString& name, const QString& password) const;

  QLineEdit* txtUserName_;
  QLineEdit* txtPassword_;
  QPushButton* cmdOK_;
  QPushButton* cmdCancel_;
  bool accepted_ = false;
};

}  // namespace app
