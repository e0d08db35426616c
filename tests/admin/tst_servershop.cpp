// The set-up tool on a shop that lives on a PostgreSQL server: init --server, connect, migrate
// --to-server, every other command through a folder whose tarvello.ini names the server, and
// backups that restore to either kind of shop. Runs on a server only (the suite's server run):
// on the file these commands have tests of their own.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/database.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/folder.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"
#include "tests/support/testserver.h"

using testsupport::runTool;
using testsupport::ServerDatabase;
using testsupport::ToolRun;

namespace {

QString connectionText(const QString& folder) {
  return QStringLiteral("data source=") + folder + QStringLiteral("/database.mdb");
}

// A value with its kind, so that a number stored as text shows.
QString kindAndValue(const data::Value& value) {
  switch (value.kind()) {
    case data::Value::Kind::Null:
      return QStringLiteral("null");
    case data::Value::Kind::Text:
      return QStringLiteral("text ") + value.text();
    case data::Value::Kind::Number:
      return QStringLiteral("number ") + QString::number(value.number(), 'g', 17);
    case data::Value::Kind::Date:
      return QStringLiteral("date ") + value.date().toString(Qt::ISODate);
  }
  return {};
}

// Every row of every table as text, in the order the rows were added, read through the engine
// from whichever kind of shop the folder has.
QStringList shopRows(const QString& folder) {
  data::Connection connection;
  connection.open(connectionText(folder));
  QStringList rows;
  for (const data::TableDef& table : data::schema()) {
    QStringList columns;
    for (const data::ColumnDef& column : table.columns)
      columns << data::sqlite::quotedName(QLatin1String(column.name));
    data::RowReader reader(
        connection,
        QStringLiteral("select %1 from %2 order by rowid")
            .arg(columns.join(u", "), data::sqlite::quotedName(QLatin1String(table.name))));
    std::vector<data::Value> row;
    while (reader.next(row)) {
      QStringList values;
      for (const data::Value& value : row) values << kindAndValue(value);
      rows << QLatin1String(table.name) + QLatin1Char(':') + values.join(QLatin1Char('|'));
    }
  }
  return rows;
}

void addRows(const QString& folder) {
  data::Connection connection;
  connection.open(connectionText(folder));
  data::Transaction save(connection);
  connection.execute(
      QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, "
                     "itemSize, qty) values ('1', 'Enamel', 'Paint', '18''''X12''''', 5)"));
  for (int i = 1; i <= 3; ++i)
    connection.execute(
        QStringLiteral("insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, "
                       "price, qty, totalamount) values (?, ?, 'Station Road\r\nPune', 'Paint', "
                       "'Enamel', 18, 37.5, ?, ?)"),
        {QDate(2026, 12, i), QStringLiteral("Asha %1").arg(i), double(i), 37.5 * i});
  connection.execute(
      QStringLiteral("insert into expense (edate, detail, amount) values "
                     "('2026-12-22', 'tea', 12.25)"));
  connection.execute(
      QStringLiteral("insert into Bill (cname, itemname, qty) values "
                     "('Ravi', 'Brush', 2)"));
  save.commit();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ServerShopTest : public QObject {
  Q_OBJECT

  QString server_;

  std::unique_ptr<ServerDatabase> database() { return std::make_unique<ServerDatabase>(server_); }

 private slots:
  void initTestCase() {
    server_ = testsupport::sharedServerFolder();
    if (server_.isEmpty()) QSKIP("needs the test server of the suite's server run");
    data::setFastPasswordHashingForTesting(true);
  }

  // A shop made on the server; a second till connects; users, items, export and check work
  // through either till's folder.
  void twoTillsOnOneShop() {
    const auto shop = database();
    QTemporaryDir till1, till2;
    ToolRun run = runTool({"init", "--server", shop->uri(), "--folder", till1.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(QFile::exists(till1.filePath("tarvello.ini")));
    QVERIFY(!QFile::exists(till1.filePath("database.mdb")));
    // Made once only.
    run = runTool({"init", "--server", shop->uri(), "--folder", till2.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(till2.filePath("tarvello.ini")));

    run = runTool({"connect", shop->uri(), "--folder", till2.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(contents(till2.filePath("tarvello.ini")), contents(till1.filePath("tarvello.ini")));

    QCOMPARE(runTool({"adduser", "anna", "--folder", till1.path()}, "Secret 1\n").exitCode, 0);
    run = runTool({"users", "--folder", till2.path()});
    QCOMPARE(run.out, QString("anna\n"));
    QFile items(till2.filePath("items.csv"));
    QVERIFY(items.open(QIODevice::WriteOnly));
    items.write("itemname,groupname,itemSize,qty\nEnamel,Paint,1 L,5\nBrush,Tools,2''X1'',3\n");
    items.close();
    run = runTool({"import-items", items.fileName(), "--folder", till2.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    run = runTool({"export", "itemmaster", till1.filePath("out.csv"), "--folder", till1.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(contents(till1.filePath("out.csv")),
             QByteArray("serial_no,itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,"
                        "Deluxstd,qty\r\n1,Enamel,Paint,,1 L,,,,,5\r\n2,Brush,Tools,,2''X1'',,,,,3"
                        "\r\n"));
    run = runTool({"check", "--folder", till2.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QCOMPARE(runTool({"deluser", "anna", "--folder", till2.path()}).exitCode, 0);
    QCOMPARE(runTool({"users", "--folder", till1.path()}).out, QString());
  }

  void connectRefusesAServerWithoutAShop() {
    const auto empty = database();
    QTemporaryDir till;
    const ToolRun run = runTool({"connect", empty->uri(), "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("holds no shop"), qPrintable(run.err));
    QVERIFY(!QFile::exists(till.filePath("tarvello.ini")));
  }

  // A password in the URI is never written, shown or logged; a tarvello.ini written by hand
  // with one is refused while others may read it.
  void passwordNeverWrittenOrShown() {
    const auto shop = database();
    QTemporaryDir till;
    QString uri = shop->uri();
    uri.replace("postgresql:///", "postgresql://tarvello:S3cr3t-pw@/");
    ToolRun run = runTool({"init", "--server", uri, "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(!(run.out + run.err).contains("S3cr3t-pw"));
    QVERIFY2(run.err.contains("the password was not written into tarvello.ini; put it in libpq's "
                              "password file"),
             qPrintable(run.err));
    QVERIFY(!contents(till.filePath("tarvello.ini")).contains("S3cr3t-pw"));

    QFile ini(till.filePath("tarvello.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(("[shop]\nserver = " + uri + "\n").toUtf8());
    ini.close();
    QVERIFY(ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    run = runTool({"users", "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("holds a password"), qPrintable(run.err));
    QVERIFY(!(run.out + run.err).contains("S3cr3t-pw"));
    QVERIFY(ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    run = runTool({"users", "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
  }

  // Every row of every table goes over in one transaction; the file stays as it was; a server
  // that holds a shop already is refused with nothing changed.
  void migrateCopiesEveryRowAndKeepsTheFile() {
    QTemporaryDir till;
    data::upkeep::createDatabase(till.path());
    addRows(till.path());
    const QStringList before = shopRows(till.path());
    const QByteArray file = contents(till.filePath("database.mdb"));
    const auto shop = database();

    ToolRun run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(contents(till.filePath("database.mdb")), file);
    QVERIFY(QFile::exists(till.filePath("tarvello.ini")));
    QCOMPARE(shopRows(till.path()), before);

    QTemporaryDir other;
    data::upkeep::createDatabase(other.path());
    run = runTool({"migrate", "--to-server", shop->uri(), "--folder", other.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(other.filePath("tarvello.ini")));
    QCOMPARE(shopRows(till.path()), before);
  }

  // The installed program's folder holds links: its database.mdb to the shop's data folder, its
  // tarvello.ini to the shop's settings folder. migrate and connect write the settings where the
  // link leads, readable by the folder's group alone; the program then finds the shop on the
  // server, and its saves go there and not into the file.
  void theInstalledLayoutReachesTheServer() {
    QTemporaryDir program, shopData, settings;
    QVERIFY(QFile::link(shopData.filePath("database.mdb"), program.filePath("database.mdb")));
    QVERIFY(QFile::link(settings.filePath("tarvello.ini"), program.filePath("tarvello.ini")));
    QCOMPARE(runTool({"init", "--folder", program.path()}).exitCode, 0);
    addRows(program.path());
    const QByteArray file = contents(shopData.filePath("database.mdb"));
    const auto shop = database();
    ToolRun run = runTool({"migrate", "--to-server", shop->uri(), "--folder", program.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(settings.filePath("tarvello.ini") + " names it"),
             qPrintable(run.out));
    QVERIFY(QFileInfo(program.filePath("tarvello.ini")).isSymLink());
    QCOMPARE(QFile::permissions(settings.filePath("tarvello.ini")),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                 QFile::ReadGroup);

    // The program, as its login box and screens open the shop.
    data::setProgramFolder(program.path());
    {
      data::Connection till;
      till.open(data::loginConnectionText());
      QVERIFY(till.onServer());
      till.open(data::screenConnectionText());
      data::Transaction save(till);
      till.execute(QStringLiteral("insert into sale (cname, qty) values ('Meera', 1)"));
      save.commit();
    }
    data::setProgramFolder({});
    QVERIFY(shopRows(program.path())
                .contains("sale:null|text Meera|null|null|null|null|null|"
                          "number 1|null"));
    QCOMPARE(contents(shopData.filePath("database.mdb")), file);

    // Another till of the same layout.
    QTemporaryDir program2, settings2;
    QVERIFY(QFile::link(settings2.filePath("tarvello.ini"), program2.filePath("tarvello.ini")));
    run = runTool({"connect", shop->uri(), "--folder", program2.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(contents(settings2.filePath("tarvello.ini")),
             contents(settings.filePath("tarvello.ini")));
    // The same sales; each till keeps its own customer bill.
    QCOMPARE(shopRows(program2.path()).filter(QRegularExpression("^sale:")),
             shopRows(program.path()).filter(QRegularExpression("^sale:")));
  }

  // A till that has the file open would go on saving into it, where nobody looks once the shop
  // is on the server: migrate is refused while the program holds the file, and nothing is made.
  void migrateIsRefusedWhileTheProgramHasTheFileOpen() {
    QTemporaryDir till, other;
    data::upkeep::createDatabase(till.path());
    addRows(till.path());
    const auto shop = database();
    auto screen = std::make_unique<data::Connection>();
    screen->open(connectionText(till.path()));
    data::Recordset sales;
    sales.openTable({"sale"}, *screen);

    ToolRun run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is in use by the program") && run.err.contains("Nothing was copied"),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(till.filePath("tarvello.ini")));
    run = runTool({"connect", shop->uri(), "--folder", other.path()});
    QVERIFY2(run.err.contains("holds no shop"), qPrintable(run.err));

    sales.close();
    screen.reset();
    run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
  }

  // A server shop's backup is a file shop's database: it restores to a file; a file shop's
  // backup restores to a server shop, whose rows it replaced are kept as a backup file.
  void backupsRestoreToEitherKind() {
    QTemporaryDir fileShop, serverTill, restored;
    data::upkeep::createDatabase(fileShop.path());
    addRows(fileShop.path());
    const auto shop = database();
    QCOMPARE(runTool({"init", "--server", shop->uri(), "--folder", serverTill.path()}).exitCode, 0);
    QCOMPARE(runTool({"adduser", "vijay", "--folder", serverTill.path()}, "pw 2\n").exitCode, 0);
    const QStringList serverRows = shopRows(serverTill.path());

    const QString serverBackup = serverTill.filePath("server.mdb");
    ToolRun run = runTool({"backup", serverBackup, "--folder", serverTill.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    run = runTool({"restore", serverBackup, "--folder", restored.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(shopRows(restored.path()), serverRows);

    const QString fileBackup = fileShop.filePath("file.mdb");
    QCOMPARE(runTool({"backup", fileBackup, "--folder", fileShop.path()}).exitCode, 0);
    run = runTool({"restore", fileBackup, "--folder", serverTill.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(shopRows(serverTill.path()), shopRows(fileShop.path()));
    const QStringList kept = QDir(serverTill.path()).entryList({"database.mdb.*.bak"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QTemporaryDir fromKept;
    QVERIFY(QFile::copy(serverTill.filePath(kept.first()), fromKept.filePath("database.mdb")));
    QCOMPARE(shopRows(fromKept.path()), serverRows);
  }
};

QTEST_MAIN(ServerShopTest)
#include "tst_servershop.moc"
