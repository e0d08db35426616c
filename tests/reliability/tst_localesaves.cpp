// The screens in regional settings with a decimal comma, their own digits or their own decimal
// sign, set for the C library as for Qt, as on a shop's machine: a price and a quantity with
// fractions, typed in the setting's own form, give the total the total box shows, and the save
// stores the very numbers shown; the list screens' boxes and grid, and the printed bill, show them
// back in a form the program reads as the same numbers; the item browser's Update of a row left as
// shown stores the row's numbers unchanged; the reorder report reads its quantity the same way.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "browse/browser.h"
#include "browse/grid.h"
#include "browse/reorder.h"
#include "browse/screens.h"
#include "data/convert.h"
#include "entry/messages.h"
#include "entry/screens.h"
#include "frame/memobox.h"
#include "report/reportwindow.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"
#include "tests/support/regional.h"
#include "tests/support/testserver.h"

using namespace Qt::StringLiterals;
using reliability::control;
using reliability::typeInto;
using testsupport::ownForm;

namespace {

constexpr double kPrice = 12.75;
constexpr double kQty = 2.5;
constexpr double kTotal = kPrice * kQty;  // 31.875

// A regional setting and how a price and a quantity are typed in it: in the setting's own form
// (empty texts), or as given.
struct Setting {
  const char* name;
  QString locale, price, qty;
};

// On a server, the settings that differ from the others only in how a screen reads what is typed
// or shows a number are left out: that is the same code on either engine.
QList<Setting> settings() {
  const bool server = !testsupport::sharedServerFolder().isEmpty();
  QList<Setting> all;
  for (const char* locale : {"de_DE", "fr_FR", "ar_EG", "hi_IN", "en_IN", "en_US", "fa_IR"})
    if (!server || (qstrcmp(locale, "hi_IN") != 0 && qstrcmp(locale, "en_IN") != 0))
      all.append({locale, QString::fromLatin1(locale), {}, {}});
  if (server) return all;
  all.append({"de_DE typed with points", u"de_DE"_s, u"12.75"_s, u"2.5"_s});
  all.append({"ar_EG typed with 0-9 and a point", u"ar_EG"_s, u"12.75"_s, u"2.5"_s});
  all.append({"hi_IN typed in Devanagari digits", u"hi_IN"_s, u"\u0967\u0968.\u096D\u096B"_s,
              u"\u0968.\u096B"_s});
  return all;
}

void addSettings() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("price");  // empty: kPrice in the setting's own form
  QTest::addColumn<QString>("qty");    // empty: kQty in the setting's own form
  for (const auto& [name, locale, price, qty] : settings())
    QTest::newRow(name) << locale << price << qty;
}

frame::Screen* openActive(const QString& name) {
  frame::Screen* screen = frame::openScreen(name);
  if (!QTest::qWaitForWindowActive(screen)) qWarning("%s is not in front", qPrintable(name));
  return screen;
}

void click(QWidget* screen, const char* button) {
  QTest::mouseClick(control<QPushButton>(screen, QString::fromLatin1(button)), Qt::LeftButton);
}

}  // namespace

// A number to the last digit, so that a comparison shows any difference.
QString exactly(double number) {
  return QString::number(number, 'g', 17);
}

// The number a box shows, as the program reads it.
QString readBack(QWidget* screen, const char* box) {
  return exactly(data::numberFromText(control(screen, QString::fromLatin1(box))->text()));
}

// The number a grid cell shows under a heading, as the program reads it.
QString readBack(const browse::Grid* grid, int row, const QString& heading) {
  const QAbstractItemModel* model = grid->model();
  for (int column = 0; column < model->columnCount(); ++column)
    if (model->headerData(column, Qt::Horizontal)
            .toString()
            .compare(heading, Qt::CaseInsensitive) == 0)
      return exactly(data::numberFromText(model->index(row, column).data().toString()));
  return u"(no column %1)"_s.arg(heading);
}

// The number the printed bill shows in a control, as the program reads it.
QString readBack(const report::Document& bill, const char* name) {
  for (const report::PageItem& item : bill.pages.at(0).items)
    if (item.control == QLatin1String(name)) return exactly(data::numberFromText(item.text));
  return u"(no %1 on the bill)"_s.arg(QLatin1String(name));
}

class LocaleSavesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
  std::optional<testsupport::RegionalSetting> setting_;

  // The number a column holds in the row a query finds, to the last digit.
  QString stored(const QString& sql) {
    const data::Value value = folder_->scalar(sql);
    return value.isNumber() ? exactly(value.number()) : u"(no number)"_s;
  }
  void noEngineError() {
    for (const QString& text : boxes_->texts)
      QVERIFY2(!text.startsWith(u"Error"_s), qPrintable(text));
  }
  // Sets the regional setting of the row and gives the texts to type.
  void setUp(QString& price, QString& qty) {
    QFETCH(QString, locale);
    setting_.emplace(locale);
    if (price.isEmpty()) price = ownForm(kPrice);
    if (qty.isEmpty()) qty = ownForm(kQty);
  }

 private slots:
  void initTestCase() {
    entry::registerScreens();
    browse::registerScreens();
  }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    reliability::closeEveryWindow();
    setting_.reset();
    boxes_.reset();
    folder_.reset();
  }

  // Purchase, sale and bill: the total box shows price times quantity, and the save stores the
  // price, the quantity and the total shown; the stock moves by the quantity; the list screen
  // shows each number in a form that reads back as the number stored.
  void lineScreensStoreWhatTheyShow_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("price");  // empty: kPrice in the setting's own form
    QTest::addColumn<QString>("qty");    // empty: kQty in the setting's own form
    for (const char* screen : {"Purchaseentry", "Saleentry", "Billentry"})
      for (const auto& [name, locale, price, qty] : settings())
        QTest::addRow("%s %s", screen, name)
            << QString::fromLatin1(screen) << locale << price << qty;
  }
  void lineScreensStoreWhatTheyShow() {
    QFETCH(QString, screen);
    QFETCH(QString, price);
    QFETCH(QString, qty);
    setUp(price, qty);
    const bool purchase = screen == u"Purchaseentry"_s;
    const QString table = purchase ? u"purchase"_s : u"sale"_s;

    QPointer<frame::Screen> entry = openActive(screen);
    typeInto(control(entry, purchase ? u"txtdname"_s : u"txtcname"_s), u"Meena"_s);
    typeInto(control<QComboBox>(entry, u"cmbgroup"_s),
             QString::fromUtf8(reliability::kItems[0].group));
    typeInto(control<QComboBox>(entry, u"cmbitemname"_s),
             QString::fromUtf8(reliability::kItems[0].name));
    typeInto(control<QComboBox>(entry, u"cmbsize"_s),
             QString::fromUtf8(reliability::kItems[0].size));
    typeInto(control(entry, u"txtprice"_s), price);
    typeInto(control(entry, u"txtqty"_s), qty);
    QCOMPARE(control(entry, u"txtprice"_s)->text(), price);
    QTest::keyClick(control(entry, u"txtqty"_s), Qt::Key_Tab);
    QCOMPARE(control(entry, u"txttamount"_s)->text(), data::plainDecimal(kTotal));
    QCOMPARE(readBack(entry, "txttamount"), exactly(kTotal));

    click(entry, "cmdSubmitEnquiry");
    noEngineError();
    QCOMPARE(entry->status(), QString::fromUtf8(entry::msg::kSubmitted));
    const QString last = u" from %1 order by rowid desc limit 1"_s.arg(table);
    QCOMPARE(stored(u"select price"_s + last), exactly(kPrice));
    QCOMPARE(stored(u"select qty"_s + last), exactly(kQty));
    QCOMPARE(stored(u"select totalamount"_s + last), exactly(kTotal));
    QCOMPARE(stored(u"select itemSize"_s + last), exactly(1));  // the size 1 L
    if (screen == u"Billentry"_s) {
      QCOMPARE(stored(u"select totalamount from Bill"_s), exactly(kTotal));
      click(entry, "Command2");
      auto* printed = entry->findChild<report::ReportWindow*>();
      QVERIFY(printed);
      QCOMPARE(readBack(printed->document(), "Text4"), exactly(kPrice));
      QCOMPARE(readBack(printed->document(), "Text5"), exactly(kQty));
      QCOMPARE(readBack(printed->document(), "Text6"), exactly(kTotal));
      QCOMPARE(readBack(printed->document(), "Function1"), exactly(kTotal));
    }
    const double stock = reliability::kStartStock + (purchase ? kQty : -kQty);
    QCOMPARE(stored(u"select qty from itemmaster where serial_no = '1'"_s), exactly(stock));
    reliability::closeWithEscape(entry);

    QPointer<frame::Screen> list = openActive(purchase ? u"purchasedetails"_s : u"Saledetails"_s);
    click(list, "cmdlast");
    QCOMPARE(readBack(list, "txtprice"), exactly(kPrice));
    QCOMPARE(readBack(list, "Txtqty"), exactly(kQty));
    QCOMPARE(readBack(list, "txtTamount"), exactly(kTotal));
    QCOMPARE(control(list, u"txtgtotal"_s)->text(), u"32"_s);  // 31.875 rounded
    click(list, "cmdshowall");
    const browse::Grid* grid = static_cast<browse::Browser*>(list.data())->grid();
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(readBack(grid, 0, u"price"_s), exactly(kPrice));
    QCOMPARE(readBack(grid, 0, u"qty"_s), exactly(kQty));
    QCOMPARE(readBack(grid, 0, u"totalamount"_s), exactly(kTotal));
    noEngineError();
  }

  // The daily expense's amount, and the expense browser showing it back.
  void expenseStoresTheAmountTyped_data() { addSettings(); }
  void expenseStoresTheAmountTyped() {
    QFETCH(QString, price);
    QFETCH(QString, qty);
    setUp(price, qty);
    QPointer<frame::Screen> entry = openActive(u"DailyExpense"_s);
    typeInto(control(entry, u"txtamount"_s), price);
    typeInto(control<frame::MemoBox>(entry, u"Txtdetail"_s), u"Tea"_s);
    click(entry, "cmdSubmitEnquiry");
    noEngineError();
    QCOMPARE(stored(u"select amount from expense"_s), exactly(kPrice));
    reliability::closeWithEscape(entry);

    QPointer<frame::Screen> list = openActive(u"Expensedetails"_s);
    QCOMPARE(readBack(list, "txtTamount"), exactly(kPrice));
  }

  // The item entry hands its typed texts to the engine, which reads them by the same rule; the
  // item browser shows them back.
  void itemEntryStoresTheNumbersTyped_data() { addSettings(); }
  void itemEntryStoresTheNumbersTyped() {
    QFETCH(QString, price);
    QFETCH(QString, qty);
    setUp(price, qty);
    QPointer<frame::Screen> entry = openActive(u"Itementry"_s);
    const std::pair<const char*, QString> boxes[] = {
        {"txtitemname", u"Thinner"_s}, {"txtCodeNo", u"T1"_s},  {"txtGroupname", u"Paint"_s},
        {"txtSize", u"1 L"_s},         {"txtwhitestd", qty},    {"txtredstd", u"1"_s},
        {"txtspstd", u"1"_s},          {"txtdeluxstd", u"1"_s}, {"txtqty", price},
    };
    for (const auto& [box, text] : boxes) typeInto(control(entry, QString::fromLatin1(box)), text);
    click(entry, "cmdSubmitEnquiry");
    noEngineError();
    QCOMPARE(entry->status(), QString::fromUtf8(entry::msg::kSubmitted));
    QCOMPARE(stored(u"select qty from itemmaster where itemname = 'Thinner'"_s), exactly(kPrice));
    QCOMPARE(stored(u"select whitestd from itemmaster where itemname = 'Thinner'"_s),
             exactly(kQty));
    reliability::closeWithEscape(entry);

    QPointer<frame::Screen> list = openActive(u"Itemdetails"_s);
    click(list, "cmdlast");
    QCOMPARE(control(list, u"txtitemname"_s)->text(), u"Thinner"_s);
    QCOMPARE(readBack(list, "Txtqty"), exactly(kPrice));
    QCOMPARE(readBack(list, "txtwhitestd"), exactly(kQty));
  }

  // A row shown on the item browser and stored again with Update, unchanged: the same numbers.
  void unchangedItemUpdateStoresTheSameNumbers_data() { addSettings(); }
  void unchangedItemUpdateStoresTheSameNumbers() {
    QString price, qty;
    setUp(price, qty);
    folder_->exec(
        u"insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values ('4', 'Varnish', 'Paint', 'V1', '1 L', 2.5, 0.25, "
        "-1.5, 100, 123456.789012345)"_s);
    const auto numbers = [this] {
      QStringList all;
      for (const char* column : {"whitestd", "Redstd", "spstd", "Deluxstd", "qty"})
        all << stored(u"select %1 from itemmaster where serial_no = '4'"_s.arg(column));
      return all;
    };
    const QStringList before = numbers();
    QCOMPARE(before, (QStringList{exactly(2.5), exactly(0.25), exactly(-1.5), exactly(100),
                                  exactly(123456.789012345)}));

    QPointer<frame::Screen> list = openActive(u"Itemdetails"_s);
    click(list, "cmdlast");
    QCOMPARE(control(list, u"txtSerialNo"_s)->text(), u"4"_s);
    click(list, "cmdupdate");
    noEngineError();
    QCOMPARE(boxes_->texts.size(), 1);
    QVERIFY2(boxes_->texts[0].contains(u"qty = "_s + data::plainDecimal(123456.789012345)),
             qPrintable(boxes_->texts[0]));
    QCOMPARE(numbers(), before);
  }

  // The reorder report's quantity: stocks below 12.75 are listed, 12.75 itself is not.
  void reorderReadsTheQuantityTyped_data() { addSettings(); }
  void reorderReadsTheQuantityTyped() {
    QFETCH(QString, price);
    QFETCH(QString, qty);
    setUp(price, qty);
    folder_->exec(u"update itemmaster set qty = 12.5 where serial_no = '1'"_s);
    folder_->exec(u"update itemmaster set qty = 12.75 where serial_no = '2'"_s);
    QPointer<frame::Screen> report = openActive(u"Reorder"_s);
    typeInto(control(report, u"Txtqty"_s), price);
    click(report, "cmdshowall");
    const browse::Grid* grid = static_cast<browse::Reorder*>(report.data())->grid();
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(readBack(grid, 0, u"qty"_s), exactly(12.5));
  }
};

QTEST_MAIN(LocaleSavesTest)
#include "tst_localesaves.moc"
