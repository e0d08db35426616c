/*
 * Runs a frameless, fixed-size dialog whose closing has two meanings: a plain close ends the
 * program, while a close through handOver does not. Escape becomes a click on the registered
 * cancel button, so the key and the mouse share one path.
 */
#include "app/box.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "app/shell.h"
#include "frame/chords.h"
#include "frame/dialogfocus.h"
#include "frame/look.h"
#include "frame/messagebox.h"
#include "frame/screen.h"
#include "frame/twips.h"

namespace app {

Box::Box(const QString& name, int widthTwips, int heightTwips) {
  setObjectName(name);
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromLatin1(frame::kAppTitle));
  // Qt deletes the box once its close is accepted, so a box must be made with new and nothing may
  // use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(frame::px(widthTwips), frame::px(heightTwips));
  frame::setDesignWidth(this, widthTwips);
  setAutoFillBackground(true);
  frame::setColours(this, frame::bgr(frame::colour::screenBack),
                    frame::bgr(frame::colour::windowText));
  setFont(frame::msSansSerif(8.25));
  frame::keepChordsFromTyping();
  frame::watchDialogs();
}

void Box::showCentred() {
  if (QScreen* display = QGuiApplication::primaryScreen())
    move(display->geometry().center() - rect().center());
  show();
  frame::bringToFront(this);
}

void Box::handOver() {
  // Set before close(), which runs closeEvent at once: with the two lines swapped, closeEvent
  // would still find false and end the program.
  handedOver_ = true;
  close();
}

void Box::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (cancelButton_) cancelButton_->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void Box::closeEvent(QCloseEvent* event) {
  event->accept();
  if (!handedOver_) endProgram();
}

QPushButton* boxButton(QWidget* parent, const QString& name, const QString& caption,
                       QRect twipsRect) {
  return frame::makeButton(parent, name, caption, twipsRect, frame::msSansSerif(8.25),
                           frame::bgr(frame::colour::screenBack));
}

}  // namespace app
