// A till of a shop on a server while the server is away, on a server the test stops and starts:
// sales, bill lines, purchases and expenses are kept on the till, all or nothing, with a box
// saying so and how many wait; the stock check sells from the last known stock less what the till
// sold since; new items and changes to items need the server and say so; the printed bill is the
// till's own; users who logged in on the till before log in against their kept hash. When the
// server is back, every kept save is stored once, in the order made, and the screens save there
// again, also where the network was cut at any moment of sending them, the commit included. Two
// tills that sold the last units of one item while away are both stored, the stock below zero, and
// the set-up tool lists them. A till that never read the shop, or read it longer ago than the shop
// allows, sells nothing while the server is away and says why.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include "app/login.h"
#include "app/welcome.h"
#include "browse/itemdetails.h"
#include "browse/saledetails.h"
#include "data/till/tillfile.h"
#include "data/upkeep/setup.h"
#include "entry/billentry.h"
#include "entry/dailyexpense.h"
#include "entry/itementry.h"
#include "entry/messages.h"
#include "entry/purchaseentry.h"
#include "entry/saleentry.h"
#include "frame/memobox.h"
#include "report/bandedreport.h"
#include "report/billlayout.h"
#include "tests/reliability/cutproxy.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/tillfolder.h"
#include "tests/support/messagelog.h"
#include "tests/support/testserver.h"

using reliability::control;
using reliability::OwnServer;
using reliability::TillFolder;
using reliability::typeInto;

namespace {

const QString kSubmitted = QString::fromUtf8(entry::msg::kSubmitted);
const QString kQtyUpdated = QString::fromUtf8(entry::msg::kQtyUpdated);
const QString kNotEnough = QString::fromUtf8(entry::msg::kNotEnoughStock);

QString keptBox(int waiting) {
  return QStringLiteral(
             "The shop's server cannot be reached, so this save is kept on this till; it is sent "
             "when the server is back. Saves waiting to be sent: %1.")
      .arg(waiting);
}

void addItem(const QString& uri, const QString& serial, const QString& name, double qty) {
  testsupport::serverCommand(
      uri, QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, codeno, "
                          "itemsize, whitestd, redstd, spstd, deluxstd, qty) values ('%1', '%2', "
                          "'Paint', 'K1', '1 L', 1, 1, 1, 1, %3)")
               .arg(serial, name)
               .arg(qty));
}

QString onServer(const QString& uri, const QString& sql) {
  return testsupport::serverCommand(uri, sql);
}

// A line of a sale, bill or purchase screen, typed as a user types it.
void typeLine(frame::Screen* screen, const QString& party, const QString& item, int qty) {
  const bool purchase = screen->objectName() == QLatin1String("Purchaseentry");
  typeInto(control(screen, purchase ? "txtdname" : "txtcname"), party);
  typeInto(control<QComboBox>(screen, "cmbgroup"), QStringLiteral("Paint"));
  typeInto(control<QComboBox>(screen, "cmbitemname"), item);
  typeInto(control<QComboBox>(screen, "cmbsize"), QStringLiteral("1 L"));
  typeInto(control(screen, "txtprice"), QStringLiteral("10"));
  typeInto(control(screen, "txtqty"), QString::number(qty));
  QTest::keyClick(control(screen, "txtqty"), Qt::Key_Tab);  // the total box computes the total
}

// Saves a line; what the boxes said.
QStringList saveLine(testsupport::MessageLog& boxes, frame::Screen* screen, const QString& party,
                     const QString& item, int qty) {
  screen->activateWindow();
  if (!QTest::qWaitForWindowActive(screen)) qWarning("the screen did not come to the front");
  typeLine(screen, party, item, qty);
  boxes.texts.clear();
  QTest::mouseClick(control<QPushButton>(screen, "cmdSubmitEnquiry"), Qt::LeftButton);
  return boxes.texts;
}

QStringList saveExpense(testsupport::MessageLog& boxes, frame::Screen* screen,
                        const QString& detail) {
  screen->activateWindow();
  if (!QTest::qWaitForWindowActive(screen)) qWarning("the screen did not come to the front");
  typeInto(control(screen, "txtamount"), QStringLiteral("25"));
  typeInto(control<frame::MemoBox>(screen, "Txtdetail"), detail);
  boxes.texts.clear();
  QTest::mouseClick(control<QPushButton>(screen, "cmdSubmitEnquiry"), Qt::LeftButton);
  return boxes.texts;
}

// The item names of the printed bill's lines, as the bill screen's Print Bill shows them.
QStringList printedBill() {
  const report::Document bill = report::layOut(
      report::billLayout(), report::readCommand(report::billDataEnvironment(), "Command1"));
  QStringList names;
  for (const report::Page& page : bill.pages)
    for (const report::PageItem& item : page.items)
      if (item.control == QLatin1String("Text2")) names << item.text;
  return names;
}

struct ToolRun {
  int status;
  QString output;
};

ToolRun runTool(const QString& folder, const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(QStringLiteral(TARVELLO_ADMIN), arguments + QStringList{"--folder", folder});
  tool.waitForFinished(60000);
  return {tool.exitCode(), QString::fromUtf8(tool.readAll())};
}

}  // namespace

class OfflineTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::MessageLog> boxes_;

  void closeScreens() { reliability::closeEveryWindow(); }

 private slots:
  void initTestCase() {
    if (const QString why = OwnServer::unavailableReason(); !why.isEmpty()) QSKIP(qPrintable(why));
    OwnServer::get();
  }
  void init() {
    if (!OwnServer::get().running()) OwnServer::get().start();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    closeScreens();
    boxes_.reset();
  }

  void sellsWhileTheServerIsAway() {
    const QString shop = OwnServer::get().newShop();
    addItem(shop, "1", "Enamel", 10);
    addItem(shop, "2", "Primer", 5);
    TillFolder folder(shop);
    auto* sale = frame::open<entry::Saleentry>();
    auto* bill = frame::open<entry::Billentry>();
    auto* purchase = frame::open<entry::Purchaseentry>();
    auto* expense = frame::open<entry::DailyExpense>();
    QCOMPARE(saveLine(*boxes_, bill, "B0", "Enamel", 2), QStringList());
    QCOMPARE(bill->status(), kSubmitted);
    QVERIFY(folder.waitUntilRead());

    OwnServer::get().stop();
    QSignalSpy sent(&folder.till(), &data::till::Till::allSent);
    QCOMPARE(saveLine(*boxes_, sale, "S1", "Enamel", 3), QStringList({kQtyUpdated, keptBox(1)}));
    QCOMPARE(sale->status(), kSubmitted);
    // 10 known, 2 and 3 sold since: a sale of the 5 left leaves none, which is not enough.
    QCOMPARE(saveLine(*boxes_, sale, "S2", "Enamel", 5), QStringList({kNotEnough}));
    QCOMPARE(folder.kept(), 1);
    QCOMPARE(saveLine(*boxes_, bill, "B3", "Primer", 1), QStringList({keptBox(2)}));
    QCOMPARE(saveLine(*boxes_, purchase, "P4", "Primer", 4),
             QStringList({kQtyUpdated, keptBox(3)}));
    QCOMPARE(saveExpense(*boxes_, expense, "E5 tea"), QStringList({keptBox(4)}));
    // The bill the till is making prints from its own file: the line saved before and after.
    QCOMPARE(printedBill(), QStringList({"Enamel", "Primer"}));

    // Only the server adds and changes items; the lists of sales wait for it.
    auto* items = frame::open<entry::Itementry>();
    typeInto(control(items, "txtitemname"), QStringLiteral("Varnish"));
    for (const char* box : {"txtGroupname", "txtCodeNo", "txtSize", "txtwhitestd", "txtredstd",
                            "txtspstd", "txtdeluxstd", "txtqty"})
      typeInto(control(items, box), QStringLiteral("1"));
    boxes_->texts.clear();
    QTest::mouseClick(control<QPushButton>(items, "cmdSubmitEnquiry"), Qt::LeftButton);
    QVERIFY2(boxes_->texts.size() == 1 && boxes_->texts[0].contains("New items are added on the "
                                                                    "shop's server"),
             qPrintable(boxes_->texts.join(" | ")));
    items->close();
    auto* browser = frame::open<browse::Itemdetails>();
    QCOMPARE(control(browser, "txtitemname")->text(), QStringLiteral("Enamel"));
    for (const char* button : {"cmdupdate", "cmddelete"}) {
      boxes_->texts.clear();
      QTest::mouseClick(control<QPushButton>(browser, button), Qt::LeftButton);
      QVERIFY2(boxes_->texts.join(" | ").contains("Items are changed and deleted on the shop's "
                                                  "server"),
               qPrintable(boxes_->texts.join(" | ")));
    }
    browser->close();
    boxes_->texts.clear();
    frame::open<browse::Saledetails>()->close();
    QVERIFY2(boxes_->texts.size() == 1 && boxes_->texts[0].contains("this list is shown again"),
             qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(folder.kept(), 4);

    // The server back: each kept save stored once, in the order made, and the stock with them.
    OwnServer::get().start();
    QVERIFY(sent.wait(60000));
    QCOMPARE(folder.kept(), 0);
    QCOMPARE(onServer(shop, "select string_agg(cname, ',' order by row_key) from sale"),
             QStringLiteral("B0,S1,B3"));
    QCOMPARE(onServer(shop, "select string_agg(cname, ',' order by row_key) from bill_lines"),
             QStringLiteral("B0,B3"));
    QCOMPARE(onServer(shop, "select string_agg(dealername, ',') from purchase"),
             QStringLiteral("P4"));
    QCOMPARE(onServer(shop, "select string_agg(detail, ',') from expense"),
             QStringLiteral("E5 tea"));
    QCOMPARE(onServer(shop, "select qty from itemmaster where serial_no = '1'"),
             QStringLiteral("5"));
    QCOMPARE(onServer(shop, "select qty from itemmaster where serial_no = '2'"),
             QStringLiteral("8"));
    QCOMPARE(onServer(shop, "select count(*) from kept_saves"), QStringLiteral("4"));
    QCOMPARE(expense->status(), QStringLiteral("The shop's server is back: every save kept on this "
                                               "till has been sent to it."));
    // The next save goes to the server, without a box of the till.
    QCOMPARE(saveLine(*boxes_, sale, "S6", "Enamel", 1), QStringList({kQtyUpdated}));
    QCOMPARE(onServer(shop, "select count(*) from sale where cname = 'S6'"), QStringLiteral("1"));
    QCOMPARE(folder.kept(), 0);
  }

  void loginWhileAway_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("logged in here before") << "asha"
                                           << "pw-asha" << app::kLoginAccepted;
    QTest::newRow("logged in here before, a wrong password") << "asha"
                                                             << "pw-ravi" << app::kLoginRefused;
    QTest::newRow("a user of the shop who never logged in here")
        << "ravi"
        << "pw-ravi"
        << "only users who have logged in on this till before";
  }
  void loginWhileAway() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, outcome);
    const QString shop = OwnServer::get().newShop();
    TillFolder folder(shop);
    data::upkeep::addUser(folder.path(), "asha", "pw-asha");
    data::upkeep::addUser(folder.path(), "ravi", "pw-ravi");
    const auto login = [this](const QString& user, const QString& pw) {
      auto* box = new app::Login;
      box->showCentred();
      if (!QTest::qWaitForWindowActive(box)) qWarning("the login box did not come to the front");
      QPointer<app::Login> open(box);
      typeInto(control(box, "txtUserName"), user);
      typeInto(control(box, "txtPassword"), pw);
      boxes_->texts.clear();
      QTest::mouseClick(control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
      // Refused by an error the box stays open; else it gives way to the result box.
      if (!QTest::qWaitFor([&] { return !open || !boxes_->texts.isEmpty(); }))
        qWarning("the login box neither closed nor said why");
      QString said = boxes_->texts.join(" | ");
      for (QWidget* window : QApplication::topLevelWidgets())
        if (!open && window->isVisible() && window->objectName() == QLatin1String("frmwelcome"))
          said = control<QLabel>(window, "Label1")->text();
      closeScreens();
      return said;
    };
    QCOMPARE(login("asha", "pw-asha"), QString(app::kLoginAccepted));
    QVERIFY(folder.waitUntilRead());
    QTRY_VERIFY_WITH_TIMEOUT(
        folder.kept() == 0 &&
            [&] {
              data::Connection file;
              data::till::openTillFile(file, folder.tillFile(), false);
              data::Recordset users;
              users.openWhole("select count(*) from userlog where Name = 'asha'", file);
              return users.field(0).number() == 1;
            }(),
        30000);

    OwnServer::get().stop();
    const QString said = login(name, password);
    QVERIFY2(said.contains(outcome), qPrintable(said));
  }

  void sellsNothingAlone_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("why");
    QTest::newRow("never read the shop") << "never"
                                         << "has never read the shop from its server";
    QTest::newRow("read longer ago than the shop allows")
        << "old"
        << "more than 2 days ago (offline days in";
    QTest::newRow("the shop allows no selling alone") << "zero"
                                                      << "offline days = 0";
  }
  void sellsNothingAlone() {
    QFETCH(QString, how);
    QFETCH(QString, why);
    const QString shop = OwnServer::get().newShop();
    addItem(shop, "1", "Enamel", 10);
    TillFolder folder(shop);
    if (how != QLatin1String("never")) {
      // The till read the shop, then the shop set its limit.
      QVERIFY(folder.waitUntilRead());
      data::till::Till::forgetAll();
      QFile settings(QDir(folder.path()).filePath("tarvello.ini"));
      QVERIFY(settings.open(QIODevice::Append));
      settings.write(how == QLatin1String("old") ? "offline days = 2\n" : "offline days = 0\n");
      settings.close();
      if (how == QLatin1String("old")) {
        data::Connection file;
        data::till::openTillFile(file, folder.tillFile(), false);
        testsupport::runAsSave(
            file, "update till_state set value = ? where name = 'last read'",
            {QDateTime::currentDateTimeUtc().addDays(-3).toString(Qt::ISODateWithMs)});
      }
    }
    OwnServer::get().stop();
    // Opened while the server is away: the screen says why it cannot sell, and so does SAVE.
    auto* sale = frame::open<entry::Saleentry>();
    QVERIFY2(boxes_->texts.size() == 1 && boxes_->texts[0].contains(why),
             qPrintable(boxes_->texts.join(" | ")));
    QVERIFY(saveLine(*boxes_, sale, "S1", "Enamel", 1).join(" | ").contains("Error 3"));
    QCOMPARE(folder.kept(), 0);
    QVERIFY(sale->status() != kSubmitted);
  }

  void twoTillsSellTheLastUnits() {
    const QString shop = OwnServer::get().newShop();
    addItem(shop, "1", "Enamel", 5);
    TillFolder first(shop), second(shop);
    for (const TillFolder* till : {&first, &second}) {
      till->use();
      QVERIFY(till->waitUntilRead());
    }
    OwnServer::get().stop();
    for (const auto& [till, tag] : {std::pair{&first, "A1"}, std::pair{&second, "B1"}}) {
      till->use();
      auto* sale = frame::open<entry::Saleentry>();
      // Each till knows 5 and sells 4: both fit what it knows.
      QCOMPARE(saveLine(*boxes_, sale, tag, "Enamel", 4), QStringList({kQtyUpdated, keptBox(1)}));
      sale->close();
    }
    OwnServer::get().start();
    for (const TillFolder* till : {&first, &second}) {
      till->use();
      till->till().lookNow();
      QVERIFY(QTest::qWaitFor([till] { return till->kept() == 0; }, 60000));
    }
    QCOMPARE(onServer(shop, "select count(*) from sale"), QStringLiteral("2"));
    QCOMPARE(onServer(shop, "select qty from itemmaster"), QStringLiteral("-3"));

    const ToolRun listed = runTool(first.path(), {"offline"});
    QCOMPARE(listed.status, 0);
    QVERIFY2(listed.output.contains("Paint / Enamel / 1 L:"), qPrintable(listed.output));
    QCOMPARE(listed.output.count(" sold 4 "), 2);
    QCOMPARE(listed.output.count("BEYOND THE STOCK"), 1);
    QVERIFY2(listed.output.contains("stock 1 to -3, BEYOND THE STOCK"), qPrintable(listed.output));
    const ToolRun checked = runTool(second.path(), {"check"});
    QCOMPARE(checked.status, 0);
    QVERIFY2(
        checked.output.contains("WENT BEYOND THE STOCK") && checked.output.count(" sold 4 ") == 2,
        qPrintable(checked.output));
  }

  // The network cut at each moment of sending what the till kept, its commit with the answer
  // lost included: once it is back, each kept save is on the server once, the stock with it.
  void cutWhileSending_data() {
    QTest::addColumn<QByteArray>("cutAt");
    QTest::addColumn<bool>("afterPassing");
    QTest::addColumn<int>("passing");  // statements holding cutAt let through first
    QTest::newRow("at the first sale's row") << QByteArray("insert into \"sale\"") << false << 0;
    QTest::newRow("at its stock") << QByteArray("update") << false << 0;
    QTest::newRow("at its key") << QByteArray("insert into kept_saves") << false << 0;
    // The first commit makes the table of the keys.
    QTest::newRow("at its commit") << QByteArray("commit") << false << 1;
    QTest::newRow("at its commit, the answer lost") << QByteArray("commit") << true << 1;
    QTest::newRow("at the second's commit, the answer lost") << QByteArray("commit") << true << 2;
    QTest::newRow("at the last's commit, the answer lost") << QByteArray("commit") << true << 3;
  }
  void cutWhileSending() {
    QFETCH(QByteArray, cutAt);
    QFETCH(bool, afterPassing);
    QFETCH(int, passing);
    const QString shop = OwnServer::get().newShop();
    addItem(shop, "1", "Enamel", 10);
    reliability::CutProxy network(OwnServer::get().folder());
    QString uri = shop;
    uri.replace(QRegularExpression(QStringLiteral("^postgresql:///([^?]*)\\?.*$")),
                QStringLiteral("postgresql://tarvello@127.0.0.1:%1/\\1?sslmode=disable&"
                               "gssencmode=disable")
                    .arg(network.port()));
    TillFolder folder(uri);
    QVERIFY(folder.waitUntilRead());
    network.cut();
    auto* sale = frame::open<entry::Saleentry>();
    for (int i = 1; i <= 3; ++i)
      QCOMPARE(saveLine(*boxes_, sale, QStringLiteral("S%1").arg(i), "Enamel", 1),
               QStringList({kQtyUpdated, keptBox(i)}));

    network.restore(cutAt, afterPassing, passing);
    folder.till().lookNow();
    QVERIFY(QTest::qWaitFor([&network] { return network.didCut(); }, 60000));
    network.restore();
    QVERIFY(QTest::qWaitFor([&folder] { return folder.kept() == 0; }, 60000));
    QCOMPARE(onServer(shop, "select string_agg(cname, ',' order by row_key) from sale"),
             QStringLiteral("S1,S2,S3"));
    QCOMPARE(onServer(shop, "select qty from itemmaster"), QStringLiteral("7"));
    QCOMPARE(onServer(shop, "select count(*) from kept_saves"), QStringLiteral("3"));
  }

  void theToolNeedsTheServer() {
    const QString shop = OwnServer::get().newShop();
    addItem(shop, "1", "Enamel", 10);
    TillFolder folder(shop);
    QVERIFY(folder.waitUntilRead());
    OwnServer::get().stop();
    auto* sale = frame::open<entry::Saleentry>();
    QCOMPARE(saveLine(*boxes_, sale, "S1", "Enamel", 2), QStringList({kQtyUpdated, keptBox(1)}));

    // What waits is listed from the till's own file; what changes the shop is refused.
    const ToolRun listed = runTool(folder.path(), {"offline"});
    QVERIFY2(listed.output.contains("to be sent: 1 save") &&
                 listed.output.contains("sale of 2 x Paint / Enamel / 1 L (20), S1") &&
                 listed.output.contains("cannot be reached") && listed.status == 1,
             qPrintable(listed.output));
    for (const QStringList& command :
         {QStringList{"deluser", "asha"}, QStringList{"check"}, QStringList{"users"}}) {
      const ToolRun run = runTool(folder.path(), command);
      QVERIFY2(run.status == 1 && run.output.contains("cannot be reached"), qPrintable(run.output));
    }
    QCOMPARE(folder.kept(), 1);
  }
};

QTEST_MAIN(OfflineTest)
#include "tst_offline.moc"
