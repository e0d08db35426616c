// A table or a column that the screens need is missing from the file: the statement that needs it
// fails with a clear engine error that names it, nothing of the save is written, the boxes keep
// what the user typed, the screen goes on answering and closes cleanly on Escape.

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/login.h"
#include "browse/screens.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/upkeep/setup.h"
#include "entry/screens.h"
#include "tests/reliability/screens.h"
#include "tests/support/messagelog.h"

using reliability::SavingScreen;

namespace {

// Works on the file directly through SQLite, not through the program's data layer. The statements
// may be several, parted by semicolons. A failure aborts the whole run, so no row can go on to
// test a file that still has its table or column.
void damage(const QString& databasePath, const QString& statements) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite keeps collations per connection, not in the file, so this connection needs the
  // program's own registered before a statement touches anything that uses them.
  data::sqlite::registerFoldCollations(db);
  char* message = nullptr;
  if (sqlite3_exec(db, statements.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
    qFatal("cannot take away: %s", message);
  // Closed before the test opens a screen, so the screen meets the damage as a finished change.
  sqlite3_close_v2(db);
}

bool isSavingScreen(const QString& name) {
  for (const SavingScreen& saving : reliability::savingScreens())
    if (saving.name == name) return true;
  return false;
}

}  // namespace

// Each data row gets its own folder, because the damage to its database cannot be undone for the
// next row.
class MissingSchemaTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  // Not cleared within a row, so an error counts whether it came on opening, filling, saving or
  // clicking.
  std::unique_ptr<testsupport::MessageLog> boxes_;

 private slots:
  void initTestCase() {
    entry::registerScreens();
    browse::registerScreens();
  }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    reliability::addShopItems(*folder_);
    // The user the login rows type.
    data::upkeep::addUser(folder_->path(), "Asha", "kitchen-door-7");
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  // Also runs after a failed check has left the test early with a screen open. The windows go
  // first, while the folder they work on still exists.
  void cleanup() {
    reliability::closeEveryWindow();
    boxes_.reset();
    folder_.reset();
  }

  void missingTableOrColumn_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("takenAway");
    QTest::addColumn<QString>("error");  // the start of the message the user sees
    QTest::addColumn<QString>("name");   // what it names
    const QString noTable = QStringLiteral("Error 3078: The database has no table ");
    const QString noColumn = QStringLiteral("Error 3265: ");
    // SQLite refuses to drop a column that an index uses, so the row that takes away qty drops its
    // index first. The names are compared without regard to case: "EXPENSE" also matches a message
    // that says "expense".
    const struct {
      const char* screen;
      const char* takenAway;
      QString error;
      const char* name;
    } rows[] = {
        {"Saleentry", "drop table sale", noTable, "sale"},
        {"Saleentry", "alter table sale drop column caddress", noColumn, "caddress"},
        {"Saleentry", "drop index itemmaster_group_qty; alter table itemmaster drop column qty",
         noColumn, "qty"},
        {"Saleentry", "drop table itemmaster", noTable, "itemmaster"},
        {"Billentry", "drop table Bill", noTable, "Bill"},
        {"Billentry", "alter table Bill drop column totalamount", noColumn, "totalamount"},
        {"Billentry", "drop table sale", noTable, "sale"},
        {"Purchaseentry", "drop table purchase", noTable, "purchase"},
        {"Purchaseentry", "drop table itemmaster", noTable, "itemmaster"},
        {"Purchaseentry", "alter table purchase drop column dealername", noColumn, "dealername"},
        {"Itementry", "drop table itemmaster", noTable, "itemmaster"},
        {"Itementry", "alter table itemmaster drop column codeno", noColumn, "codeno"},
        {"DailyExpense", "drop table expense", noTable, "EXPENSE"},
        {"DailyExpense", "alter table expense drop column detail", noColumn, "detail"},
        {"Itemdetails", "drop table itemmaster", noTable, "itemmaster"},
        {"Itemdetails", "alter table itemmaster drop column whitestd", noColumn, "whitestd"},
        {"Saledetails", "drop table sale", noTable, "sale"},
        {"purchasedetails", "drop table purchase", noTable, "purchase"},
        {"Expensedetails", "drop table expense", noTable, "expense"},
        {"Reorder", "drop table itemmaster", noTable, "itemMaster"},
        {"login", "drop table userlog", noTable, "userlog"},
        {"login", "alter table userlog drop column password", noColumn, "password"},
    };
    for (const auto& row : rows)
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(row.screen, row.takenAway)))
          << row.screen << row.takenAway << row.error << row.name;
  }
  void missingTableOrColumn() {
    QFETCH(QString, screen);
    QFETCH(QString, takenAway);
    QFETCH(QString, error);
    QFETCH(QString, name);
    // Done before the screen opens, so that opening it already runs against the damaged file.
    damage(folder_->databasePath(), takenAway);
    // Read after the damage, so the comparison at the end shows only what the screen itself wrote.
    const QStringList before = reliability::fileContents(folder_->databasePath());

    if (screen == "login") {
      auto* login = new app::Login;
      login->showCentred();
      QVERIFY(QTest::qWaitForWindowActive(login));
      // No password is typed: the row expects reading the users to fail, whatever the password.
      reliability::typeInto(reliability::control(login, "txtUserName"), "Asha");
      QTest::mouseClick(reliability::control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
      QVERIFY(login->isVisible());
    } else if (isSavingScreen(screen)) {
      const SavingScreen& saving = reliability::savingScreen(screen);
      // A QPointer turns null when its screen is deleted, so the last check of this branch proves
      // that Escape destroyed the window and did not merely hide it.
      QPointer<frame::Screen> opened = reliability::openScreen(saving);
      saving.fill(opened, QStringLiteral("Meena"));
      const auto typed = reliability::boxTexts(opened);
      QVERIFY(!reliability::clickSave(opened, saving));
      QCOMPARE(reliability::boxTexts(opened), typed);
      // Still answering: Refresh, then Escape.
      if (auto* refresh = opened->findChild<QPushButton*>("cmdRefresh"))
        QTest::mouseClick(refresh, Qt::LeftButton);
      QVERIFY(opened);
      reliability::closeWithEscape(opened);
      QVERIFY(!opened);
    } else {
      QPointer<frame::Screen> opened = frame::openScreen(screen);
      QVERIFY(QTest::qWaitForWindowActive(opened));
      // The list of buttons is made once, but a click may close the screen and delete them. The
      // pointer is therefore tested before each button is touched, and visibility is asked afresh
      // each turn.
      for (QPushButton* button : opened->findChildren<QPushButton*>()) {
        if (!opened) break;
        if (button->objectName() != "Command1" && button->isVisible() && button->isEnabled())
          QTest::mouseClick(button, Qt::LeftButton);
      }
      QVERIFY(opened);
      reliability::closeWithEscape(opened);
      QVERIFY(!opened);
    }
    QVERIFY(!boxes_->texts.isEmpty());
    // One text must hold both the expected start and the name; other messages beside it are
    // allowed.
    bool named = false;
    for (const QString& text : boxes_->texts)
      named = named || (text.startsWith(error) && text.contains(name, Qt::CaseInsensitive));
    QVERIFY2(named, qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::fileContents(folder_->databasePath()), before);
  }
};

QTEST_MAIN(MissingSchemaTest)
#include "tst_missingschema.moc"
