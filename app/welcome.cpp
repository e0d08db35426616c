#include "app/welcome.h"

#include <QLabel>
#include <QPushButton>

#include "app/mainscreen.h"
#include "frame/screen.h"

namespace app {

Welcome::Welcome(bool accepted)
    : Box(QStringLiteral("frmwelcome"), 4200, 1260), accepted_(accepted) {
  new frame::Outline(this, QStringLiteral("Shape1"), {84, 72, 4020, 1080}, 4,
                     frame::bgr(frame::colour::loginOutline));
  const char* message = accepted ? kLoginAccepted : kLoginRefused;
  const QString shown = QCoreApplication::translate("frmwelcome", message);
  label1_ = frame::makeLabel(this, QStringLiteral("Label1"), shown, {480, 240, 3192, 192}, font());
  // The design's place was measured for its own text; another text keeps its centre.
  if (shown != QLatin1String(message)) frame::placeCentred(label1_, {480, 240, 3192, 192});
  cmdOK_ = boxButton(this, QStringLiteral("cmdOK"), QCoreApplication::translate("frmwelcome", "OK"),
                     {1560, 600, 1260, 390});
  cmdOK_->setDefault(true);
  cmdOK_->setFocus();
  connect(cmdOK_, &QPushButton::clicked, this, &Welcome::okClicked);
}

void Welcome::okClicked() {
  if (!accepted_) {
    close();  // no window is left: the program ends
    return;
  }
  handOver();
  frame::open<MainScreen>();
}

}  // namespace app
