// A launcher for looking at the item, purchase and sale screens under a private display (not a
// test, not shipped): entrylook item | purchase | sale, on a shop with a few items. With
// item-taken, another program gives out the item screen's proposal ten seconds after it opens.

#include <QApplication>
#include <QTimer>

#include "entry/itementry.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/look.h"
#include "tests/support/programfolder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  frame::installFontSubstitutes();
  testsupport::ProgramFolder folder;
  const char* items[][4] = {{"1", "Paint", "Enamel", "18''X12''"},
                            {"2", "Paint", "Enamel", "12''X10''"},
                            {"3", "Brush", "Round", "2in"}};
  for (const auto& item : items)
    folder.exec(
        "insert into itemmaster (serial_no, groupname, itemname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values (?, ?, ?, 'C1', ?, 1, 2, 3, 4, 5)",
        {item[0], item[1], item[2], item[3]});

  const QString what = app.arguments().value(1, "item");
  if (what == "purchase")
    frame::open<entry::Purchaseentry>();
  else if (what == "sale")
    frame::open<entry::Saleentry>();
  else
    frame::open<entry::Itementry>();
  if (what == "item-taken")
    QTimer::singleShot(10000, &app, [&folder] {
      folder.exec(
          "insert into itemmaster (serial_no, groupname, itemname, qty) values ('4', 'Brush', "
          "'Flat', 1)");
    });
  return app.exec();
}
