// Saves as one transaction, and the write lock another program meets. Part of the engine's
// contract: the same tests run on the file and on a server (_server), and ask
// tests/data/enginecontext.h where the engines really differ.

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <memory>

#include "data/convert.h"
#include "data/database.h"
#include "tests/data/enginecontext.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"
#include "tests/support/spelling.h"

using testsupport::spelled;

using data::Connection;
using data::EngineError;
using data::Recordset;
using data::Transaction;
using data::Value;
namespace err = data::err;

class SavesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder;
  std::unique_ptr<EngineContext> engine;
  std::unique_ptr<Connection> connection;

  Value stock() { return folder->scalar("select qty from itemmaster where itemname = 'Enamel'"); }

  // The sale save: lower the stock, then add the sale row; the sale row's quantity is typed.
  void saleSave(const QString& typedQty) {
    Transaction save(*connection);
    Recordset stockRow;
    stockRow.openTable({"itemmaster", "*",
                        spelled(*connection, "groupname = ? and itemname = ? and itemSize = ?")},
                       *connection, {"Paint", "Enamel", "1 L"});
    stockRow.setField("qty", stockRow.field("qty").number() - 2);
    stockRow.update();
    Recordset sale;
    sale.openTable({"sale"}, *connection);
    sale.addNew();
    sale.setField("cname", "Ravi");
    sale.setField("qty", typedQty);
    sale.update();
    save.commit();
  }

 private slots:
  void init() {
    folder = std::make_unique<testsupport::ProgramFolder>();
    engine = std::make_unique<EngineContext>(*folder);
    folder->exec(
        "insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) values ('1', "
        "'Enamel', 'Paint', '1 L', 10)");
    connection = std::make_unique<Connection>();
    connection->open(data::screenConnectionText());
  }
  void cleanup() {
    connection.reset();
    engine.reset();
    folder.reset();
  }

  void saveIsStoredWhole() {
    saleSave("2");
    QVERIFY(!connection->inTransaction());
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  void failedSaveLeavesTheDatabaseAsItWas() {
    const QByteArray before = engine->stored();
    try {
      saleSave("two");  // the sale row is refused after the stock was lowered
      QFAIL("the save did not fail");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::TypeMismatch);
    }
    QVERIFY(!connection->inTransaction());
    QCOMPARE(stock(), Value(10.0));
    QCOMPARE(folder->count("sale"), 0);
    QCOMPARE(engine->stored(), before);
  }

  void nestedSavesJoinTheOutermost() {
    {
      Transaction outer(*connection);
      {
        Transaction inner(*connection);
        connection->execute("update itemmaster set qty = 1");
        inner.commit();
      }
      QVERIFY(connection->inTransaction());
      QCOMPARE(stock(), Value(10.0));  // not stored before the outermost commits
    }
    QCOMPARE(stock(), Value(10.0));

    {
      Transaction outer(*connection);
      connection->execute("update itemmaster set qty = 2");
      { Transaction inner(*connection); }  // a part that ended without its commit
      try {
        outer.commit();
        QFAIL("the outer save committed a failed part");
      } catch (const EngineError& error) {
        QCOMPARE(error.number(), err::Failed);
      }
    }
    QCOMPARE(stock(), Value(10.0));

    Transaction outer(*connection);
    Transaction inner(*connection);
    connection->execute("update itemmaster set qty = 3");
    inner.commit();
    outer.commit();
    QVERIFY(!connection->inTransaction());
    QCOMPARE(stock(), Value(3.0));
  }

  // Rows change only inside a save: a change begun outside one is refused with nothing written,
  // and a change begun in a save cannot be stored after the save has ended.
  void changesOutsideASaveAreRefused() {
    Recordset item;
    item.openTable({"itemmaster", "qty"}, *connection);
    EXPECT_ENGINE_ERROR(item.setField("qty", 5), err::NotInSave);
    QVERIFY(!item.editPending());
    EXPECT_ENGINE_ERROR(item.addNew(), err::NotInSave);
    QVERIFY(!item.editPending());
    EXPECT_ENGINE_ERROR(connection->execute("update itemmaster set qty = 5"), err::NotInSave);
    EXPECT_ENGINE_ERROR(Recordset().openWhole("delete from itemmaster", *connection),
                        err::NotInSave);
    {
      Transaction save(*connection);
      item.setField("qty", 5);
    }  // rolled back
    EXPECT_ENGINE_ERROR(item.update(), err::NotInSave);
    QVERIFY(!item.editPending());
    QCOMPARE(stock(), Value(10.0));
    QCOMPARE(folder->count("itemmaster"), 1);

    // Reading needs no save, and a statement that only reads runs anywhere.
    QCOMPARE(item.field("qty"), Value(10.0));
    QCOMPARE(connection->execute("select qty from itemmaster"), 0);
    Transaction save(*connection);
    QCOMPARE(connection->execute("update itemmaster set qty = 6"), 1);
    QCOMPARE(connection->execute("update itemmaster set qty = 6 where itemname = 'none'"), 0);
    save.commit();
    QCOMPARE(stock(), Value(6.0));
  }

  void closingTheConnectionRollsBackASave() {
    auto save = std::make_unique<Transaction>(*connection);
    connection->execute("update itemmaster set qty = 0");
    connection->close();
    try {
      save->commit();
      QFAIL("a save on a closed connection committed");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::NotOpen);
    }
    save.reset();
    QCOMPARE(stock(), Value(10.0));
  }

  // Another program (a second connection) holds the write lock (on a server: the row the save
  // changes): a save waits, then fails with a clear error and stores nothing; once the lock is gone
  // the same save works. On a server a save that holds no row the save changes holds it up not
  // at all.
  void busyWhileAnotherHoldsTheLock_data() {
    QTest::addColumn<QString>("holder");
    QTest::newRow("pending change") << "pending change";
    QTest::newRow("stored change") << "stored change";
    QTest::newRow("added row") << "added row";
    QTest::newRow("open save") << "open save";
  }
  void busyWhileAnotherHoldsTheLock() {
    QFETCH(QString, holder);
    Connection other;
    other.open(data::screenConnectionText());
    Recordset held;
    held.openTable({"itemmaster"}, other);
    auto heldSave = std::make_unique<Transaction>(other);
    if (holder == "pending change" || holder == "stored change") held.setField("qty", 0);
    if (holder == "stored change") held.update();
    if (holder == "added row") {
      held.addNew();
      held.setField("itemname", "Primer");
      held.update();
    }

    connection->setBusyTimeout(300);
    if (!engine->oneSaveAtATime() && holder != "stored change") {
      saleSave("2");
      QCOMPARE(stock(), Value(8.0));
      return;
    }
    QElapsedTimer waited;
    waited.start();
    try {
      saleSave("2");
      QFAIL("the save did not wait for the lock");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::Busy);
      QCOMPARE(error.text(), QStringLiteral("The database is in use by another program; try "
                                            "again when it is free."));
    }
    QVERIFY(waited.elapsed() >= 250);
    Recordset item;
    item.openTable({"itemmaster", "qty"}, *connection);
    QCOMPARE(item.field("qty"), Value(10.0));  // reading still works
    if (engine->oneSaveAtATime()) EXPECT_ENGINE_ERROR(Transaction{*connection}, err::Busy);
    QVERIFY(!connection->inTransaction());
    item.close();

    held.close();
    heldSave.reset();
    saleSave("2");
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  void defaultWaitIsAboutFiveSeconds() { QCOMPARE(engine->lockWaitMs(*connection), 5000); }

  // One screen has read, another saves, then the first saves: both are stored.
  void saveAfterAnotherSaveSinceTheRead() {
    Connection other;
    other.open(data::screenConnectionText());
    Recordset first;
    first.openTable({"itemmaster", "*", spelled(*connection, "groupname = ?")}, *connection,
                    {"Paint"});
    QCOMPARE(first.field("qty"), Value(10.0));
    {
      Transaction save(other);
      other.execute("insert into sale (cname) values ('other')");
      save.commit();
    }
    Transaction save(*connection);
    first.setField("qty", first.field("qty").number() - 1);
    first.update();
    save.commit();
    QCOMPARE(stock(), Value(9.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  // No room left: the save is undone with a clear error, and what was stored before stays.
  void diskFullDuringASave() {
    saleSave("2");
    engine->fillTheDisk(*connection, "sale");
    const QString database = connection->path();
    try {
      Transaction save(*connection);
      Recordset sale;
      sale.openTable({"sale"}, *connection);
      for (int i = 0; i < 100; ++i) {
        sale.addNew();
        sale.setField("caddress", QString(4000, QLatin1Char('a' + i % 26)));
        sale.update();
      }
      save.commit();
      QFAIL("the disk never filled");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::DiskFull);
      QVERIFY2(error.text().contains(database), qPrintable(error.text()));
    }
    QVERIFY(!connection->inTransaction());
    connection->close();
    QCOMPARE(folder->count("sale"), 1);
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(engine->integrity(), QStringLiteral("ok"));
  }

  void settingsOfEveryConnection() {
    for (const auto& [statement, expected] : engine->settingsOfEveryConnection()) {
      Recordset setting;
      setting.openWhole(statement, *connection);
      QCOMPARE(data::textForm(setting.field(0)).value_or(QString()), expected);
    }
  }
};

QTEST_GUILESS_MAIN(SavesTest)
#include "tst_saves.moc"
