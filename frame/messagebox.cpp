#include "frame/messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShortcut>

#include "data/error.h"
#include "frame/dialogfocus.h"

namespace frame {
namespace {
MessageBox::Hook& testHook() {
  static MessageBox::Hook hook;
  return hook;
}
}  // namespace

void MessageBox::show(QWidget* parent, const QString& text) {
  if (testHook()) {
    testHook()(text);
    return;
  }
  QMessageBox box(parent);
  box.setWindowTitle(QString::fromLatin1(kAppTitle));
  box.setIcon(QMessageBox::NoIcon);
  box.setTextFormat(Qt::PlainText);
  // The shop's texts break their lines with CR LF.
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  box.setText(shown);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Ctrl+C copies what the box says, as boxes do on Windows: an error to pass on to whoever helps.
  auto* copy = new QShortcut(QKeySequence::Copy, &box);
  QObject::connect(copy, &QShortcut::activated, &box,
                   [shown] { QGuiApplication::clipboard()->setText(shown); });
  watchDialogs();
  box.exec();
}

void MessageBox::showError(QWidget* parent, const data::EngineError& error) {
  show(parent, error.message());
}

void MessageBox::setTestHook(Hook hook) {
  testHook() = std::move(hook);
}

}  // namespace frame
