// database.mdb missing, empty, garbage, cut short or an old Access file, met by every screen and
// by the login: a clear message that names the file, the file left byte for byte as it was,
// nothing new in the folder, no crash whatever the user clicks, and the screen closes on Escape.
// A file that only looks short because a power cut stopped SQLite halfway through folding its
// journal back into it is no broken file: it opens, with every save.

#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "app/login.h"
#include "browse/screens.h"
#include "entry/screens.h"
#include "tests/reliability/screens.h"
#include "tests/reliability/shop.h"
#include "tests/support/messagelog.h"

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

QStringList listing(const QString& folder) {
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A real database's bytes, everything in the file itself.
QByteArray realDatabase() {
  testsupport::ProgramFolder source;
  reliability::addShopItems(source);
  source.exec("insert into sale (cname, caddress) values (?, ?)", {"Meena", QString(3000, 'x')});
  source.scalar("PRAGMA wal_checkpoint(TRUNCATE)");
  return readAll(source.databasePath());
}

// The journal of another database, with pages not yet folded into it: what a copy made by hand
// from another folder brings along.
QByteArray anotherDatabasesJournal() {
  QTemporaryDir other;
  const QString path = other.filePath(QStringLiteral("notes.db"));
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; create table notes (line "
               "text); insert into notes values ('not the shop''s');",
               nullptr, nullptr, nullptr);
  const QByteArray journal = readAll(path + QStringLiteral("-wal"));
  sqlite3_close(db);
  return journal;
}

// Logs in, or opens the screen and presses Escape: the message box tells the rest.
void tryToWork(const QString& screen) {
  if (screen == QLatin1String("login")) {
    auto* login = new app::Login;
    login->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(login));
    reliability::typeInto(reliability::control(login, "txtUserName"), "Asha");
    reliability::typeInto(reliability::control(login, "txtPassword"), "kitchen-door-7");
    QTest::mouseClick(reliability::control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
    QVERIFY(login->isVisible());
    login->close();
  } else {
    QPointer<frame::Screen> opened = frame::openScreen(screen);
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowActive(opened));
    reliability::closeWithEscape(opened);
  }
}

const QStringList kScreens = {"Itementry",      "Purchaseentry", "Saleentry",   "Billentry",
                              "DailyExpense",   "Itemdetails",   "Saledetails", "purchasedetails",
                              "Expensedetails", "Reorder"};

}  // namespace

class BrokenFileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::MessageLog> boxes_;

  void brokenFiles() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    const QByteArray real = realDatabase();
    QByteArray access(4096, '\0');
    access.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray(8192, '\x5a')},
        {"an Access file", access},
        {"header only", real.left(100)},
        {"cut inside a page", real.left(real.size() - 100)},
        {"cut at a page", real.left(real.size() / 2 / 4096 * 4096)},
    };
    for (const QString& screen : kScreens + QStringList{"login"}) {
      QTest::newRow(qPrintable(screen + ", missing")) << screen << QByteArray() << false;
      for (const auto& [kind, bytes] : files)
        QTest::newRow(qPrintable(screen + ", " + kind)) << screen << bytes << true;
    }
  }

 private slots:
  void initTestCase() {
    entry::registerScreens();
    browse::registerScreens();
  }
  void init() { boxes_ = std::make_unique<testsupport::MessageLog>(); }
  void cleanup() {
    reliability::closeEveryWindow();
    boxes_.reset();
  }

  void brokenFileAtEveryScreen_data() { brokenFiles(); }
  void brokenFileAtEveryScreen() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    testsupport::ProgramFolder folder(false);
    if (present) writeFile(folder.databasePath(), bytes);
    const QStringList before = listing(folder.path());
    const QString expected =
        present ? QStringLiteral("Error 3343: ") : QStringLiteral("Error 3024: ");

    if (screen == "login") {
      auto* login = new app::Login;
      login->showCentred();
      QVERIFY(QTest::qWaitForWindowActive(login));
      reliability::typeInto(reliability::control(login, "txtUserName"), "Asha");
      reliability::typeInto(reliability::control(login, "txtPassword"), "kitchen-door-7");
      QTest::mouseClick(reliability::control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
      QVERIFY(login->isVisible());  // the user can mend the file and try again, or cancel
    } else {
      QPointer<frame::Screen> opened = frame::openScreen(screen);
      QVERIFY(opened);
      QVERIFY(QTest::qWaitForWindowActive(opened));
      // Whatever the user clicks then, each click ends in a message or in nothing.
      for (QPushButton* button : opened->findChildren<QPushButton*>()) {
        if (!opened) break;
        if (button->objectName() == "Command1" || !button->isVisible() || !button->isEnabled())
          continue;
        QTest::mouseClick(button, Qt::LeftButton);
      }
      QVERIFY(opened);
      reliability::closeWithEscape(opened);
      QVERIFY(!opened);
    }
    QVERIFY(!boxes_->texts.isEmpty());
    QVERIFY2(boxes_->texts.first().startsWith(expected), qPrintable(boxes_->texts.first()));
    // The file as the screen names it: "/Database.mdb", the login "\\database.mdb".
    QVERIFY2(boxes_->texts.first().contains(folder.databasePath(), Qt::CaseInsensitive),
             qPrintable(boxes_->texts.first()));
    for (const QString& text : boxes_->texts) {
      const bool itemChangeShown = text.startsWith(QStringLiteral("Update itemmaster:"));
      QVERIFY2(text.contains(QStringLiteral("Error 3")) || itemChangeShown, qPrintable(text));
    }
    QCOMPARE(listing(folder.path()), before);
    if (present) QCOMPARE(readAll(folder.databasePath()), bytes);
  }

  // A power cut while SQLite folds its journal (the -wal file) back into the file: the first page
  // already says the file is longer than it is yet. SQLite finishes the work from the journal at
  // the next opening; the program must open the file and find every save.
  void checkpointCutShortByAPowerCut() {
    testsupport::ProgramFolder shop;
    reliability::addShopItems(shop);
    testsupport::ProgramFolder copy(false);
    {
      sqlite3* db = nullptr;
      QCOMPARE(sqlite3_open_v2(QFile::encodeName(shop.databasePath()).constData(), &db,
                               SQLITE_OPEN_READWRITE, nullptr),
               SQLITE_OK);
      sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
      for (int i = 0; i < 300; ++i) {
        const QByteArray insert =
            "insert into sale (cname, caddress, totalamount) values ('customer " +
            QByteArray::number(i) + "', '" + QByteArray(200, 'x') + "', 1)";
        QCOMPARE(sqlite3_exec(db, insert.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
      }
      // The file and its journal as they stand before the journal is folded in.
      writeFile(copy.databasePath(), readAll(shop.databasePath()));
      writeFile(copy.databasePath() + "-wal", readAll(shop.databasePath() + "-wal"));
      sqlite3_close_v2(db);
    }
    // The fold had written the first page, the latest in the journal, and nothing after it.
    const QByteArray journal = readAll(copy.databasePath() + "-wal");
    const int pageSize = int(qFromBigEndian<quint32>(journal.constData() + 8));
    QByteArray firstPage;
    for (qsizetype frame = 32; frame + 24 + pageSize <= journal.size(); frame += 24 + pageSize)
      if (qFromBigEndian<quint32>(journal.constData() + frame) == 1)
        firstPage = journal.mid(frame + 24, pageSize);
    QVERIFY(!firstPage.isEmpty());
    QByteArray file = readAll(copy.databasePath());
    QVERIFY(qFromBigEndian<quint32>(firstPage.constData() + 28) * pageSize > quint32(file.size()));
    file.replace(0, pageSize, firstPage);
    writeFile(copy.databasePath(), file);

    QPointer<frame::Screen> sale = frame::openScreen("Saledetails");
    QVERIFY(QTest::qWaitForWindowActive(sale));
    QVERIFY2(boxes_->texts.isEmpty(), qPrintable(boxes_->texts.join(" | ")));
    QCOMPARE(reliability::control(sale, "txtgtotal")->text(), QStringLiteral("300"));
    reliability::closeWithEscape(sale);
    QCOMPARE(copy.count("sale"), 300);
    QCOMPARE(reliability::integrity(copy.databasePath()), QStringLiteral("ok"));
  }
  // A copy of the database made by hand beside it, as database.mdb in another case: the login
  // and every screen refuse both, naming them, until one is moved away.
  void twoDatabaseFilesAreRefused_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"login", "Saleentry", "Saledetails"})
      QTest::newRow(screen) << screen;
  }
  void twoDatabaseFilesAreRefused() {
    QFETCH(QString, screen);
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("Database.mdb"));
    QVERIFY(QFile::copy(folder.databasePath(), copy));
    const QStringList before = listing(folder.path());
    const QByteArray bytes = readAll(folder.databasePath());

    tryToWork(screen);
    QCOMPARE(boxes_->texts.size(), 1);
    const QString& box = boxes_->texts.first();
    QVERIFY2(box.startsWith(QStringLiteral("Error 3044: ")) &&
                 box.contains("Database.mdb, database.mdb"),
             qPrintable(box));
    QCOMPARE(listing(folder.path()), before);
    QCOMPARE(readAll(folder.databasePath()), bytes);
    QCOMPARE(readAll(copy), bytes);

    QVERIFY(QFile::remove(copy));  // the user moves one away: the shop works again
    boxes_->texts.clear();
    QCOMPARE(folder.count("itemmaster"), qint64(reliability::kItemCount));
  }

  // Another database's journal beside a sound database.mdb: refused, and neither the file nor
  // the journal is changed; once the journal is moved away, the shop's rows are all there.
  void strayJournalIsNeverFoldedIn_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"login", "Saleentry", "Itemdetails"})
      QTest::newRow(screen) << screen;
  }
  void strayJournalIsNeverFoldedIn() {
    QFETCH(QString, screen);
    testsupport::ProgramFolder folder;
    reliability::addShopItems(folder);
    folder.checkpoint();
    const QByteArray bytes = readAll(folder.databasePath());
    const QString journalPath = folder.databasePath() + QStringLiteral("-wal");
    const QByteArray journal = anotherDatabasesJournal();
    QVERIFY(!journal.isEmpty());
    writeFile(journalPath, journal);
    const QStringList before = listing(folder.path());

    tryToWork(screen);
    QCOMPARE(boxes_->texts.size(), 1);
    const QString& box = boxes_->texts.first();
    QVERIFY2(box.startsWith(QStringLiteral("Error 3046: ")) && box.contains(journalPath) &&
                 box.contains("Move"),
             qPrintable(box));
    QCOMPARE(readAll(folder.databasePath()), bytes);
    QCOMPARE(readAll(journalPath), journal);
    QCOMPARE(listing(folder.path()), before);

    QVERIFY(QFile::remove(journalPath));
    QCOMPARE(folder.count("itemmaster"), qint64(reliability::kItemCount));
    QCOMPARE(reliability::integrity(folder.databasePath()), QStringLiteral("ok"));
  }
};

QTEST_MAIN(BrokenFileTest)
#include "tst_brokenfile.moc"
