// Result sets as the screens use them: moves and their ends, reading columns, pending changes,
// added rows, stores the engine refuses, a grid's rows, and what a closed connection leaves.
// Part of the engine's contract: the same tests run on the file and on a server (_server), and
// ask tests/data/enginecontext.h where the engines really differ.

#include <QTest>
#include <memory>

#include "data/convert.h"
#include "data/database.h"
#include "data/engine/engine.h"
#include "tests/data/enginecontext.h"
#include "tests/data/expect_error.h"
#include "tests/support/programfolder.h"
#include "tests/support/spelling.h"

using testsupport::spelled;

using data::Connection;
using data::EngineError;
using data::Recordset;
using data::Value;
namespace err = data::err;

namespace {

// The fourth part is the order. Sorting by serial number makes positions 0, 1 and 2 Brush, Paint
// and Roller, although fillItems() adds Paint first.
const data::TableRead kItems{"itemmaster", "*", "", "serial_no"};
const data::GroupRead kGroups{"itemmaster", "groupname"};

// The arguments come as serial, group, name, but the statement takes serial, name, group; the
// parameter list swaps them. Each quote of the size is doubled inside the SQL literal, so the
// stored text is 18''X12''.
void addItem(testsupport::ProgramFolder& folder, const QString& serial, const QString& group,
             const QString& name, double qty) {
  folder.exec(
      "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, qty) "
      "values (?, ?, ?, 'C1', '18''''X12''''', ?)",
      {serial, name, group, qty});
}

// Reads the row the cursor stands on, so it throws NoCurrentRecord at BOF, at EOF or on a row
// deleted since.
QString nameAt(Recordset& items) {
  return items.field("itemname").text();
}

}  // namespace

class RecordsetTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder;
  // Declared after the folder, so it is destroyed first, the same order cleanup() keeps: the
  // connection ends while the program folder still exists.
  std::unique_ptr<Connection> connection;

  // Three items, in serial order: Brush (1), Paint (2), Roller (3).
  void fillItems() {
    // Added out of serial order, so a result sorted by serial number can be told from one in table
    // order. The quantities add up to 14, the sum later tests use to show that nothing was stored.
    addItem(*folder, "2", "Paint", "Paint", 10);
    addItem(*folder, "1", "Tools", "Brush", 4);
    addItem(*folder, "3", "Tools", "Roller", 0);
  }

  // True when another program could take the write lock now.
  // Whether another program could change the first item now: on the file, whether it could
  // begin a save; on a server, whether the item's row is free.
  bool databaseIsFree() {
    // A second connection plays the other program. With a busy timeout of 0 a held lock is
    // reported at once instead of being waited for.
    Connection other;
    other.open(data::screenConnectionText());
    other.setBusyTimeout(0);
    try {
      data::Transaction save(other);
      // Sets the quantity to itself, and the save ends without a commit, so asking leaves the data
      // as it was. On a server this is the statement that meets a held row; without an item of
      // serial 1 it matches no row and finds nothing held.
      other.execute("update itemmaster set qty = qty where serial_no = '1'");
      return true;
    } catch (const EngineError& error) {
      // Only Busy means that the lock is taken. Other errors go on to the test, which would
      // otherwise read a broken statement as a held lock.
      if (error.number() != err::Busy) throw;
      return false;
    }
  }

 private slots:
  // Runs before each data row as well, so each case gets its own folder and a new connection, and
  // no rows or locks pass from one case to the next.
  void init() {
    folder = std::make_unique<testsupport::ProgramFolder>();
    connection = std::make_unique<Connection>();
    connection->open(data::screenConnectionText());
  }
  // The locale and the day are put back here as well as in the tests that set them, because a
  // failed check returns from its test before reaching its own last lines.
  void cleanup() {
    connection.reset();
    folder.reset();
    QLocale::setDefault(QLocale::c());
    data::setTodayForTesting(QDate());
  }

  // With no rows BOF and EOF hold at once, and each move and each access to a column raises
  // NoCurrentRecord instead of doing nothing.
  void emptyResultStandsAtBothEnds() {
    Recordset items;
    items.openTable(kItems, *connection);
    QVERIFY(items.bof());
    QVERIFY(items.eof());
    QCOMPARE(items.rowCount(), 0);
    EXPECT_ENGINE_ERROR(items.moveFirst(), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.moveLast(), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.moveNext(), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.movePrevious(), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.field("qty"), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.field(0), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.setField("qty", 1), err::NoCurrentRecord);
    // The checks above prove that the move throws; this one reads the wording, where message()
    // puts the number 3021 in front of text().
    try {
      items.moveFirst();
    } catch (const EngineError& error) {
      QCOMPARE(error.text(), QStringLiteral("No current record"));
      QCOMPARE(error.message(), QStringLiteral("Error 3021: No current record"));
    }
  }

  // Positions run from -1 (BOF) through 0 to 2 for the three rows and on to 3 (EOF). One step past
  // either end is allowed, and a second one throws.
  void movesAndTheirEnds() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    QVERIFY(!items.bof() && !items.eof());
    QCOMPARE(items.position(), 0);
    QCOMPARE(nameAt(items), QStringLiteral("Brush"));

    items.moveNext();
    QCOMPARE(nameAt(items), QStringLiteral("Paint"));
    items.moveNext();
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));
    items.moveNext();  // from the last row to EOF
    QVERIFY(items.eof() && !items.bof());
    QCOMPARE(items.position(), 3);
    EXPECT_ENGINE_ERROR(items.field("itemname"), err::NoCurrentRecord);
    // A refused move leaves the cursor where it was: one movePrevious() from here still reaches
    // Roller, so the position stayed at 3.
    EXPECT_ENGINE_ERROR(items.moveNext(), err::NoCurrentRecord);
    items.movePrevious();  // from EOF back to the last row
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));

    items.moveFirst();
    QCOMPARE(nameAt(items), QStringLiteral("Brush"));
    items.movePrevious();  // from the first row to BOF
    QVERIFY(items.bof() && !items.eof());
    QCOMPARE(items.position(), -1);
    EXPECT_ENGINE_ERROR(items.field(0), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.setField("qty", 1), err::NoCurrentRecord);
    // The same at the other end: after the refusal a single moveNext() reaches the first row, so
    // the position stayed at -1.
    EXPECT_ENGINE_ERROR(items.movePrevious(), err::NoCurrentRecord);
    items.moveNext();
    QCOMPARE(nameAt(items), QStringLiteral("Brush"));

    items.moveLast();
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));
    QCOMPARE(items.position(), 2);
  }

  // Columns are found by index or by name in any case. The checks also keep empty text, null and
  // line breaks inside a text apart from one another.
  void readingColumns() {
    folder->exec(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, "
        "qty, totalamount) values (?, ?, '', 'Paint', 'Enamel', 18, 12.5, 2, 25)",
        {QDate(2026, 12, 22), "Ravi"});
    Recordset sale;
    sale.openTable({"sale"}, *connection);
    QCOMPARE(sale.fieldCount(), 9);
    QCOMPARE(sale.fieldName(0), QStringLiteral("sDate"));
    QCOMPARE(sale.field("SDATE"), Value(QDate(2026, 12, 22)));
    QCOMPARE(sale.field(0), sale.field("sdate"));
    QCOMPARE(sale.field("CName"), Value("Ravi"));
    QCOMPARE(sale.field("caddress"), Value(""));  // empty text, not null
    QCOMPARE(sale.field("itemsize"), Value(18.0));
    QCOMPARE(sale.field("price"), Value(12.5));
    EXPECT_ENGINE_ERROR(sale.field("discount"), err::NoSuchColumn);
    // Nine columns have the indexes 0 to 8, so 9 is the first one outside and is reported like an
    // unknown name.
    EXPECT_ENGINE_ERROR(sale.field(9), err::NoSuchColumn);

    folder->exec("insert into expense (edate, detail) values (?, ?)",
                 {QDate(2026, 1, 2), "tea\r\nsnacks"});
    Recordset expense;
    expense.openTable({"EXPENSE"}, *connection);
    // The insert left the amount out, so it reads as null and not as 0.
    QVERIFY(expense.field("amount").isNull());
    QCOMPARE(expense.field("detail"), Value("tea\r\nsnacks"));
  }

  // Values travel beside the statement and not inside it. The dealer's name holds both kinds of
  // quotes, a semicolon and a statement, and must come back as the same text.
  void parametersOfEachKind() {
    fillItems();
    folder->exec("insert into purchase (pDate, dealername, qty) values (?, ?, 1)",
                 {QDate(2026, 3, 4), "O'Brien \"; drop table sale;--"});
    // Each value's mark as the engine's dialect writes it.
    const data::engine::Dialect& sql = connection->dialect();
    Recordset rows;
    rows.openTable({"itemmaster", "itemname",
                    QString("groupname = %1 and qty < %2").arg(sql.parameter(1), sql.parameter(2))},
                   *connection, {"Tools", 5});
    // Brush (4) and Roller (0) are in Tools and below 5; Paint fails both conditions.
    QCOMPARE(rows.rowCount(), 2);
    rows.openTable({"purchase", "dealername", "pDate = " + sql.parameter(1)}, *connection,
                   {QDate(2026, 3, 4)});
    QCOMPARE(rows.field(0), Value("O'Brien \"; drop table sale;--"));
    // Equality takes the whole text: the stored name only begins with O'Brien, so no row is found
    // and the result stands at EOF.
    rows.openTable({"purchase", "*", "dealername = " + sql.parameter(1)}, *connection, {"O'Brien"});
    QVERIFY(rows.eof());
    // A mark without a value to fill it is an error at open; it is not treated as null, which
    // would give an empty result.
    EXPECT_ENGINE_ERROR(rows.openTable({"sale", "*", "qty = " + sql.parameter(1)}, *connection),
                        err::Failed);
    QCOMPARE(folder->count("sale"), 0);  // the table is still there
  }

  // Tables, columns and the texts compared are given in other cases than the stored ones. userlog
  // is the exception for its texts, where bob must not find Bob.
  void namesAndTextComparisonIgnoreCase() {
    fillItems();
    Recordset rows;
    rows.openTable({"itemMaster", "ITEMsize", spelled(*connection, "GROUPNAME = ?")}, *connection,
                   {"paint"});
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.field("itemsize"), Value("18''X12''"));
    // Differs from the stored Paint only in case, so the rows grow to four while the groups stay
    // at two.
    addItem(*folder, "4", "PAINT", "Primer", 1);
    rows.openGroups(kGroups, *connection);
    QCOMPARE(rows.rowCount(), 2);  // Paint and PAINT are one group
    // The users' names are compared exactly.
    folder->exec("insert into userlog (Name, password) values ('Bob', 'x')");
    rows.openTable({"userlog", "*", spelled(*connection, "Name = ?")}, *connection, {"bob"});
    QVERIFY(rows.eof());
  }

  // Without an order of their own, rows come in the table's order, even where an index holds
  // every column the statement reads.
  void rowsComeInTheTablesOrder() {
    // The serials are added as 9, 1, 5, 2 and the groups out of alphabetical order, so rows
    // returned through an index would come in a visibly different order.
    addItem(*folder, "9", "Tools", "Saw", 1);
    addItem(*folder, "1", "Paint", "Enamel", 2);
    addItem(*folder, "5", "Misc", "Enamel", 3);
    addItem(*folder, "2", "Paint", "Primer", 4);
    QStringList groups;
    Recordset rows;
    for (rows.openTable({"itemMaster"}, *connection); !rows.eof(); rows.moveNext())
      groups << rows.field("groupname").text();
    QCOMPARE(groups, QStringList({"Tools", "Paint", "Misc", "Paint"}));
    rows.openTable({"itemmaster", "qty", spelled(*connection, "groupname = ? and itemname = ?")},
                   *connection, {"Paint", "Primer"});
    QCOMPARE(rows.field(0), Value(4.0));
    QStringList names;
    for (rows.openTable({"itemmaster", "itemname", spelled(*connection, "qty < ?")}, *connection,
                        {5});
         !rows.eof(); rows.moveNext())
      names << rows.field(0).text();
    // All four quantities are below 5. Sorted by name, Saw would come last; it is first because it
    // was added first.
    QCOMPARE(names, QStringList({"Saw", "Enamel", "Enamel", "Primer"}));
  }

  // Follows one change through its three stages: pending in the result set, stored by update()
  // inside the save, and visible to others after the commit. The folder's reads show 4 until the
  // last stage.
  void pendingChangeReadsBackAndLocks() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    QVERIFY(!items.editPending());
    auto save = std::make_unique<data::Transaction>(*connection);
    items.setField("QTY", "7");
    QVERIFY(items.editPending());
    // A pending value reads back as it was set, here the text 7; the conversion to the column's
    // number shows only after update().
    QCOMPARE(items.field("qty"), Value("7"));
    QCOMPARE(items.field("itemname"), Value("Brush"));  // other columns as stored
    // The file holds the save's write lock; a server holds the row once the change is stored.
    QCOMPARE(databaseIsFree(), !EngineContext(*folder).oneSaveAtATime());
    QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(4.0));
    items.update();
    QVERIFY(!items.editPending());
    QVERIFY(!databaseIsFree());
    // Stored but not committed: the folder's read stays outside this save and still finds the old
    // quantity.
    QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(4.0));
    save->commit();
    save.reset();
    QVERIFY(databaseIsFree());
    QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(7.0));
    // Storing the change neither moves the cursor nor needs a reopen; the field now gives a number
    // in place of the text that was set.
    QCOMPARE(items.field("qty"), Value(7.0));  // read back as the number stored
    QCOMPARE(items.position(), 0);
  }

  // Each row names one way to leave a pending change without update(). The test compares these
  // names as text, so a new name needs its own branch there.
  void pendingChangeDroppedWithNothingWritten_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"close", "cancelUpdate", "moveNext", "moveFirst", "reopen", "destroy",
                            "connection close", "addNew"})
      QTest::newRow(how) << how;
  }
  void pendingChangeDroppedWithNothingWritten() {
    QFETCH(QString, how);
    fillItems();
    {
      // Declared before the result set, so it ends after it, and it ends without a commit. In the
      // case that closes the connection, the save also outlives the connection it was begun on.
      data::Transaction save(*connection);
      auto items = std::make_unique<Recordset>();
      items->openTable(kItems, *connection);
      items->setField("qty", 99);
      items->setField("itemname", "Changed");
      if (how == "close") items->close();
      if (how == "cancelUpdate") items->cancelUpdate();
      if (how == "moveNext") items->moveNext();
      if (how == "moveFirst") items->moveFirst();
      if (how == "reopen") items->openTable(kItems, *connection);
      if (how == "destroy") items.reset();
      if (how == "connection close") connection->close();
      if (how == "addNew") items->addNew();
      // Closing, destroying and closing the connection leave nothing to read, so those cases skip
      // this part. addNew() is left out because it starts a pending edit of its own.
      if (items && items->isOpen() && how != "addNew") {
        QVERIFY(!items->editPending());
        // moveNext() has gone on to Paint, whose quantity is 10; the other ways stand on Brush
        // with its stored 4. A 99 here would mean that the change had survived.
        QCOMPARE(items->field("qty"), Value(how == "moveNext" ? 10.0 : 4.0));
        items->update();  // nothing pending: stores nothing
      }
      if (how == "addNew") {
        // Cancels the new row. The change made to Brush before it was already given up when
        // addNew() began.
        items->cancelUpdate();
        QVERIFY(!items->editPending());
      }
    }
    QVERIFY(databaseIsFree());
    // 10 + 4 + 0, the quantities fillItems() stored.
    QCOMPARE(folder->scalar("select sum(qty) from itemmaster"), Value(14.0));
    QCOMPARE(folder->scalar("select count(*) from itemmaster where itemname = 'Changed'"),
             Value(0.0));
  }

  // A row goes in through addNew(), setField() and update(), and the same result set then shows it
  // as its last row without being opened again.
  void addedRowIsHeldByTheCursor() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    // Taken before the row is added, to compare at the end with a source taken afterwards.
    const auto before = items.rowSource();
    data::Transaction save(*connection);
    items.addNew();
    QVERIFY(items.editPending());
    const char* columns[] = {"serial_no", "itemname", "groupname", "codeno",   "itemSize",
                             "whitestd",  "Redstd",   "spstd",     "Deluxstd", "qty"};
    const char* texts[] = {"4", "Thinner", "Paint", "T-9", "1 L", "1", "2", "3", "4", "5"};
    // Every value is given as text, even for the number columns; the reads after update() show 5.0
    // and 2.0 as numbers, while serial_no stays text.
    for (int i = 0; i < 10; ++i) items.setField(columns[i], texts[i]);
    QCOMPARE(items.field("itemname"), Value("Thinner"));
    items.update();
    save.commit();
    QVERIFY(!items.editPending());

    QCOMPARE(items.rowCount(), 4);
    // update() leaves the cursor on the added row, so its stored values can be read without a
    // move.
    QCOMPARE(items.position(), 3);
    QCOMPARE(nameAt(items), QStringLiteral("Thinner"));
    QCOMPARE(items.field("qty"), Value(5.0));
    QCOMPARE(items.field("serial_no"), Value("4"));
    QCOMPARE(items.field("Redstd"), Value(2.0));
    QCOMPARE(folder->count("itemmaster"), 4);

    // The next serial number is found over the cursor's rows, the new one among them.
    double highest = 0;
    for (items.moveFirst(); !items.eof(); items.moveNext())
      highest = std::max(highest, data::numberFromText(items.field("serial_no").text()));
    QCOMPARE(highest, 4.0);
    items.moveLast();
    QCOMPARE(nameAt(items), QStringLiteral("Thinner"));
    items.movePrevious();
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));

    // A grid bound before keeps the rows it had; one bound now shows the new row.
    QCOMPARE(before->rowCount(), 3);
    const auto after = items.rowSource();
    QCOMPARE(after->rowCount(), 4);
    QCOMPARE(after->value(3, 1), Value("Thinner"));
  }

  void refusedStoreWritesNothing_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters in a number") << "itemmaster"
                                         << "qty"
                                         << "abc";
    QTest::newRow("number and unit") << "itemmaster"
                                     << "whitestd"
                                     << "12kg";
    QTest::newRow("blank inside a number") << "itemmaster"
                                           << "qty"
                                           << "1 5";
    QTest::newRow("letters in a date") << "sale"
                                       << "sDate"
                                       << "someday";
    QTest::newRow("no such day") << "expense"
                                 << "edate"
                                 << "2026-02-30";
  }
  // A new row with one good and one bad value. The text must be refused by the conversion on
  // storing, since setField() takes it without complaint, and the good value must not be stored
  // alone.
  void refusedStoreWritesNothing() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, text);
    Recordset rows;
    rows.openTable({table}, *connection);
    auto save = std::make_unique<data::Transaction>(*connection);
    rows.addNew();
    // The second column of whichever table the case names; it gives the refused row a valid value
    // that could be left behind.
    rows.setField(rows.fieldName(1), "kept?");
    rows.setField(column, text);
    try {
      rows.update();
      QFAIL("the store was not refused");
    } catch (const EngineError& error) {
      QCOMPARE(error.number(), err::TypeMismatch);
      // The message has to name both the text that was refused and its column, so the user can
      // tell which entry to correct.
      QVERIFY2(error.text().contains(text) && error.text().contains(column),
               qPrintable(error.text()));
    }
    // The refusal drops the pending row: the result set is back to no rows and not left in the
    // middle of an edit.
    QVERIFY(!rows.editPending());
    QCOMPARE(rows.rowCount(), 0);
    // Ends the save without a commit, which frees the lock the file has held since the save began;
    // only then can another program get in.
    save.reset();
    QVERIFY(databaseIsFree());
    QCOMPARE(folder->count(table), 0);
  }

  // The same refusal on an existing row: the name would convert but the quantity doesn't, so
  // neither is stored. Reading through the same connection shows Brush, which rules out a
  // half-stored change inside the open save.
  void refusedChangeOfAStoredRow() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    data::Transaction save(*connection);
    items.setField("itemname", "Changed");
    items.setField("qty", "lots");
    EXPECT_ENGINE_ERROR(items.update(), err::TypeMismatch);
    QVERIFY(!items.editPending());
    QCOMPARE(nameAt(items), QStringLiteral("Brush"));
    QCOMPARE(folder->scalar("select itemname from itemmaster where serial_no = '1'"),
             Value("Brush"));
  }

  // Values of another kind than their column are converted on storing: a date in short text, a
  // number for a text column and a number with blanks around it.
  void convertedStores() {
    // The short form of a date follows the locale, so the locale is fixed before todayText() is
    // asked; with US English the text is month, day and year.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    data::setTodayForTesting(QDate(2026, 12, 22));
    Recordset sale;
    sale.openTable({"sale"}, *connection);
    data::Transaction save(*connection);
    sale.addNew();
    sale.setField("sDate", data::todayText());  // "12/22/26"
    sale.setField("cname", 12.5);               // a number into a text column
    sale.setField("price", " 37.5 ");
    sale.setField("qty", 2);
    sale.update();
    save.commit();
    QCOMPARE(sale.field("sdate"), Value(QDate(2026, 12, 22)));
    QCOMPARE(sale.field("cname"), Value("12.5"));
    QCOMPARE(folder->scalar("select sDate from sale"), Value(QDate(2026, 12, 22)));
    const EngineContext engine(*folder);
    // Equal values aren't enough, because SQLite can keep text in a column declared for numbers or
    // dates. The kind actually stored is compared with the one this engine uses for the column
    // type.
    QCOMPARE(engine.storedKind("sale", "sDate"), engine.kindOf(data::ColumnType::Date));
    QCOMPARE(engine.storedKind("sale", "price"), engine.kindOf(data::ColumnType::Number));
    QCOMPARE(engine.storedKind("sale", "qty"), engine.kindOf(data::ColumnType::Number));
    // Joining the date with an empty text shows it in its text form: year first, with two digits
    // each for month and day.
    QCOMPARE(folder->scalar("select sDate || '' from sale"), Value("2026-12-22"));
    QLocale::setDefault(QLocale::c());
    data::setTodayForTesting(QDate());
  }

  // The entry screens hand today's date as its short text to the date column: it must be
  // stored as today in every locale, and sort as a date.
  void todayIsStoredAsToday_data() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en_US", "de_DE", "en_IN", "en_GB", "ja_JP"})
      QTest::newRow(locale) << locale;
  }
  // Stores the text of the day through one result set, three times per locale, and reads each date
  // back at once from the row just added.
  void todayIsStoredAsToday() {
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    Recordset expense;
    expense.openTable({"expense"}, *connection);
    data::Transaction save(*connection);
    // The second day can be misread as 2 March, since both numbers fit a month. The third has a
    // year that two digits could put in the wrong century.
    for (const QDate day : {QDate(2026, 12, 22), QDate(2026, 2, 3), QDate(1999, 12, 31)}) {
      data::setTodayForTesting(day);
      expense.addNew();
      expense.setField("edate", data::todayText());
      expense.update();
      QCOMPARE(expense.field("edate"), Value(day));
    }
    QLocale::setDefault(QLocale::c());
    data::setTodayForTesting(QDate());
    QStringList sorted;
    // Reopened on the same connection while the save is open, so the uncommitted rows are seen.
    // The latest day was added first, so the sorted order can't come from the order of adding.
    for (expense.openTable({"expense", "*", "", "edate"}, *connection); !expense.eof();
         expense.moveNext())
      sorted << expense.field("edate").date().toString(Qt::ISODate);
    QCOMPARE(sorted, QStringList({"1999-12-31", "2026-02-03", "2026-12-22"}));
  }

  // Groups and free statements give results that can be moved through and shown in a grid but not
  // changed.
  void resultsReadWhole() {
    fillItems();
    Recordset rows;
    rows.openGroups(kGroups, *connection);
    QCOMPARE(rows.rowCount(), 2);
    QStringList groups;
    for (; !rows.eof(); rows.moveNext()) groups << rows.field("groupname").text();
    QCOMPARE(groups, QStringList({"Paint", "Tools"}));
    // The loop ended at EOF. Back on a row, the refusal below has to come from the kind of result
    // and not from a missing current row.
    rows.moveFirst();
    EXPECT_ENGINE_ERROR(rows.setField("groupname", "x"), err::NotUpdatable);
    EXPECT_ENGINE_ERROR(rows.addNew(), err::NotUpdatable);

    rows.openWhole("select sum(totalamount) from sale ", *connection);
    // A sum over no rows still gives one row, so the result isn't at EOF although its only value
    // is null.
    QVERIFY(!rows.eof());
    QVERIFY(rows.field(0).isNull());  // nothing sold yet
    folder->exec("insert into sale (totalamount) values (10.25), (4)");
    rows.openWhole("select sum(totalamount) from sale ", *connection);
    QCOMPARE(rows.field(0), Value(14.25));
    const auto grid = rows.rowSource();
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->value(0, 0), Value(14.25));
  }

  // The groups of a column, through its index where one leads with it and read whole where none
  // does: one for each value (texts folded by the shop's rule), spelled as the row added first
  // spells it, a group without a value first, then in the order of the foldings.
  void groupsOfAColumn_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QList<Value>>("groups");
    QTest::addColumn<QString>("dropped");  // an index taken away first
    // Null and the empty text are two groups, null first. The name with an umlaut follows Tools
    // because its folded first letter sorts after the plain ones.
    QTest::newRow("indexed") << "itemmaster"
                             << "groupname"
                             << QList<Value>{Value(), "", "Paint", "Tools", "\u00d6l"} << "";
    QTest::newRow("indexed with other columns")
        << "itemmaster"
        << "groupname" << QList<Value>{Value(), "", "Paint", "Tools", "\u00d6l"}
        << "itemmaster_group_first";
    // Nine items give six groups: Paint and Roller occur twice, and the two spellings of the
    // umlaut name fold into one.
    QTest::newRow("not indexed") << "itemmaster"
                                 << "itemname" << QList<Value>{"Brush", "No group", "Paint",
                                                               "Rag",   "Roller",   "\u00d6lfarbe"}
                                 << "";
    // Two sales on 5 January make one group, and the sale without a date gives the null group,
    // which comes first.
    QTest::newRow("date") << "sale"
                          << "sDate" << QList<Value>{Value(), QDate(2026, 1, 5), QDate(2026, 3, 1)}
                          << "";
  }
  void groupsOfAColumn() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QList<Value>, groups);
    QFETCH(QString, dropped);
    // Done before any row is added, and only in the case that names an index.
    if (!dropped.isEmpty()) folder->exec("drop index " + dropped);
    fillItems();
    // Folds together with the Paint that fillItems() added earlier, so the group keeps the
    // spelling Paint; the next item's paint joins it as well.
    addItem(*folder, "4", "PAINT", "Paint", 9);
    addItem(*folder, "5", "paint", "Roller", 1);
    addItem(*folder, "6", "", "Rag", 1);
    addItem(*folder, "7", "\u00d6l", "\u00d6lfarbe", 1);
    // Differs from the item before it only in the case of its letters, the umlaut included, so
    // folding limited to ASCII would leave two groups.
    addItem(*folder, "8", "\u00d6L", "\u00d6LFARBE", 1);
    // Gives no group at all, which is stored as null and has to stay apart from the empty text of
    // item 6.
    folder->exec("insert into itemmaster (serial_no, itemname) values ('9', 'No group')");
    folder->exec("insert into sale (sDate) values ('2026-03-01'), ('2026-01-05'), (null)");
    folder->exec("insert into sale (sDate) values ('2026-01-05')");

    Recordset read;
    read.openGroups({table, column}, *connection);
    QList<Value> found;
    for (; !read.eof(); read.moveNext()) found << read.field(0);
    QCOMPARE(found, groups);
  }

  // A deleted row leaves a gap instead of moving the others up. On it the cursor throws and the
  // grid gives null, while the rows after it keep their positions.
  void rowDeletedSinceItWasKeyed() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    const auto grid = items.rowSource();
    data::Transaction save(*connection);
    connection->execute(spelled(*connection, "delete from itemmaster where serial_no = ?"), {"2"});
    items.moveNext();
    // The cursor still counts the deleted row as a position, so this is the second of three and
    // not the end.
    QVERIFY(!items.eof());
    EXPECT_ENGINE_ERROR(items.field("itemname"), err::NoCurrentRecord);
    EXPECT_ENGINE_ERROR(items.setField("qty", 1), err::NoCurrentRecord);
    QVERIFY(grid->value(1, 1).isNull());
    QCOMPARE(grid->value(2, 1), Value("Roller"));
    items.moveNext();
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));
  }

  // The keys are read after the open, when first needed; they are still those of the rows as
  // they were at open, whatever the connection changed since.
  void keysAreThoseOfTheRowsAtOpen() {
    // Changes the table between the open and the first read. Keys taken from the changed table
    // would lose Paint and gain the added item.
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    data::Transaction save(*connection);
    connection->execute(spelled(*connection, "delete from itemmaster where serial_no = ?"), {"2"});
    // As text 00 sorts before 1, so this item would come first if the rows were chosen at the
    // first read.
    connection->execute("insert into itemmaster (serial_no, itemname) values ('00', 'Later')");
    QCOMPARE(nameAt(items), QStringLiteral("Brush"));
    // Three keys from the open: the deleted Paint is still counted and the later item is not.
    QCOMPARE(items.rowCount(), 3);
    items.moveNext();
    EXPECT_ENGINE_ERROR(items.field("itemname"), err::NoCurrentRecord);  // deleted since
    items.moveNext();
    QCOMPARE(nameAt(items), QStringLiteral("Roller"));
    items.moveNext();
    QVERIFY(items.eof());
  }

  // Rows are added before anything has been read from the result. They must still come after the
  // three found at open, in the order they were added.
  void rowsAddedBeforeTheKeysAreReadStayLast() {
    fillItems();
    Recordset items;
    items.openTable(kItems, *connection);
    data::Transaction save(*connection);
    // By serial number 0 would sort in front of Brush; being added through the cursor, it stays
    // last.
    for (const char* serial : {"4", "0"}) {
      items.addNew();
      items.setField("serial_no", serial);
      items.setField("itemname", QStringLiteral("Added %1").arg(serial));
      items.update();
    }
    QCOMPARE(nameAt(items), QStringLiteral("Added 0"));
    // Three rows from the open and two added ones make five, so the last position is 4.
    QCOMPARE(items.position(), 4);
    QCOMPARE(items.rowCount(), 5);
    QStringList names;
    for (items.moveFirst(); !items.eof(); items.moveNext()) names << nameAt(items);
    QCOMPARE(names, QStringList({"Brush", "Paint", "Roller", "Added 4", "Added 0"}));
  }

  // The condition chooses the rows at open and isn't applied again. Below 5 are Brush (4) and
  // Roller (0), and Brush stays in the result after its quantity becomes 50.
  void aChangedRowKeepsItsPlace() {
    fillItems();
    Recordset low;
    low.openTable({"itemmaster", "*", spelled(*connection, "qty < ?")}, *connection, {5});
    QCOMPARE(nameAt(low), QStringLiteral("Brush"));
    data::Transaction save(*connection);
    low.setField("qty", 50);  // no longer below 5, but still a row of this result
    low.update();
    QCOMPARE(low.rowCount(), 2);
    low.moveNext();
    QCOMPARE(nameAt(low), QStringLiteral("Roller"));
    low.movePrevious();
    QCOMPARE(low.field("qty"), Value(50.0));
  }

  // Closing the connection ends the result sets and grids made from it, for rows read by key and
  // for results read whole alike.
  void closedConnectionEndsResultsAndGrids() {
    fillItems();
    auto items = std::make_unique<Recordset>();
    auto groups = std::make_unique<Recordset>();
    items->openTable(kItems, *connection);
    groups->openGroups(kGroups, *connection);
    const auto grid = items->rowSource();
    const auto groupGrid = groups->rowSource();
    QCOMPARE(grid->value(0, 1), Value("Brush"));
    connection->close();
    connection->close();  // closing a closed connection does nothing
    for (Recordset* rows : {items.get(), groups.get()}) {
      QVERIFY(!rows->isOpen());
      QVERIFY(rows->bof() && rows->eof());
      // The error is NotOpen here, not the NoCurrentRecord that an open but empty result gives.
      EXPECT_ENGINE_ERROR(rows->field(0), err::NotOpen);
      EXPECT_ENGINE_ERROR(rows->moveFirst(), err::NotOpen);
    }
    // A grid's source doesn't throw after the close: it reports no rows and gives null for a value
    // it had shown before.
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(grid->value(0, 1).isNull());
    QCOMPARE(groupGrid->rowCount(), 0);
    // Result sets and grids outlive the connection object itself.
    connection.reset();
    // Destroyed after their connection, so their own clean-up must do without it. The grid
    // outlives its result set too and still answers.
    items.reset();
    QCOMPARE(grid->rowCount(), 0);
    groups.reset();
  }

  // The connection goes away with a save begun and a change pending. This must end both: the lock
  // is free again and the stored quantity is still 4.
  void resultSetOutlivesItsConnection() {
    fillItems();
    auto other = std::make_unique<Connection>();
    other->open(data::screenConnectionText());
    Recordset items;
    items.openTable(kItems, *other);
    data::Transaction save(*other);
    items.setField("qty", 1);
    std::shared_ptr<data::RowSource> grid = items.rowSource();
    // The result set and the save are both still in scope, so they have to notice that the
    // connection is gone, here and again when they are destroyed.
    other.reset();
    QVERIFY(!items.isOpen());
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(databaseIsFree());
    QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(4.0));
  }

  // Rows are fetched as the grid asks for them. 1500 rows over 300 days put five on each date, and
  // those five were added 300 rows apart, so neighbours in the result lie far apart in the table.
  void gridRowsOnDemand() {
    {
      data::Transaction save(*connection);
      for (int i = 0; i < 1500; ++i)
        connection->execute(
            spelled(*connection, "insert into expense (edate, detail, amount) values (?, ?, ?)"),
            {QDate(2026, 1, 1).addDays(i % 300), QString("row %1").arg(i), i});
      save.commit();
    }
    Recordset expense;
    expense.openTable({"expense", "*", "", "edate"}, *connection);
    const auto grid = expense.rowSource();
    QCOMPARE(grid->rowCount(), 1500);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->columnName(2), QStringLiteral("amount"));
    // Rows 0 to 4 share the first day and rows 1495 to 1499 the last, which is 299 days later.
    QCOMPARE(grid->value(0, 0), Value(QDate(2026, 1, 1)));
    QCOMPARE(grid->value(1499, 0), Value(QDate(2026, 1, 1).addDays(299)));
    // Far apart and back: the cache gives the same values as a fresh read.
    for (qint64 row : {1400, 3, 700, 1400, 0})
      QCOMPARE(grid->row(row)[0], expense.rowSource()->value(row, 0));
    // One past the last row and one past the last column give null, where the cursor would throw.
    QVERIFY(grid->value(1500, 0).isNull());
    QVERIFY(grid->value(0, 3).isNull());
    QCOMPARE(expense.position(), 0);  // the grid does not move the cursor
  }

  // An export and the reorder report's group list read a batch of rows, or of one column, at a
  // time: they give what row() and value() give, keys in runs or not, a deleted row empty.
  void batchesGiveWhatRowsGive_data() {
    QTest::addColumn<QString>("orderBy");
    QTest::newRow("table order") << QString();
    // Seven rows in turn share a date, so the order by date equals the order of adding and the
    // keys form one run.
    QTest::newRow("dates, runs of keys") << QStringLiteral("edate");
    // The amounts are i * 37 % 300. As 37 and 300 share no factor, each amount from 0 to 299
    // occurs once; amount 1 belongs to row 73 and amount 2 to row 146, so neighbouring keys don't
    // follow each other.
    QTest::newRow("no order of keys") << QStringLiteral("amount");
  }
  void batchesGiveWhatRowsGive() {
    QFETCH(QString, orderBy);
    {
      data::Transaction save(*connection);
      for (int i = 0; i < 300; ++i)
        connection->execute(
            spelled(*connection, "insert into expense (edate, detail, amount) values (?, ?, ?)"),
            {QDate(2026, 1, 1).addDays(i / 7), QString("row %1").arg(i), (i * 37) % 300});
      save.commit();
    }
    Recordset expense;
    expense.openTable({QStringLiteral("expense"), QStringLiteral("*"), QString(), orderBy},
                      *connection);
    // Made before the deletion, while the source to compare with is made after it; both come from
    // the same result set and keep 300 positions.
    const auto source = expense.rowSource();
    {
      data::Transaction save(*connection);
      // Row 100 stands at position 100 in all three orders, since 100 * 37 % 300 is 100 as well.
      // The batch of ten from 95 therefore has the gap in its middle.
      connection->execute(spelled(*connection, "delete from expense where detail = ?"),
                          {QStringLiteral("row 100")});
      save.commit();
    }
    const auto fresh = expense.rowSource();
    for (const auto& [first, count] : std::vector<std::pair<qint64, qint64>>{
             {0, 300}, {95, 10}, {290, 64}, {299, 1}, {300, 5}}) {
      const data::RowList rows = source->rows(first, count);
      const std::vector<Value> details = source->columnValues(first, count, 1);
      // A batch is cut off at the last row: 64 from 290 gives 10, and 5 from 300 gives none,
      // without an error.
      const qint64 expected = std::max<qint64>(0, std::min(first + count, qint64(300)) - first);
      QCOMPARE(qint64(rows.size()), expected);
      QCOMPARE(qint64(details.size()), expected);
      for (qint64 i = 0; i < expected; ++i) {
        QCOMPARE(rows[size_t(i)], fresh->row(first + i));
        QCOMPARE(details[size_t(i)], fresh->value(first + i, 1));
      }
    }
    // Counts the nulls: the deleted row is the only one, so it holds its place in the batch
    // instead of shortening it.
    int empty = 0;
    for (const Value& detail : source->columnValues(0, 300, 1)) empty += detail.isNull();
    QCOMPARE(empty, 1);
    QCOMPARE(qint64(source->columnValues(0, 300, 3).size()), 300);  // no such column: nulls
  }

  // execute() returns the number of rows a statement touched: both bills are deleted, and one item
  // is changed.
  void executeWithParameters() {
    fillItems();
    folder->exec("insert into Bill (itemname) values ('a'), ('b')");
    auto save = std::make_unique<data::Transaction>(*connection);
    QCOMPARE(connection->execute("Delete From Bill"), 2);
    QCOMPARE(
        connection->execute(
            spelled(*connection, "update itemmaster set qty = ? where serial_no = ?"), {42, "3"}),
        1);
    // The folder's reads that follow see only what is committed.
    save->commit();
    QCOMPARE(folder->count("Bill"), 0);
    QCOMPARE(folder->scalar("select qty from itemmaster where itemname = 'Roller'"), Value(42.0));
  }

  // Statements built from the dialect's operations do the same on either engine: a name in any
  // case, each value's mark, the key as the order rows were added, rows without a value first
  // (last when descending) and equal values in the order they were added.
  void statementsSpelledByTheDialect() {
    const data::engine::Dialect& sql = connection->dialect();
    // The key stands for the order of adding, so it serves below as the last sort column and as
    // the way to find one row.
    const QString key = sql.keyColumn("EXPENSE");
    {
      data::Transaction save(*connection);
      const QString insert = sql.insertInto("EXPENSE", {"Detail", "AMOUNT"});
      for (const auto& [detail, amount] : std::vector<std::pair<Value, double>>{
               {"tea", 2}, {Value(), 1}, {"bus", 2}, {"tea", 1}, {"ink", 3}})
        connection->execute(insert, {detail, amount});
      save.commit();
    }
    // Reads the first column of each row into a list, with a dash for null so that it can't be
    // mistaken for an empty text.
    const auto details = [&](const QString& statement, const data::Params& params = {}) {
      QStringList read;
      data::RowReader rows(*connection, statement, params);
      for (std::vector<Value> row; rows.next(row);)
        read << (row[0].isNull() ? QStringLiteral("-") : row[0].text());
      return read;
    };
    const QString from = "select detail, amount from " + sql.name("Expense");
    QCOMPARE(details(from + sql.orderBy({}, key)), QStringList({"tea", "-", "bus", "tea", "ink"}));
    QCOMPARE(details(from + sql.orderBy({{"detail"}}, key)),
             QStringList({"-", "bus", "ink", "tea", "tea"}));
    // Amounts descending, then details: ink has 3, bus and tea have 2, and of the two with 1 the
    // null comes before tea.
    QCOMPARE(details(from + sql.orderBy({{"amount", true}, {"detail"}}, key)),
             QStringList({"ink", "bus", "tea", "-", "tea"}));
    QCOMPARE(details(from + sql.orderBy({{"detail", true}}, key)),
             QStringList({"tea", "tea", "ink", "bus", "-"}));
    // ink matches by its amount and bus by its detail; they come in the order they were added, not
    // in that of the conditions.
    QCOMPARE(details(QString("%1 where amount = %2 or detail = %3%4")
                         .arg(from, sql.parameter(1), sql.parameter(2), sql.orderBy({}, key)),
                     {3, "bus"}),
             QStringList({"bus", "ink"}));
    // The first mark takes the 0 for the key, and parameters(2, 2) writes two more starting at the
    // second, for the amounts 1 and 3.
    QCOMPARE(details(from + " where " + key + " > " + sql.parameter(1) + " and amount in (" +
                         sql.parameters(2, 2) + ")" + sql.orderBy({}, key),
                     {0, 1, 3}),
             QStringList({"-", "tea", "ink"}));

    // The second row by its key, changed by the dialect's update.
    std::vector<Value> second;
    {
      // Read in the order of adding, so the second call to next() leaves the key of the row
      // without a detail. The reader's block ends before the update begins.
      data::RowReader keys(*connection, "select " + key + " from expense" + sql.orderBy({}, key));
      QVERIFY(keys.next(second) && keys.next(second));
    }
    data::Transaction save(*connection);
    // The new values come first and the key last, in the order the statement's marks expect them.
    QCOMPARE(connection->execute(sql.updateByKey("expense", {"DETAIL"}, key), {"milk", second[0]}),
             1);
    save.commit();
    QCOMPARE(details(from + sql.orderBy({}, key)),
             QStringList({"tea", "milk", "bus", "tea", "ink"}));
  }

  // A statement that fails in a save changes nothing itself; what becomes of the rest of the
  // save is the engine's own: the file's goes on, the server's stores nothing of it.
  void failedStatementInASave_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("value");  // its one value, if it takes one
    QTest::addColumn<int>("fault");
    // A string may hold one statement only. The checks in the test also show that neither half was
    // carried out.
    QTest::newRow("two statements")
        << "delete from sale; delete from itemmaster" << QString() << err::Failed;
    QTest::newRow("letters for a number") << "update itemmaster set qty = ?"
                                          << "many" << err::TypeMismatch;
    QTest::newRow("no such table") << "delete from nosuch" << QString() << err::NoSuchTable;
    QTest::newRow("no such column")
        << "update sale set nosuch = 1" << QString() << err::NoSuchColumn;
  }
  // A good change comes first, then the failing statement. What the commit does with the good
  // change is the one point where the engines may differ.
  void failedStatementInASave() {
    QFETCH(QString, statement);
    QFETCH(QString, value);
    QFETCH(int, fault);
    fillItems();
    const EngineContext engine(*folder);
    data::Transaction save(*connection);
    connection->execute("update itemmaster set qty = 1 where serial_no = '1'");
    EXPECT_ENGINE_ERROR(connection->execute(spelled(*connection, statement),
                                            value.isNull() ? data::Params() : data::Params{value}),
                        fault);
    // Read outside the save, so the first change isn't visible yet: three items and a sum of 14,
    // whatever the engine does next.
    QCOMPARE(folder->count("itemmaster"), 3);
    QCOMPARE(folder->scalar("select sum(qty) from itemmaster"), Value(14.0));
    if (engine.failedStatementEndsTheSave()) {
      // Here the failure has ended the save: the commit itself reports it, and the first change is
      // lost with the rest, leaving 4.
      EXPECT_ENGINE_ERROR(save.commit(), err::Failed);
      QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(4.0));
    } else {
      save.commit();
      QCOMPARE(folder->scalar("select qty from itemmaster where serial_no = '1'"), Value(1.0));
    }
    // Paint with 10 and Roller with 0 were not part of the good change, so they are the same on
    // either path.
    QCOMPARE(folder->scalar("select sum(qty) from itemmaster where serial_no <> '1'"), Value(10.0));
  }

  // A wrong name is reported by the open itself, not at the first read, and tells a missing table
  // from a missing column.
  void missingTableOrColumn() {
    Recordset rows;
    EXPECT_ENGINE_ERROR(rows.openTable({"nosuch"}, *connection), err::NoSuchTable);
    EXPECT_ENGINE_ERROR(rows.openTable({"sale", "nosuch"}, *connection), err::NoSuchColumn);
    EXPECT_ENGINE_ERROR(rows.openWhole("select sum(nosuch) from sale", *connection),
                        err::NoSuchColumn);
    // After a failed open the result set is closed, not left half open.
    QVERIFY(!rows.isOpen());
    // A connection that was never opened gives NotOpen, although the table named is a real one.
    Connection closed;
    EXPECT_ENGINE_ERROR(rows.openTable({"sale"}, closed), err::NotOpen);
  }
};

QTEST_GUILESS_MAIN(RecordsetTest)
#include "tst_recordset.moc"
