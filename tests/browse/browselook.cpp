// Opens one list screen on a temporary program folder filled with a few rows of each table, to
// look at it under a private display:  browselook SCREEN [grid] [--sales N]
// With "grid" the screen goes to its grid view ("Show All", or "Show" on the reorder report);
// --sales N adds N sales, to see a busy shop's table (the times go to standard error).

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "browse/screens.h"
#include "frame/look.h"
#include "frame/screen.h"
#include "tests/support/programfolder.h"

namespace {

void fillTables(testsupport::ProgramFolder& folder) {
  // The four rates are fixed in the statement, so each row below gives six values, in the order of
  // the question marks.
  const QString item = QStringLiteral(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
      "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, ?, ?, 10, 20, 30, 40, ?)");
  folder.exec(item, {"1", "Enamel White", "Paint", "P-101", "1 Litre", 4.0});
  folder.exec(item, {"2", "Roller 9in", "Paint", "P-102", "9''", 12.0});
  folder.exec(item, {"3", "Wood Screw", "Hardware", "H-201", "18''X12''", 2.0});
  const QString sale = QStringLiteral(
      "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  // The address holds a line break, to show how the screen and its grid deal with text of two
  // lines.
  folder.exec(sale, {QDate(2024, 5, 2), "Ravi Kumar", "12 Main Road\r\nPune", "Paint",
                     "Enamel White", 1.0, 450.0, 2.0, 900.0});
  folder.exec(sale,
              {QDate(2024, 5, 3), "Anita", "", "Hardware", "Wood Screw", 18.0, 2.5, 40.0, 100.0});
  const QString purchase = QStringLiteral(
      "insert into purchase (pDate, dealername, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?)");
  folder.exec(purchase, {QDate(2024, 5, 1), "Asian Traders", "Paint", "Enamel White", 1.0, 380.0,
                         10.0, 3800.0});
  folder.exec(purchase, {QDate(2024, 5, 4), "City Hardware", "Hardware", "Wood Screw", 18.0, 1.5,
                         100.0, 150.5});
  const QString expense =
      QStringLiteral("insert into expense (edate, detail, amount) values (?, ?, ?)");
  folder.exec(expense, {QDate(2024, 5, 2), "Tea and biscuits\r\nfor the week", 120.0});
  folder.exec(expense, {QDate(2024, 5, 3), "Shop rent, May", 5000.0});
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: browselook SCREEN [grid]\n");
    return 2;
  }
  frame::installFontSubstitutes();
  // Lives until main returns, so the screen keeps its database for as long as the event loop runs.
  // It must be filled before the screen opens.
  testsupport::ProgramFolder folder;
  fillTables(folder);
  const QStringList args = app.arguments();
  // indexOf gives -1 when the option is missing, and the second test makes sure that a number
  // follows it. The query counts i from 1 up to N: --sales 3 adds Customer 1 to Customer 3. The
  // price is i % 500, so it starts again at 0 with sale 500.
  if (const qsizetype at = args.indexOf(QStringLiteral("--sales")); at > 0 && at + 1 < args.size())
    folder.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n "
                               "where i < %1) insert into sale (sDate, cname, itemname, qty, "
                               "price, totalamount) select ?, 'Customer ' || i, 'Item ' || i, "
                               "1, i % 500, i % 500 from n")
                    .arg(args[at + 1].toLongLong()),
                {QDate(2024, 6, 1)});
  // Started after the rows are in, so the time covers registering and opening the screen, not
  // filling the tables.
  QElapsedTimer clock;
  clock.start();
  // Must come before openScreen, which finds a screen by its registered name.
  browse::registerScreens();
  frame::Screen* screen = frame::openScreen(QString::fromLocal8Bit(argv[1]));
  if (!screen) {
    std::fprintf(stderr, "no screen %s\n", argv[1]);
    return 2;
  }
  std::fprintf(stderr, "opened in %lld ms\n", clock.elapsed());
  if (args.contains(QStringLiteral("grid"))) {
    // The wait lets the event loop start and the screen appear first, so the grid is timed on its
    // own. With the screen as context, the call is dropped if the screen is deleted before then.
    QTimer::singleShot(300, screen, [screen] {
      QElapsedTimer shown;
      shown.start();
      if (auto* show = screen->findChild<QPushButton*>(QStringLiteral("cmdshowall"))) show->click();
      // repaint() paints at once, where update() would only ask for it later, so the time below
      // includes the painting.
      screen->repaint();
      std::fprintf(stderr, "grid shown and painted in %lld ms\n", shown.elapsed());
    });
  }
  // Closing the screen ends the event loop and with it the program.
  QObject::connect(screen, &frame::Screen::closed, &app, &QApplication::quit);
  return app.exec();
}
