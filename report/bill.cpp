/*
 * Reads the bill's rows, lays them out and shows them in a window; an engine error on the way
 * becomes a message box and a null result, which callers must expect.
 */
#include "report/bill.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "data/error.h"
#include "frame/messagebox.h"
#include "frame/screen.h"
#include "report/billlayout.h"
#include "report/reportwindow.h"

namespace report {

ReportWindow* showBill(QWidget* parent) {
  try {
    Rows rows = readCommand(billDataEnvironment(), QStringLiteral("Command1"));
    // Laid out inside the try, since a field without a column throws too.
    auto* window =
        new ReportWindow(layOut(billLayout(), rows, QGuiApplication::layoutDirection()), parent);
    window->show();
    frame::bringToFront(window);  // the keys go to it, as they do to a screen opened
    return window;
  } catch (const data::EngineError& error) {
    frame::MessageBox::show(
        parent,
        QCoreApplication::translate("BIll", "The bill cannot be shown.\n%1").arg(error.message()));
    return nullptr;
  }
}

}  // namespace report
