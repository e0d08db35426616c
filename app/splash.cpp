/*
 * Lays out a box from a table of labels, then waits for the third timer tick or a key that carries
 * text, whichever comes first. Both paths meet in openLogin(), whose flag lets the login box be
 * opened only once. The timer starts in the constructor, so an untouched box gives way about three
 * seconds after it is built.
 */
#include "app/splash.h"

#include <qdrawutil.h>

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "app/login.h"
#include "frame/look.h"
#include "frame/screen.h"

namespace app {

using frame::arial;
using frame::bgr;
using frame::makeLabel;

Splash::Splash() : Box(QStringLiteral("frmSplash"), 7380, 4245) {
  auto* frame1 = new QFrame(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame::place(frame1, {150, 120, 7080, 4050});
  frame::setDesignWidth(frame1, 7080);
  frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);

  const QRgb black = qRgb(0, 0, 0);
  const auto left = Qt::AlignLeft | Qt::AlignTop;
  const auto right = Qt::AlignRight | Qt::AlignTop;
  // The texts are only marked for translation here; the loop below looks them up. Its context,
  // frmSplash, must stay the same as in the markers, or the translations are not found.
  const struct {
    const char* name;
    const char* text;
    QRect place;
    QFont font;
    QRgb colour;
    bool sizedToText;
    Qt::Alignment align;
  } labels[] = {
      {"lblCompanyProduct",
       QT_TRANSLATE_NOOP("frmSplash", "Ovra Present"),
       {2520, 480, 2235, 435},
       arial(18, true),
       bgr(0x000040C0),
       true,
       left},
      {"lblProductName",
       QT_TRANSLATE_NOOP("frmSplash", "Tarvello Automation System"),
       {0, 1080, 6975, 615},
       arial(26.25, true),
       bgr(0x000000FF),
       true,
       left},
      {"lblVersion",
       QT_TRANSLATE_NOOP("frmSplash", "Version : 1.01"),
       {2520, 1800, 1680, 285},
       arial(12, true),
       black,
       true,
       right},
      {"lblPlatform",
       QT_TRANSLATE_NOOP("frmSplash", "Platform : Microsoft Windows"),
       {1320, 2280, 4488, 360},
       arial(15.75, true),
       black,
       true,
       right},
      {"lblCompany",
       QT_TRANSLATE_NOOP("frmSplash", "Company  : Ovra Education"),
       {2880, 3360, 2412, 252},
       arial(8.25),
       black,
       false,
       left},
  };
  for (const auto& label : labels) {
    const QString shown = QCoreApplication::translate("frmSplash", label.text);
    QLabel* made = makeLabel(frame1, QLatin1String(label.name), shown, label.place, label.font,
                             label.colour, label.sizedToText, label.align);
    // The design's places were measured for its own texts; another text keeps their centre.
    if (shown != QLatin1String(label.text)) {
      // A label that is not sized to its text would keep the design's width, so it first takes the
      // width its new text asks for; centring it before that would use the wrong width.
      if (!label.sizedToText) made->resize(made->sizeHint().width(), made->height());
      frame::placeCentred(made, label.place);
    }
  }

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &Splash::tick);
  timer1_->start();
}

void Splash::tick() {
  if (loginOpened_) return;
  ++ticks_;
  // The count grows by one and stops once the login is open, so 3 is met once: ticks at 1000 and
  // 2000 ms only count, the one at 3000 ms opens the login.
  if (ticks_ == 3) openLogin();
}

// Keys without a character, such as Shift or the arrows, go to the base class and leave the box
// up.
void Splash::keyPressEvent(QKeyEvent* event) {
  // Any key that gives a character, Enter, Escape and Backspace included.
  if (!event->text().isEmpty()) {
    event->accept();
    openLogin();
    return;
  }
  Box::keyPressEvent(event);
}

void Splash::paintEvent(QPaintEvent*) {
  // The thin fixed frame of a dialog box without a title bar.
  QPainter painter(this);
  // The false asks for a raised panel, not a sunken one.
  qDrawWinPanel(&painter, rect(), palette(), false);
}

void Splash::openLogin() {
  if (loginOpened_) return;
  // Set before the handover, so that a key or tick arriving while it runs returns at once.
  loginOpened_ = true;
  timer1_->stop();
  handOver();
  (new Login)->showCentred();
}

}  // namespace app
