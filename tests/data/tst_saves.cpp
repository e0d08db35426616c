// Saves as one transaction, and the write lock another program meets.

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <memory>

#include "data/database.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"

using data::Connection;
using data::EngineError;
using data::Recordset;
using data::Transaction;
using data::Value;
namespace err = data::err;

class SavesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder;
  std::unique_ptr<Connection> connection;

  QByteArray fileBytes() {
    // What another program would read: the file with its journal folded in.
    Connection reader;
    reader.open(data::screenConnectionText());
    sqlite3_wal_checkpoint_v2(reader.handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                              nullptr);
    reader.close();
    QFile file(folder->databasePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }

  Value stock() { return folder->scalar("select qty from itemmaster where itemname = 'Enamel'"); }

  // The sale save: lower the stock, then add the sale row; the sale row's quantity is typed.
  void saleSave(const QString& typedQty) {
    Transaction save(*connection);
    Recordset stockRow;
    stockRow.open("select * from itemmaster where groupname = ? and itemname = ? and itemSize = ?",
                  *connection, {"Paint", "Enamel", "1 L"});
    stockRow.setField("qty", stockRow.field("qty").number() - 2);
    stockRow.update();
    Recordset sale;
    sale.open("select * from sale ", *connection);
    sale.addNew();
    sale.setField("cname", "Ravi");
    sale.setField("qty", typedQty);
    sale.update();
    save.commit();
  }

 private slots:
  void init() {
    folder = std::make_unique<testsupport::ProgramFolder>();
    folder->exec(
        "insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) values ('1', "
        "'Enamel', 'Paint', '1 L', 10)");
    connection = std::make_unique<Connection>();
    connection->open(data::screenConnectionText());
  }
  void cleanup() {
    connection.reset();
    folder.reset();
  }

  void saveIsStoredWhole() {
    saleSave("2");
    QVERIFY(!connection->inTransaction());
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  void failedSaveLeavesTheFileAsItWas() {
    const QByteArray before = fileBytes();
    try {
      saleSave("two");  // the sale row is refused after the stock was lowered
      QFAIL("the save did not fail");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::TypeMismatch);
    }
    QVERIFY(!connection->inTransaction());
    QCOMPARE(stock(), Value(10.0));
    QCOMPARE(folder->count("sale"), 0);
    QCOMPARE(fileBytes(), before);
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

  void pendingChangeJoinsASaveBegunAfterIt() {
    Recordset item;
    item.open("select qty from itemmaster", *connection);
    item.setField("qty", 5);
    {
      Transaction save(*connection);
      item.update();
    }  // rolled back
    QCOMPARE(stock(), Value(10.0));
    QVERIFY(!item.editPending());
    item.setField("qty", 6);
    item.update();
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

  // Another program (a second connection) holds the write lock: a save waits, then fails with a
  // clear error and stores nothing; once the lock is gone the same save works.
  void busyWhileAnotherHoldsTheLock_data() {
    QTest::addColumn<QString>("holder");
    QTest::newRow("pending change") << "pending change";
    QTest::newRow("added row") << "added row";
    QTest::newRow("open save") << "open save";
  }
  void busyWhileAnotherHoldsTheLock() {
    QFETCH(QString, holder);
    Connection other;
    other.open(data::screenConnectionText());
    Recordset held;
    std::unique_ptr<Transaction> heldSave;
    held.open("select * from itemmaster", other);
    if (holder == "pending change") held.setField("qty", 0);
    if (holder == "added row") held.addNew();
    if (holder == "open save") heldSave = std::make_unique<Transaction>(other);

    connection->setBusyTimeout(300);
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
    item.open("select qty from itemmaster", *connection);
    QCOMPARE(item.field("qty"), Value(10.0));  // reading still works
    EXPECT_ENGINE_ERROR(item.setField("qty", 1), err::Busy);
    QVERIFY(!item.editPending());
    item.close();

    held.close();
    heldSave.reset();
    saleSave("2");
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  void defaultWaitIsAboutFiveSeconds() {
    Recordset timeout;
    timeout.open("PRAGMA busy_timeout", *connection);
    QCOMPARE(timeout.field(0), Value(5000.0));
  }

  // One screen has read, another saves, then the first saves: both are stored.
  void saveAfterAnotherSaveSinceTheRead() {
    Connection other;
    other.open(data::screenConnectionText());
    Recordset first;
    first.open("select * from itemmaster where groupname = ?", *connection, {"Paint"});
    QCOMPARE(first.field("qty"), Value(10.0));
    {
      Transaction save(other);
      other.execute("insert into sale (cname) values ('other')");
      save.commit();
    }
    first.setField("qty", first.field("qty").number() - 1);
    first.update();
    QCOMPARE(stock(), Value(9.0));
    QCOMPARE(folder->count("sale"), 1);
  }

  // No room left: the save is undone with a clear error, and what was stored before stays.
  void diskFullDuringASave() {
    saleSave("2");
    Recordset pages;
    pages.open("PRAGMA page_count", *connection);
    const int limit = int(pages.field(0).number()) + 2;
    pages.close();
    sqlite3_exec(connection->handle(), qPrintable(QString("PRAGMA max_page_count = %1").arg(limit)),
                 nullptr, nullptr, nullptr);
    try {
      Transaction save(*connection);
      Recordset sale;
      sale.open("select * from sale", *connection);
      for (int i = 0; i < 100; ++i) {
        sale.addNew();
        sale.setField("caddress", QString(4000, QLatin1Char('a' + i % 26)));
        sale.update();
      }
      save.commit();
      QFAIL("the disk never filled");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::DiskFull);
      QVERIFY(error.text().contains(folder->databasePath()));
    }
    QVERIFY(!connection->inTransaction());
    connection->close();
    QCOMPARE(folder->count("sale"), 1);
    QCOMPARE(stock(), Value(8.0));
    QCOMPARE(folder->scalar("PRAGMA integrity_check"), Value("ok"));
  }

  void settingsOfEveryConnection() {
    Recordset pragma;
    pragma.open("PRAGMA journal_mode", *connection);
    QCOMPARE(pragma.field(0), Value("wal"));
    pragma.open("PRAGMA synchronous", *connection);
    QCOMPARE(pragma.field(0), Value(2.0));  // FULL
  }
};

QTEST_GUILESS_MAIN(SavesTest)
#include "tst_saves.moc"
