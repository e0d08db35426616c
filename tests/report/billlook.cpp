// A launcher for looking at the bill screens under a private display (not a test, not shipped):
//   billlook bill          the bill entry screen of a shop with a few items
//   billlook expense       the daily expense screen
//   billlook report N      the bill entry screen with N lines on the bill, and the bill's window
//   billlook pdf N FILE    writes the bill of N lines to FILE and ends

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "data/convert.h"
#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "frame/look.h"
#include "report/billlayout.h"
#include "report/reportwindow.h"
#include "tests/support/programfolder.h"

namespace {

void addItems(testsupport::ProgramFolder& folder) {
  folder.exec(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values ('1', 'Brush', 'Paint', 'C1', '18''''X12''''', 1, 2, "
      "3, 4, 50)");
}

void addBillLines(testsupport::ProgramFolder& folder, int count) {
  const QStringList names{"Brush", "Roller", "Scraper", "Putty knife", "Emulsion", "Primer"};
  for (int i = 0; i < count; ++i) {
    const double qty = 1 + i % 4, price = 12.5 * (1 + i % 3);
    folder.exec(
        "insert into Bill (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values (?, 'Ravi Kumar', '', ?, ?, 18, ?, ?, ?)",
        {data::today(), i % 2 ? "Tools" : "Paint", names[i % names.size()], price, qty,
         price * qty});
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::installFontSubstitutes();
  const QStringList args = app.arguments().mid(1);
  const QString what = args.value(0, "bill");
  const int lines = args.value(1, "3").toInt();
  testsupport::ProgramFolder folder;
  addItems(folder);

  if (what == "pdf") {
    addBillLines(folder, lines);
    report::ReportWindow window(report::layOut(
        report::billLayout(), report::readCommand(report::billDataEnvironment(), "Command1")));
    return window.writePdf(args.value(2, "bill.pdf")) ? 0 : 1;
  }
  if (what == "expense") {
    frame::open<entry::DailyExpense>();
    return app.exec();
  }
  auto* bill = frame::open<entry::Billentry>();
  if (what == "report") {
    addBillLines(folder, lines);
    QTimer::singleShot(500, bill, [bill] { bill->findChild<QPushButton*>("Command2")->click(); });
  }
  return app.exec();
}
