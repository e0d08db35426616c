// The engine's settings on every connection the program opens, and the form of every save: the
// journal in WAL mode, synchronous=FULL (a save reported is on the disk), about five seconds of
// waiting for another program's lock, the file opened for writing, and every save of more than
// one statement inside BEGIN IMMEDIATE ... COMMIT (a plain BEGIN would give a screen that has
// read an immediate busy error). Every statement of every connection is watched through SQLite's
// own trace.

#include <sqlite3.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "browse/screens.h"
#include "entry/screens.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

namespace {

// What one connection ran while the watch was on.
struct Ran {
  std::string sql;
  bool writes;
};

std::map<sqlite3*, std::vector<Ran>>& watched() {
  static std::map<sqlite3*, std::vector<Ran>> statements;
  return statements;
}
bool watching = false;

int traced(unsigned, void*, void* statement, void* text) {
  if (!watching) return 0;
  auto* stmt = static_cast<sqlite3_stmt*>(statement);
  watched()[sqlite3_db_handle(stmt)].push_back(
      {static_cast<const char*>(text), sqlite3_stmt_readonly(stmt) == 0});
  return 0;
}

// Runs for every connection that opens in this process, before the program's own settings.
int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traced, nullptr);
  return SQLITE_OK;
}

QString upper(const std::string& sql) {
  return QString::fromStdString(sql).simplified().toUpper();
}

bool isTransactionControl(const QString& sql) {
  return sql.startsWith("BEGIN") || sql.startsWith("COMMIT") || sql.startsWith("END") ||
         sql.startsWith("ROLLBACK") || sql.startsWith("SAVEPOINT") || sql.startsWith("RELEASE") ||
         sql.startsWith("PRAGMA");
}

// What the statements of one connection show of its saves.
struct SaveForm {
  int writes = 0;
  int writesOutsideImmediate = 0;
  int saves = 0;  // BEGIN IMMEDIATE ... COMMIT
  QStringList otherBegins;
};

SaveForm formOf(const std::vector<Ran>& statements) {
  SaveForm form;
  bool inSave = false;
  for (const Ran& ran : statements) {
    const QString sql = upper(ran.sql);
    if (sql == "BEGIN IMMEDIATE") {
      inSave = true;
    } else if (sql.startsWith("BEGIN")) {
      form.otherBegins << sql;
      inSave = true;
    } else if (sql.startsWith("COMMIT") || sql.startsWith("END")) {
      if (inSave) ++form.saves;
      inSave = false;
    } else if (sql.startsWith("ROLLBACK")) {
      inSave = false;
    } else if (ran.writes && !isTransactionControl(sql)) {
      ++form.writes;
      if (!inSave) ++form.writesOutsideImmediate;
    }
  }
  return form;
}

}  // namespace

class EngineSettingsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

  void startWatching() {
    watched().clear();
    watching = true;
  }
  // Every connection that wrote while watched: no BEGIN but BEGIN IMMEDIATE, and a save of more
  // than one statement wholly inside BEGIN IMMEDIATE ... COMMIT. Returns the saves seen.
  int checkSaves() {
    watching = false;
    int saves = 0, writes = 0;
    for (const auto& [db, statements] : watched()) {
      const SaveForm form = formOf(statements);
      [&] {
        QVERIFY2(form.otherBegins.isEmpty(), qPrintable(form.otherBegins.join(", ")));
        if (form.writes > 1) QCOMPARE(form.writesOutsideImmediate, 0);
      }();
      saves += form.saves;
      writes += form.writes;
    }
    [&] { QVERIFY2(writes > 0, "nothing was written"); }();
    return saves;
  }

 private slots:
  void initTestCase() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchConnection));
    entry::registerScreens();
    browse::registerScreens();
  }
  void cleanupTestCase() { sqlite3_reset_auto_extension(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    watching = false;
    reliability::closeEveryWindow();
    boxes_.reset();
    folder_.reset();
  }

  void everyScreensConnection_data() {
    QTest::addColumn<QString>("screen");
    for (const char* name :
         {"Itementry", "Purchaseentry", "Saleentry", "Billentry", "DailyExpense", "Itemdetails",
          "Saledetails", "purchasedetails", "Expensedetails", "Reorder"})
      QTest::newRow(name) << name;
  }
  void everyScreensConnection() {
    QFETCH(QString, screen);
    QPointer<frame::Screen> opened = frame::openScreen(screen);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    QVERIFY2(boxes_->texts.isEmpty(), qPrintable(boxes_->texts.join(" | ")));
    data::Connection& connection = opened->connection();
    QVERIFY(connection.isOpen());
    const auto pragma = [&connection](const char* sql) {
      data::Recordset value;
      value.openWhole(QString::fromLatin1(sql), connection);
      return value.field(0);
    };
    QCOMPARE(pragma("PRAGMA journal_mode"), data::Value("wal"));
    QCOMPARE(pragma("PRAGMA synchronous"), data::Value(2));  // FULL
    QCOMPARE(pragma("PRAGMA busy_timeout"), data::Value(5000));
    QCOMPARE(pragma("PRAGMA query_only"), data::Value(0));
    data::Transaction writable(connection);  // the file is open for writing
    reliability::closeWithEscape(opened);
  }

  void everySaveBeginsImmediate_data() {
    QTest::addColumn<QString>("screen");
    for (const SavingScreen& saving : reliability::savingScreens())
      QTest::newRow(qPrintable(saving.name)) << saving.name;
  }
  void everySaveBeginsImmediate() {
    QFETCH(QString, screen);
    const SavingScreen& saving = reliability::savingScreen(screen);
    QPointer<frame::Screen> opened = reliability::openScreen(saving);
    saving.fill(opened, QStringLiteral("Meena"));
    startWatching();
    QVERIFY2(reliability::clickSave(opened, saving), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(checkSaves(), 1);
    reliability::closeWithEscape(opened);
  }

  // The writes that are one statement each: the bill emptied as its screen opens, an item
  // deleted. One statement is its own transaction, and SQLite takes the write lock before it
  // reads.
  void singleStatementWrites() {
    startWatching();
    QPointer<frame::Screen> bill = frame::openScreen("Billentry");
    QVERIFY(QTest::qWaitForWindowActive(bill));
    checkSaves();
    reliability::closeWithEscape(bill);

    QPointer<frame::Screen> items = frame::openScreen("Itemdetails");
    QVERIFY(QTest::qWaitForWindowActive(items));
    startWatching();
    QTest::mouseClick(reliability::control<QPushButton>(items, "cmddelete"), Qt::LeftButton);
    checkSaves();
    QCOMPARE(folder_->count("itemmaster"), 2);
    reliability::closeWithEscape(items);
  }
};

QTEST_MAIN(EngineSettingsTest)
#include "tst_enginesettings.moc"
