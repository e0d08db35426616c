// The set-up tool on a shop that lives on a PostgreSQL server: init --server, connect, migrate
// --to-server, every other command through a folder whose tarvello.ini names the server, and
// backups that restore to either kind of shop. Runs on a server only (the suite's server run):
// on the file these commands have tests of their own.

#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "data/database.h"
#include "data/engine/engine.h"
#include "data/engine/server/serverlink.h"
#include "data/engine/sqlite/sqlite_util.h"
#include "data/folder.h"
#include "data/password.h"
#include "data/schema.h"
#include "data/shopsettings.h"
#include "data/upkeep/setup.h"
#include "tests/admin/toolrun.h"
#include "tests/support/spelling.h"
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
    const data::engine::Dialect& sql = connection.dialect();
    for (const data::ColumnDef& column : table.columns)
      columns << sql.name(QLatin1String(column.name));
    const QString name = QLatin1String(table.name);
    data::RowReader reader(connection,
                           QStringLiteral("select %1 from %2 order by %3")
                               .arg(columns.join(u", "), sql.name(name), sql.keyColumn(name)));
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
        testsupport::spelled(
            connection,
            QStringLiteral("insert into sale (sDate, cname, caddress, itemgroup, itemname, "
                           "itemSize, price, qty, totalamount) values (?, ?, 'Station "
                           "Road\r\nPune', 'Paint', 'Enamel', 18, 37.5, ?, ?)")),
        {QDate(2026, 12, i), QStringLiteral("Asha %1").arg(i), double(i), 37.5 * i});
  connection.execute(
      QStringLiteral("insert into expense (edate, detail, amount) values "
                     "('2026-12-22', 'tea', 12.25)"));
  connection.execute(
      QStringLiteral("insert into Bill (cname, itemname, qty) values "
                     "('Ravi', 'Brush', 2)"));
  save.commit();
}

// Rows whose values a CSV file must quote, escape or write exactly: line breaks, tabs,
// backslashes, quotes and commas in texts, empty text beside no value, letters of other
// alphabets, fractions that have no short decimal form, very large and very small numbers.
void addAwkwardRows(const QString& folder) {
  data::Connection connection;
  connection.open(connectionText(folder));
  data::Transaction save(connection);
  const QStringList texts = {
      "Station Road\r\nPune", "tab\there", "C:\\till\\new", "say \"hi\", ok", "",
      "Ünïcode ₹ नमस्ते",       "\\N",       " blank "};
  const QList<double> numbers = {0.1 + 0.2,
                                 1e20,
                                 -3.5,
                                 1e-7,
                                 123456789012345.6,
                                 0,
                                 2.5,
                                 1.0 / 3,
                                 99999999999999.9,
                                 1e14,
                                 0.0001,
                                 -0.0,
                                 1e-5,
                                 123456789012345,
                                 1.7976931348623157e308,
                                 -0.000123};
  for (int i = 0; i < int(numbers.size()); ++i) {
    const data::Value number = i == 5 ? data::Value() : data::Value(numbers[i]);
    const data::Value date =
        i == 6 ? data::Value() : data::Value(QDate(2026, 1, 28).addMonths(i * 7));
    connection.execute(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, "
        "price, qty, totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {date, texts[i % texts.size()], texts[(i + 1) % texts.size()],
         i == 4 ? data::Value() : data::Value(texts[(i + 2) % texts.size()]),
         QString("Item %1").arg(i), number, numbers[(i + 3) % numbers.size()], double(i), number});
    connection.execute(
        "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, "
        "whitestd, qty) values (?, ?, ?, ?, ?, ?, ?)",
        {QString::number(i + 1), texts[i % texts.size()], "Group",
         i == 3 ? data::Value() : data::Value(texts[(i + 4) % texts.size()]), "18''X12''", number,
         numbers[i % numbers.size()]});
    connection.execute("insert into expense (edate, detail, amount) values (?, ?, ?)",
                       {date, texts[i % texts.size()], number});
    connection.execute(
        "insert into purchase (pDate, dealername, itemgroup, itemname, qty) "
        "values (?, ?, ?, ?, ?)",
        {date, texts[i % texts.size()], "Group", texts[(i + 5) % texts.size()], number});
    connection.execute("insert into Bill (sDate, cname, caddress, qty) values (?, ?, ?, ?)",
                       {date, texts[i % texts.size()], texts[(i + 6) % texts.size()], number});
    connection.execute(
        "insert into userlog (Name, password) values (?, ?)",
        {texts[i % texts.size()] + QString::number(i), texts[(i + 7) % texts.size()]});
  }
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
    // The same shop; each till its own, whatever the host's name and the folder.
    const data::ShopSettings first = data::ShopSettings::of(till1.path());
    const data::ShopSettings second = data::ShopSettings::of(till2.path());
    QCOMPARE(second.serverUri(), first.serverUri());
    QVERIFY(second.till() != first.till());
    for (const data::ShopSettings& settings : {first, second}) {
      QVERIFY2(!settings.till().contains(QSysInfo::machineHostName()) &&
                   !settings.till().contains(settings.folder()),
               qPrintable(settings.till()));
      QCOMPARE(settings.till(), data::ShopSettings::of(settings.folder()).till());
    }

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

  // A shop made or changed by hand in a way the program cannot work with: check calls it unfit
  // and connect refuses it, naming what is wrong, before any till works on it.
  void aShopTheProgramCannotWorkOnIsRefused_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("finding");
    const QString columns =
        "sdate date, cname text, caddress text, itemgroup text, itemname text, itemsize double "
        "precision, price double precision, qty double precision, totalamount double precision";
    QTest::newRow("Bill a table of its own")
        << "drop view bill; create table bill (" + columns +
               ", row_key bigint generated always as identity)"
        << "The table Bill is a table of its own, not the view of each till's own lines "
           "(bill_lines) that the set-up tool makes: the tills would print and empty each other's "
           "bills.";
    QTest::newRow("Bill without its key")
        << "drop view bill; create view bill as select sdate, cname, caddress, itemgroup, "
           "itemname, itemsize, price, qty, totalamount from bill_lines where till = "
           "coalesce(current_setting('tarvello.till', true), '')"
        << "The table Bill has no column row_key, the key by which the program changes its rows";
    QTest::newRow("Bill showing every till's lines")
        << "drop view bill; create view bill as select sdate, cname, caddress, itemgroup, "
           "itemname, itemsize, price, qty, totalamount, row_key from bill_lines"
        << "The table Bill is a view of another making";
    QTest::newRow("a trigger on the sales")
        << "create function wipe() returns trigger language plpgsql as $$ begin delete from "
           "itemmaster; return new; end $$; create trigger wipe after insert on sale for each "
           "row execute function wipe()"
        << "The table sale has a trigger wipe, which runs statements of its own.";
  }
  void aShopTheProgramCannotWorkOnIsRefused() {
    QFETCH(QString, change);
    QFETCH(QString, finding);
    const auto shop = database();
    QTemporaryDir till1, till2;
    QCOMPARE(runTool({"init", "--server", shop->uri(), "--folder", till1.path()}).exitCode, 0);
    testsupport::serverCommand(shop->uri(), change);

    ToolRun run = runTool({"check", "--folder", till1.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.out.contains(finding) && run.out.contains("NOT fit"), qPrintable(run.out));
    run = runTool({"connect", shop->uri(), "--folder", till2.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("holds a shop the program cannot work on") &&
                 run.err.contains(finding) && run.err.contains("Nothing was written"),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(till2.filePath("tarvello.ini")));
  }

  // tarvello.ini sends every till of the folder to its server: it is the shop's alone, written
  // so whatever the umask, and one that others may change, or that another user put there, is
  // not used.
  void theSettingsFileIsTheShopsAlone() {
    const auto shop = std::make_unique<ServerDatabase>(server_, ServerDatabase::Holding::Shop);
    QTemporaryDir till;
    const QString ini = till.filePath("tarvello.ini");
    ToolRun run =
        runTool({"connect", shop->uri(), "--folder", till.path()}, {}, [] { ::umask(0); });
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    struct stat made {};
    QCOMPARE(::stat(QFile::encodeName(ini), &made), 0);
    QCOMPARE(made.st_mode & 07777, mode_t(0640));
    QCOMPARE(runTool({"users", "--folder", till.path()}).exitCode, 0);

    QCOMPARE(::chmod(QFile::encodeName(ini), 0666), 0);
    run = runTool({"users", "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("The settings file " + ini +
                              " can be changed by every user of this machine") &&
                 run.err.contains("chmod 640 " + ini),
             qPrintable(run.err));
    QCOMPARE(::chmod(QFile::encodeName(ini), 0640), 0);
    if (::geteuid() != 0) return;  // the rest needs another user

    QCOMPARE(::chown(QFile::encodeName(ini), testsupport::kNobody, testsupport::kNobody), 0);
    run = runTool({"users", "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("The settings file " + ini +
                              " belongs to the user nobody, not to "
                              "root, who owns its folder; it was not used"),
             qPrintable(run.err));
    // In a folder its group shares, as the package's /etc/tarvello, a member's file is the shop's.
    QCOMPARE(::chown(QFile::encodeName(till.path()), 0, testsupport::kNobody), 0);
    QCOMPARE(::chmod(QFile::encodeName(till.path()), 02770), 0);
    run = runTool({"users", "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(::chmod(QFile::encodeName(till.path()), 0700), 0);
    // Root setting up a till in the shop keeper's folder leaves the file the shop keeper's.
    QVERIFY(QFile::remove(ini));
    QCOMPARE(::chown(QFile::encodeName(till.path()), testsupport::kNobody, testsupport::kNobody),
             0);
    run = runTool({"connect", shop->uri(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(::stat(QFile::encodeName(ini), &made), 0);
    QCOMPARE(made.st_uid, uid_t(testsupport::kNobody));
    QCOMPARE(made.st_mode & 07777, mode_t(0640));
    QCOMPARE(runTool({"users", "--folder", till.path()}).exitCode, 0);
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
    ToolRun run = runTool({"init", "--server", "-", "--folder", till.path()}, uri.toUtf8() + "\n");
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

  // A password on the command line can be read by every user of the machine while the tool
  // runs: refused before anything is done, with the ways to give it; standard input takes it.
  void aPasswordOnTheCommandLineIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");  // URI for the server's URI
    QTest::newRow("init") << QStringList{"init", "--server", "URI"};
    QTest::newRow("init, --server=") << QStringList{"init", "--server=URI"};
    QTest::newRow("connect") << QStringList{"connect", "URI"};
    QTest::newRow("migrate") << QStringList{"migrate", "--to-server", "URI"};
  }
  void aPasswordOnTheCommandLineIsRefused() {
    QFETCH(QStringList, arguments);
    const bool connect = arguments.first() == "connect";
    const auto shop = connect
                          ? std::make_unique<ServerDatabase>(server_, ServerDatabase::Holding::Shop)
                          : database();
    QTemporaryDir till;
    if (arguments.first() == "migrate") data::upkeep::createDatabase(till.path());
    QString uri = shop->uri();
    uri.replace("postgresql:///", "postgresql://tarvello:S3cr3t-pw@/");
    const auto given = [&](const QString& value) {
      QStringList with;
      for (const QString& argument : arguments) with << QString(argument).replace("URI", value);
      return with + QStringList{"--folder", till.path()};
    };
    const auto settingsThere = [&] { return QFile::exists(till.filePath("tarvello.ini")); };
    ToolRun run = runTool(given(uri));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("the server URI holds a password, which every user of this machine "
                              "can read on the command line") &&
                 run.err.contains("libpq's password file") &&
                 run.err.contains(connect ? "tarvello-admin connect - < FILE" : " - < FILE"),
             qPrintable(run.err));
    QVERIFY(!run.err.contains("S3cr3t-pw"));
    QVERIFY(!settingsThere());
    if (!connect)
      QCOMPARE(testsupport::serverCommand(shop->uri(), "select to_regclass('itemmaster') is null"),
               QString("t"));

    run = runTool(given("-"), uri.toUtf8() + "\n");
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(!(run.out + run.err).contains("S3cr3t-pw"));
    QVERIFY(settingsThere());
    QVERIFY(!contents(till.filePath("tarvello.ini")).contains("S3cr3t-pw"));
  }

  // The program's own settings of its connections hold whatever the URI says: texts are stored
  // as typed (UTF-8), and every till is known to the server by the program's own name, so a
  // restore sees it.
  void theProgramsSettingsHoldWhateverTheUriSays_data() {
    QTest::addColumn<QString>("parameter");
    QTest::newRow("client_encoding") << "client_encoding=LATIN1";
    QTest::newRow("options with a client encoding")
        << "options=-c%20client_encoding%3DLATIN1%20-c%20datestyle%3DSQL,DMY";
    QTest::newRow("application_name") << "application_name=counter2";
    QTest::newRow("options with an application name") << "options=-c%20application_name%3Dx";
  }
  void theProgramsSettingsHoldWhateverTheUriSays() {
    QFETCH(QString, parameter);
    const auto shop = std::make_unique<ServerDatabase>(server_, ServerDatabase::Holding::Shop);
    QTemporaryDir till, backOffice, elsewhere;
    QFile ini(till.filePath("tarvello.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[shop]\nserver = " + shop->uri() + "&" + parameter + "\n").toUtf8());
    ini.close();
    QFile items(till.filePath("items.csv"));
    QVERIFY(items.open(QIODevice::WriteOnly));
    items.write("itemname,groupname,qty\nCaf\xc3\xa9 Zo\xc3\xab,Paint,1\n");
    items.close();
    ToolRun run = runTool({"import-items", items.fileName(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(testsupport::serverCommand(shop->uri(),
                                        "select itemname || ' ' || length(itemname) "
                                        "from itemmaster"),
             QString::fromUtf8("Caf\xc3\xa9 Zo\xc3\xab 8"));

    // The till has the shop open: a restore from another folder must not go ahead.
    QCOMPARE(runTool({"connect", shop->uri(), "--folder", backOffice.path()}).exitCode, 0);
    data::upkeep::createDatabase(elsewhere.path());
    data::Connection open;
    open.open(connectionText(till.path()));
    run = runTool({"restore", elsewhere.filePath("database.mdb"), "--folder", backOffice.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("is in use by 1 other program") &&
                 run.err.contains("Nothing was restored"),
             qPrintable(run.err));
    QCOMPARE(testsupport::serverCommand(shop->uri(), "select count(*) from itemmaster"),
             QString("1"));
  }

  // Two inits on one empty server at the same moment: one makes the shop, the other is refused
  // for it, in the program's words.
  void twoInitsAtOnce() {
    for (int round = 0; round < 4; ++round) {
      const auto shop = database();
      testsupport::serverCommand(shop->uri(), "drop extension if exists citext");
      QTemporaryDir till1, till2;
      QProcess first, second;
      first.start(QStringLiteral(TARVELLO_ADMIN),
                  {"init", "--server", shop->uri(), "--folder", till1.path()});
      second.start(QStringLiteral(TARVELLO_ADMIN),
                   {"init", "--server", shop->uri(), "--folder", till2.path()});
      QVERIFY(first.waitForFinished(30000) && second.waitForFinished(30000));
      const QString said =
          QString::fromUtf8(first.readAllStandardError() + second.readAllStandardError());
      QCOMPARE(first.exitCode() + second.exitCode(), 1);
      QVERIFY2(said.contains("there is already the table") && !said.contains("duplicate key"),
               qPrintable(said));
      QCOMPARE(int(QFile::exists(till1.filePath("tarvello.ini"))) +
                   int(QFile::exists(till2.filePath("tarvello.ini"))),
               1);
    }
  }

  // A value the server cannot keep is named with its table, row and column, and nothing moves.
  void migrateNamesWhatItCannotCopy() {
    QTemporaryDir till;
    data::upkeep::createDatabase(till.path());
    addRows(till.path());
    // A shop made before the file checked its dates: a date typed in another form.
    {
      sqlite3* db =
          data::sqlite::openFile(till.filePath("database.mdb"), data::sqlite::OpenMode::ReadWrite);
      data::sqlite::run(db,
                        "alter table sale rename to old_sale; create table sale (sDate DATE, cname "
                        "TEXT, caddress TEXT, itemgroup TEXT, itemname TEXT, itemSize REAL, price "
                        "REAL, qty REAL, totalamount REAL); insert into sale select * from "
                        "old_sale; drop table old_sale; update sale set sDate = '31/12/2024' where "
                        "cname = 'Asha 2'",
                        till.filePath("database.mdb"));
      sqlite3_close_v2(db);
    }
    const auto shop = database();
    const ToolRun run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("The table sale in its row 2 (in the order the rows were saved), "
                              "column sDate, holds \"31/12/2024\", which is no date") &&
                 run.err.contains("Nothing was copied"),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(till.filePath("tarvello.ini")));
    QCOMPARE(testsupport::serverCommand(shop->uri(), "select to_regclass('itemmaster') is null"),
             QString("t"));
  }

  // What libpq says is a sentence of the program's message, not run into its next one.
  void theServersWordsEndTheirSentence() {
    QTemporaryDir till;
    const QString uri = testsupport::TestServer::uriIn(server_, "no_such_shop");
    const ToolRun run = runTool({"connect", uri, "--folder", till.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains("database \"no_such_shop\" does not exist. Nothing was read or "
                              "saved."),
             qPrintable(run.err));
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

    // Every command through the program's folder works on the server, not on the file.
    QTemporaryDir out;
    QVERIFY(QDir().mkdir(out.filePath("copy")));
    QCOMPARE(
        runTool({"backup", out.filePath("copy/database.mdb"), "--folder", program.path()}).exitCode,
        0);
    QVERIFY(shopRows(out.filePath("copy")).filter(QRegularExpression("^sale:.*Meera")).size() == 1);
    QCOMPARE(
        runTool({"export", "sale", out.filePath("sale.csv"), "--folder", program.path()}).exitCode,
        0);
    QVERIFY(contents(out.filePath("sale.csv")).contains("Meera"));
    QFile items(out.filePath("items.csv"));
    QVERIFY(items.open(QIODevice::WriteOnly));
    items.write("itemname,groupname,qty\nRoller,Tools,3\n");
    items.close();
    QCOMPARE(runTool({"import-items", items.fileName(), "--folder", program.path()}).exitCode, 0);
    QVERIFY(shopRows(program.path()).filter(QRegularExpression("^itemmaster:.*Roller")).size() ==
            1);
    for (const char* command : {"check", "offline"}) {
      const ToolRun run = runTool({command, "--folder", program.path()});
      QVERIFY2(run.exitCode == 0,
               qPrintable(QString::fromLatin1(command) + QStringLiteral(": ") + run.out + run.err));
    }
    QCOMPARE(contents(shopData.filePath("database.mdb")), file);

    // Another till of the same layout.
    QTemporaryDir program2, settings2;
    QVERIFY(QFile::link(settings2.filePath("tarvello.ini"), program2.filePath("tarvello.ini")));
    run = runTool({"connect", shop->uri(), "--folder", program2.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(data::ShopSettings::of(program2.path()).serverUri(),
             data::ShopSettings::of(program.path()).serverUri());
    QVERIFY(data::ShopSettings::of(program2.path()).till() !=
            data::ShopSettings::of(program.path()).till());
    // The same sales; each till keeps its own customer bill.
    QCOMPARE(shopRows(program2.path()).filter(QRegularExpression("^sale:")),
             shopRows(program.path()).filter(QRegularExpression("^sale:")));
  }

  // The export of a table of a shop on a server writes the bytes the export of the same rows
  // writes from the shop's file; an import of a spreadsheet adds the items it adds to the file.
  void exportAndImportAsOnTheFile() {
    QTemporaryDir till;
    data::upkeep::createDatabase(till.path());
    addAwkwardRows(till.path());
    QFile items(till.filePath("items.csv"));
    QVERIFY(items.open(QIODevice::WriteOnly));
    items.write("itemname;groupname;itemSize;qty;whitestd\r\n");
    for (int i = 0; i < 2500; ++i)  // more than a batch of rows
      items.write(QString("Item \"%1\";Group %2;%3 L;%4,5;%5\r\n")
                      .arg(i)
                      .arg(i % 7)
                      .arg(i % 5)
                      .arg(i)
                      .arg(i % 3 ? QString::number(i % 50) : QString())
                      .toUtf8());
    items.close();
    const QStringList tables = {"userlog", "itemmaster", "purchase", "sale", "expense", "Bill"};
    const auto exportAll = [&](const QString& kind) {
      for (const QString& table : tables) {
        const ToolRun run = runTool(
            {"export", table, till.filePath(kind + table + ".csv"), "--folder", till.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
      }
    };
    QTemporaryDir fileTill;
    QVERIFY(QFile::copy(till.filePath("database.mdb"), fileTill.filePath("database.mdb")));
    ToolRun run = runTool({"import-items", items.fileName(), "--folder", fileTill.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const auto shop = database();
    run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    run = runTool({"import-items", items.fileName(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("2500"), qPrintable(run.out));
    QVERIFY(QFile::remove(till.filePath("database.mdb")));
    QVERIFY(QFile::copy(fileTill.filePath("database.mdb"), till.filePath("file.mdb")));
    exportAll("server-");
    QVERIFY(QFile::remove(till.filePath("tarvello.ini")));
    QVERIFY(QFile::rename(till.filePath("file.mdb"), till.filePath("database.mdb")));
    exportAll("file-");
    for (const QString& table : tables) {
      const QByteArray file = contents(till.filePath("file-" + table + ".csv"));
      QVERIFY2(file.count("\r\n") > 8, qPrintable(table));
      QCOMPARE(contents(till.filePath("server-" + table + ".csv")), file);
    }
  }

  // An item another till saves while an import runs may take a serial number the import gives
  // out: the unique index refuses the import, which begins again after the numbers taken
  // meanwhile, and no number is given twice.
  void importBeginsAgainAfterANumberTakenMeanwhile() {
    const auto shop = database();
    QTemporaryDir till;
    QCOMPARE(runTool({"init", "--server", shop->uri(), "--folder", till.path()}).exitCode, 0);
    QFile items(till.filePath("items.csv"));
    QVERIFY(items.open(QIODevice::WriteOnly));
    items.write("itemname,groupname,qty\nEnamel,Paint,5\nPrimer,Paint,4\nBrush,Tools,3\n");
    items.close();

    // The other till's item, not yet stored, holds the number the import begins with.
    PGconn* other = PQconnectdb(shop->uri().toUtf8().constData());
    QCOMPARE(PQstatus(other), CONNECTION_OK);
    PQclear(PQexec(other, "begin"));
    PGresult* held = PQexec(other,
                            "insert into itemmaster (serial_no, itemname, groupname, qty) values "
                            "('1', 'Held', 'Other', 1)");
    QCOMPARE(PQresultStatus(held), PGRES_COMMAND_OK);
    PQclear(held);
    QProcess import;
    import.start(QStringLiteral(TARVELLO_ADMIN),
                 {"import-items", items.fileName(), "--folder", till.path()});
    // Once the import waits for that number, the other till's save is stored.
    bool waiting = false;
    for (int tries = 0; tries < 2000 && !waiting; ++tries) {
      PGresult* locks = PQexec(other,
                               "select count(*) from pg_locks where not granted and pid <> "
                               "pg_backend_pid()");
      waiting = qstrcmp(PQgetvalue(locks, 0, 0), "0") != 0;
      PQclear(locks);
      if (!waiting) QTest::qWait(5);
    }
    QVERIFY2(waiting, "the import never waited for the number");
    PQclear(PQexec(other, "commit"));
    PQfinish(other);
    QVERIFY(import.waitForFinished(30000));
    const QString out = QString::fromUtf8(import.readAllStandardOutput());
    QVERIFY2(import.exitCode() == 0, qPrintable(out + import.readAllStandardError()));
    QVERIFY2(out.contains("serial numbers 2 to 4"), qPrintable(out));
    const ToolRun run =
        runTool({"export", "itemmaster", till.filePath("items-out.csv"), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(contents(till.filePath("items-out.csv")),
             QByteArray("serial_no,itemname,groupname,codeno,itemSize,whitestd,Redstd,spstd,"
                        "Deluxstd,qty\r\n1,Held,Other,,,,,,,1\r\n2,Enamel,Paint,,,,,,,5\r\n3,"
                        "Primer,Paint,,,,,,,4\r\n4,Brush,Tools,,,,,,,3\r\n"));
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

  // A move killed at its worst moments leaves nothing half done: stopped during the copy, the
  // server keeps nothing and the file is the shop; stopped when the server has taken the copy but
  // tarvello.ini is not yet written, no program works on the file the shop has left, and the next
  // migrate ends the move without copying again. The server itself stops the move where the test
  // wants it: a trigger on the bill's lines waits for a lock the test holds, during the copy or
  // at the commit.
  void aStoppedMoveLeavesNothingHalfDone_data() {
    QTest::addColumn<bool>("atTheCommit");
    QTest::newRow("during the copy") << false;
    QTest::newRow("at the commit") << true;
  }
  void aStoppedMoveLeavesNothingHalfDone() {
    QFETCH(bool, atTheCommit);
    QTemporaryDir till;
    data::upkeep::createDatabase(till.path());
    addRows(till.path());
    const QStringList before = shopRows(till.path());
    const auto shop = database();
    const QString stall =
        atTheCommit ? "create constraint trigger stall after insert on bill_lines deferrable "
                      "initially deferred for each row execute function stall()"
                    : "create trigger stall after insert on bill_lines for each row execute "
                      "function stall()";
    testsupport::serverCommand(
        shop->uri(),
        "create function stall() returns trigger language plpgsql as $$ begin perform "
        "pg_advisory_lock(4242); return null; end $$; create function arm() returns event_trigger "
        "language plpgsql as $$ begin if exists (select 1 from pg_event_trigger_ddl_commands() "
        "where object_identity = 'public.bill_lines') then execute '" +
            stall +
            "'; end if; end $$; create event trigger arm on ddl_command_end when tag in ('CREATE "
            "TABLE') execute function arm()");
    auto holder = std::make_unique<data::server::Link>(shop->uri());
    holder->script("select pg_advisory_lock(4242)");
    const auto sessions = [&](const QString& which) {
      return testsupport::serverCommand(shop->uri(),
                                        "select count(*) from pg_stat_activity where datname = "
                                        "current_database() and pid <> pg_backend_pid() and " +
                                            which)
          .toInt();
    };

    QProcess move;
    move.start(QStringLiteral(TARVELLO_ADMIN),
               {"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QTRY_VERIFY_WITH_TIMEOUT(sessions("wait_event = 'advisory'") == 1, 90000);
    move.kill();
    QVERIFY(move.waitForFinished());
    holder.reset();  // the server goes on with what the killed move had sent
    QTRY_VERIFY_WITH_TIMEOUT(sessions("true") == 0, 30000);
    testsupport::serverCommand(shop->uri(), "drop event trigger arm");

    const bool stored = testsupport::serverCommand(
                            shop->uri(), "select to_regclass('itemmaster') is not null") == "t";
    QCOMPARE(stored, atTheCommit);
    QVERIFY(!QFile::exists(till.filePath("tarvello.ini")));
    ToolRun run = runTool({"users", "--folder", till.path()});
    if (stored) {
      QCOMPARE(run.exitCode, 1);
      QVERIFY2(run.err.contains("was stopped before it ended") &&
                   run.err.contains("nothing was opened") &&
                   run.err.contains("Run 'tarvello-admin migrate --to-server URI' again"),
               qPrintable(run.err));
    } else {
      QVERIFY2(run.exitCode == 0, qPrintable(run.err));
      QCOMPARE(QDir(till.path()).entryList(QDir::Files | QDir::Hidden),
               QStringList{"database.mdb"});
    }

    run = runTool({"migrate", "--to-server", shop->uri(), "--folder", till.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains(stored ? "had been stored on the server whole" : "Copied every row"),
             qPrintable(run.out));
    QCOMPARE(QDir(till.path()).entryList(QDir::Files | QDir::Hidden).join(' '),
             QString("database.mdb tarvello.ini"));
    QCOMPARE(shopRows(till.path()), before);  // each row once, the bill's line this till's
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

  // The shop's rule for the dotted and dotless i goes where the shop goes: onto the server it
  // moves to, into a backup of the server shop, and back onto a server in a restore.
  void theCaseRuleGoesWithTheShop() {
    QTemporaryDir fileShop, serverTill, restored;
    data::upkeep::createDatabase(fileShop.path());
    addRows(fileShop.path());
    const auto rule = [](const QString& folder) {
      return runTool({"case-rule", "--folder", folder}).out;
    };
    QCOMPARE(runTool({"case-rule", "turkish", "--folder", fileShop.path()}).exitCode, 0);
    const auto shop = database();
    ToolRun run = runTool({"migrate", "--to-server", shop->uri(), "--folder", fileShop.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(rule(fileShop.path()).contains("the Turkish rule"), qPrintable(rule(fileShop.path())));

    const QString backup = fileShop.filePath("server.mdb");
    QCOMPARE(runTool({"backup", backup, "--folder", fileShop.path()}).exitCode, 0);
    run = runTool({"restore", backup, "--folder", restored.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(rule(restored.path()).contains("the Turkish rule"));

    const auto other = database();
    QCOMPARE(runTool({"init", "--server", other->uri(), "--folder", serverTill.path()}).exitCode,
             0);
    QCOMPARE(runTool({"case-rule", "turkish", "--folder", serverTill.path()}).exitCode, 0);
    QTemporaryDir general;
    data::upkeep::createDatabase(general.path());
    const QString generalBackup = general.filePath("general.mdb");
    QCOMPARE(runTool({"backup", generalBackup, "--folder", general.path()}).exitCode, 0);
    run = runTool({"restore", generalBackup, "--folder", serverTill.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(rule(serverTill.path()).contains("the general rule"));
  }
};

QTEST_MAIN(ServerShopTest)
#include "tst_servershop.moc"
