/*
 * Asks for a user name and password and, on OK, checks them over a connection opened and closed
 * within that click. An engine error keeps the box open; a finished check, matched or not, closes
 * it through handOver and passes the result to Welcome. Cancel calls close directly, so
 * Box::closeEvent ends the program.
 */
#include "app/login.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

#include "app/welcome.h"
#include "data/database.h"
#include "data/store/users.h"
#include "data/till/till.h"
#include "frame/language.h"
#include "frame/messagebox.h"
#include "frame/screen.h"

namespace app {
namespace {

// The password box shows a "*" for each character typed.
class StarPasswordStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QLineEdit* loginTextBox(QWidget* parent, const QString& name, QRect twipsRect) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  frame::place(box, twipsRect);
  frame::alignToReading(box);
  return box;
}

}  // namespace

Login::Login() : Box(QStringLiteral("frmLogin"), 4200, 1950) {
  new frame::Outline(this, QStringLiteral("Shape1"), {87, 69, 4025, 1794}, 4,
                     frame::bgr(frame::colour::loginOutline));
  txtUserName_ = loginTextBox(this, QStringLiteral("txtUserName"), {1536, 372, 2325, 345});
  txtPassword_ = loginTextBox(this, QStringLiteral("txtPassword"), {1536, 768, 2325, 345});
  txtPassword_->setEchoMode(QLineEdit::Password);
  // setStyle does not take ownership of a style, so the field is made its parent and deletes it
  // when it goes itself.
  auto* stars = new StarPasswordStyle;
  stars->setParent(txtPassword_);
  txtPassword_->setStyle(stars);

  const QFont labelFont = font();
  // QT_TRANSLATE_NOOP only marks the captions for translation; the loop below looks them up. The
  // "&" works through the buddy: with the English captions, Alt+U focuses the name field and Alt+P
  // the password field.
  const struct {
    const char* caption;
    QRect place;
    QLineEdit* buddy;
  } captions[] = {
      {QT_TRANSLATE_NOOP("frmLogin", "&User Name:"), {348, 396, 1080, 276}, txtUserName_},
      {QT_TRANSLATE_NOOP("frmLogin", "&Password:"), {348, 780, 1080, 276}, txtPassword_}};
  int index = 0;
  for (const auto& caption : captions) {
    QLabel* label = frame::makeLabel(this, QStringLiteral("lblLabels"),
                                     QCoreApplication::translate("frmLogin", caption.caption),
                                     caption.place, labelFont, qRgb(0, 0, 0), false);
    // Both labels carry the object name lblLabels, so this property tells them apart: 0 for the
    // user name, 1 for the password.
    label->setProperty("index", index++);
    label->setBuddy(caption.buddy);
  }

  cmdOK_ = boxButton(this, QStringLiteral("cmdOK"), QCoreApplication::translate("frmLogin", "OK"),
                     {732, 1260, 1140, 390});
  cmdCancel_ =
      boxButton(this, QStringLiteral("cmdCancel"),
                QCoreApplication::translate("frmLogin", "Cancel"), {2340, 1260, 1140, 390});
  // Enter in either field clicks OK, because Box::keyPressEvent passes every key but a plain
  // Escape on to QDialog.
  cmdOK_->setDefault(true);
  setCancelButton(cmdCancel_);

  setTabOrder(txtUserName_, txtPassword_);
  setTabOrder(txtPassword_, cmdOK_);
  setTabOrder(cmdOK_, cmdCancel_);
  txtUserName_->setFocus();

  connect(cmdOK_, &QPushButton::clicked, this, &Login::okClicked);
  connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::close);
}

bool Login::accepts(const QString& name, const QString& password) const {
  data::Connection connection;
  data::till::openShop(connection, data::loginConnectionText(), data::till::Standing::Reads);
  // Row by row, in the order the engine gives them; case and blanks count.
  const bool found = data::users::accepts(connection, name, password);
  // Done only after a match, and before close() because it works over this connection; a refused
  // login skips it.
  if (found) connection.foldTextsOfOlderShop();
  connection.close();
  return found;
}

void Login::okClicked() {
  // The box can stay open after an error and be clicked again, so each try starts from a refusal.
  accepted_ = false;
  // An engine error (no database file, no userlog) is shown and the box stays open, so the
  // user can mend it and try again, or cancel.
  const bool checked = frame::runHandler(
      this, [&] { accepted_ = accepts(txtUserName_->text(), txtPassword_->text()); });
  if (!checked) return;
  // Copied to a local first: handOver closes this box, which is deleted on close, so the lines
  // after it read no member.
  const bool accepted = accepted_;
  handOver();
  (new Welcome(accepted))->showCentred();
}

}  // namespace app
