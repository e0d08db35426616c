/*
 * Stores a till's waiting saves in an SQLite file and brings its items, users and bill into line
 * with the server. A save comes in through keepStep() as one row of kept per change, is read back
 * in order by keptSaves(), and leaves through forgetKept(). While rows wait in kept,
 * readFromServer() writes nothing. Between its reads, follow() and keepUser() carry over single
 * changes. Small facts, such as the digest of the items last copied, lie in till_state as named
 * texts. keepStep() relies on its caller's Transaction; the other public writers open their own.
 */
#include "data/till/tillfile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>

#include "data/engine/engine.h"
#include "data/numbertext.h"
#include "data/schema.h"
#include "data/upkeep/setup.h"

namespace data::till {

namespace {

constexpr char kFileName[] = "tarvello-till.db";

// The till's own tables, beside the six of the shop.
const QStringList& tillTablesSql() {
  // One row of kept is one step, not one save: the steps of a save share save_key, and seq gives
  // the order in which they were made.
  static const QStringList statements = {
      QStringLiteral("CREATE TABLE kept (seq INTEGER PRIMARY KEY, save_key TEXT NOT NULL, "
                     "made_at TEXT NOT NULL, kind TEXT NOT NULL, target TEXT, item_group TEXT, "
                     "item_name TEXT, item_size TEXT, change REAL, payload TEXT)"),
      QStringLiteral("CREATE INDEX kept_save ON kept (save_key)"),
      QStringLiteral("CREATE TABLE till_state (name TEXT PRIMARY KEY, value TEXT)"),
  };
  return statements;
}

EngineError notATillFile(const QString& path) {
  return EngineError(
      err::NotADatabase,
      QCoreApplication::translate(
          "Till",
          "The file %1 is not this till's own file; it was left as it is. Move it out of the "
          "folder: the till makes its file anew when it next reaches the shop's server.")
          .arg(shownPath(path)));
}

// Makes the file under a name of its own and then gives it its name in one step, so that
// another copy of the program never opens a file half made.
void makeTillFile(const QString& path) {
  // The process number in the work name keeps two running copies of the program from writing the
  // same work file.
  const QString folder = QFileInfo(path).absolutePath();
  throwIfOutOfReach(folder, true);
  const QString work = path + QStringLiteral(".new-%1").arg(::getpid());
  // An earlier process with the same number may have stopped halfway and left these files,
  // journals included.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    QFile::remove(work + QLatin1String(suffix));
  upkeep::createShopFile(work, tillTablesSql(), true);
  // link() gives the finished file its second name and, unlike a rename, fails when that name is
  // taken, so a till's file that already holds saves is not replaced.
  const int linked =
      ::link(QFile::encodeName(work).constData(), QFile::encodeName(path).constData());
  // Taken before the removals below, which make system calls of their own and may change errno.
  const int why = errno;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"})
    QFile::remove(work + QLatin1String(suffix));
  // EEXIST is no failure: another copy of the program made the file first, and openTillFile() goes
  // on to open that one.
  if (linked != 0 && why != EEXIST)
    throw EngineError(
        err::Failed,
        QCoreApplication::translate("Till", "The till's own file %1 could not be made (%2).")
            .arg(shownPath(path), QString::fromLocal8Bit(strerror(why))));
}

// The first column of the first row. No row at all gives a null Value, the same as a null column,
// so callers test the kind before they use it.
Value first(Connection& connection, const QString& sql, const Params& params = {}) {
  Recordset rows;
  rows.openWhole(sql, connection, params);
  return rows.eof() ? Value() : rows.field(0);
}

// A name never set and a name set to nothing both read as an empty text.
QString state(Connection& file, const char* name) {
  const Value value = first(file, QStringLiteral("select value from till_state where name = ?"),
                            {QString::fromLatin1(name)});
  return value.isText() ? value.text() : QString();
}

void setState(Connection& file, const char* name, const QString& value) {
  file.execute(QStringLiteral("insert or replace into till_state (name, value) values (?, ?)"),
               {QString::fromLatin1(name), value.isEmpty() ? Value() : Value(value)});
}

// --- the values of a kept row, as text that reads back as the very same values ---

QString encoded(const ColumnValues& columns) {
  // Each column becomes one object: "c" holds its name, and "t", "n" or "d" its value. A text
  // column itemname holding Rice gives {"c":"itemname","t":"Rice"}; a null has "c" alone, which
  // keeps it apart from an empty text.
  QJsonArray array;
  for (const auto& [column, value] : columns) {
    QJsonObject entry{{QStringLiteral("c"), column}};
    switch (value.kind()) {
      case Value::Kind::Null:
        break;
      case Value::Kind::Text:
        entry.insert(QStringLiteral("t"), value.text());
        break;
      case Value::Kind::Number:
        // Written as a text, not as a JSON number, so that the digits of numbertext::exact() come
        // back unchanged to numbertext::read().
        entry.insert(QStringLiteral("n"), QString::fromLatin1(numbertext::exact(value.number())));
        break;
      case Value::Kind::Date:
        entry.insert(QStringLiteral("d"), value.date().toString(Qt::ISODate));
        break;
    }
    array.append(entry);
  }
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The reverse of encoded(). An entry with none of the three value keys, or a number that cannot be
// read, gives a null Value under its column name.
ColumnValues decoded(const QString& text) {
  ColumnValues columns;
  for (const QJsonValue& item : QJsonDocument::fromJson(text.toUtf8()).array()) {
    const QJsonObject entry = item.toObject();
    Value value;
    if (entry.contains(QStringLiteral("t"))) {
      value = entry.value(QStringLiteral("t")).toString();
    } else if (entry.contains(QStringLiteral("n"))) {
      const QByteArray digits = entry.value(QStringLiteral("n")).toString().toLatin1();
      if (const auto number =
              numbertext::read(std::string_view(digits.constData(), size_t(digits.size()))))
        value = *number;
    } else if (entry.contains(QStringLiteral("d"))) {
      value = QDate::fromString(entry.value(QStringLiteral("d")).toString(), Qt::ISODate);
    }
    columns.emplace_back(entry.value(QStringLiteral("c")).toString(), value);
  }
  return columns;
}

// These words are stored in kept and may wait there across a restart. Changing one here makes
// kindOf() take the rows already waiting for plain rows.
const char* kindName(Step::Kind kind) {
  switch (kind) {
    case Step::Kind::Stock:
      return "stock";
    case Step::Kind::NewBill:
      return "new bill";
    case Step::Kind::Row:
      break;
  }
  return "row";
}

Step::Kind kindOf(const QString& name) {
  if (name == QLatin1String("stock")) return Step::Kind::Stock;
  if (name == QLatin1String("new bill")) return Step::Kind::NewBill;
  return Step::Kind::Row;
}

QString isoTime(const QDateTime& moment) {
  return moment.toUTC().toString(Qt::ISODateWithMs);
}

// The reverse of isoTime(), whose digits are UTC. An empty or unreadable text gives an invalid
// moment, not an error.
QDateTime timeOf(const QString& text) {
  QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
  moment.setTimeSpec(Qt::UTC);
  return moment;
}

// The same list selects from the server and inserts into the file, so both sides must know these
// column names. Its order also enters the digest: after a change here the stored digest no longer
// matches, and the next read copies the items again.
const QString kItemColumns = QStringLiteral(
    "serial_no, itemname, groupname, codeno, itemSize, whitestd, Redstd, spstd, Deluxstd, qty");
const QString kLineColumns = QStringLiteral(
    "sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, totalamount");

// marks(3) gives "?, ?, ?".
QString marks(int count) {
  QStringList list;
  for (int i = 0; i < count; ++i) list << QStringLiteral("?");
  return list.join(QLatin1String(", "));
}

void addBillLine(Connection& file, const ColumnValues& line) {
  QStringList names;
  Params values;
  for (const auto& [column, value] : line) {
    names << column;
    values.push_back(value);
  }
  file.execute(QStringLiteral("insert into Bill (%1) values (%2)")
                   .arg(names.join(QLatin1String(", ")), marks(int(values.size()))),
               values);
}

// The rows of a read of the server's table, in its order.
QString serverRead(Connection& server, const QString& table, const QString& columns) {
  // The fixed order makes two digests comparable. It also lets copyRows() insert in the server's
  // order, on which follow() leans when it takes the lowest rowid as the first row of an item.
  return QStringLiteral("select %1 from %2 order by %3")
      .arg(columns, table, server.dialect().keyColumn(table));
}

// A digest of every row of a read: the same rows in the same order give the same digest.
QString digestOf(Connection& server, const QString& sql) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  RowReader rows(server, sql);
  for (std::vector<Value> row; rows.next(row);) {
    for (const Value& value : row) {
      // The kind goes in before the value and a zero byte after it, so that neighbouring values
      // cannot run together: "ab", "c" and "a", "bc" give different bytes. A null adds its kind
      // alone and so differs from an empty text. The kind's number is the index into these
      // letters, so their count must cover Value::Kind.
      static const char kinds[] = "xtnd";
      hash.addData(QByteArrayView(&kinds[int(value.kind())], 1));
      if (value.isText()) hash.addData(value.text().toUtf8());
      if (value.isNumber()) hash.addData(numbertext::exact(value.number()));
      if (value.isDate()) hash.addData(value.date().toString(Qt::ISODate).toLatin1());
      hash.addData(QByteArrayView("\0", 1));
    }
  }
  return QString::fromLatin1(hash.result().toHex());
}

// Puts every row of a read of the server in place of the rows of a table of the file.
void copyRows(Connection& file, Connection& server, const QString& table, const QString& columns) {
  // The table stands empty until the loop ends, so the caller must hold a Transaction on the file.
  file.execute(QStringLiteral("delete from ") + table);
  // One mark for each column, counted by the commas: the ten item columns have nine commas, which
  // gives ten marks. A column expression with a comma of its own would upset the count.
  const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                             .arg(table, columns, marks(int(columns.count(QLatin1Char(',')) + 1)));
  RowReader rows(server, serverRead(server, table, columns));
  for (std::vector<Value> row; rows.next(row);) file.execute(insert, row);
}

// Runs on the server as well as on the file, so the parameter is written as the connection's own
// dialect wants it.
std::vector<std::vector<Value>> userRows(Connection& connection, const QString& name) {
  std::vector<std::vector<Value>> found;
  RowReader rows(connection,
                 QStringLiteral("select Name, password from userlog where Name = ") +
                     connection.dialect().parameter(1),
                 {name});
  for (std::vector<Value> row; rows.next(row);) found.push_back(row);
  return found;
}

// The users who logged in on this till take their rows as the server holds them now: a password
// changed since, or a user removed, is so on the till too.
void readUsers(Connection& file, Connection& server) {
  // The names are gathered and the read is closed first, because the loop below deletes from and
  // inserts into the same table.
  QStringList names;
  Recordset rows;
  rows.openWhole(QStringLiteral("select distinct Name from userlog"), file);
  for (; !rows.eof(); rows.moveNext())
    if (rows.field(0).isText()) names << rows.field(0).text();
  rows.close();
  for (const QString& name : names) {
    const auto now = userRows(server, name);
    // Users whose rows are unchanged cost no write. For a user the server no longer has, now is
    // empty: the rows are deleted and none is put back.
    if (userRows(file, name) == now) continue;
    file.execute(QStringLiteral("delete from userlog where Name = ?"), {name});
    for (const auto& row : now)
      file.execute(QStringLiteral("insert into userlog (Name, password) values (?, ?)"), row);
  }
}

}  // namespace

QString tillFileOf(const ShopSettings& shop) {
  return QFileInfo(settingsFileOf(shop.folder())).absoluteDir().filePath(QLatin1String(kFileName));
}

void openTillFile(Connection& connection, const QString& path, bool make) {
  // exists() is false for a link whose target is gone, hence the second test: no new file is made
  // where such a link lies.
  if (make && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) makeTillFile(path);
  connection.openFile(path);
  const Value tables =
      first(connection,
            QStringLiteral("select count(*) from sqlite_master where type = 'table' and name in "
                           "('kept', 'till_state')"));
  // Both tables must be there. A shop's database without the till's own tables counts 0 and is
  // refused.
  if (!tables.isNumber() || tables.number() != 2) {
    // Closed before the throw, so that the caller is not left with a connection open on a strange
    // file.
    connection.close();
    throw notATillFile(path);
  }
}

// Which columns are filled depends on the kind: a Row uses target and payload, a Stock step the
// item and change, a NewBill none of these. The steps of one save must be written one after
// another, because keptSaves() starts a new save wherever the key changes.
void keepStep(Connection& file, const QString& key, const QDateTime& madeAt, const Step& step) {
  const bool stock = step.kind == Step::Kind::Stock;
  file.execute(
      QStringLiteral("insert into kept (save_key, made_at, kind, target, item_group, "
                     "item_name, item_size, change, payload) values (?, ?, ?, ?, ?, ?, "
                     "?, ?, ?)"),
      {key, isoTime(madeAt), QString::fromLatin1(kindName(step.kind)),
       step.kind == Step::Kind::Row ? Value(step.table) : Value(),
       stock ? Value(step.item.group) : Value(), stock ? Value(step.item.itemName) : Value(),
       stock ? Value(step.item.size) : Value(), stock ? Value(step.change) : Value(),
       step.kind == Step::Kind::Row ? Value(encoded(step.values)) : Value()});
}

std::vector<KeptSave> keptSaves(Connection& file, int count) {
  std::vector<KeptSave> saves;
  RowReader rows(file, QStringLiteral("select save_key, made_at, kind, target, item_group, "
                                      "item_name, item_size, change, payload from kept order by "
                                      "seq"));
  const auto text = [](const Value& value) { return value.isText() ? value.text() : QString(); };
  for (std::vector<Value> row; rows.next(row);) {
    const QString key = text(row[0]);
    if (saves.empty() || saves.back().key != key) {
      // Stops at the first row of the save after the last one wanted, so the last save returned
      // has all its steps. With count 2 and rows of keys A, A, B, C, the loop ends at C and
      // returns A with two steps and B with one.
      if (int(saves.size()) == count) break;
      saves.push_back({key, timeOf(text(row[1])), {}});
    }
    Step step;
    step.kind = kindOf(text(row[2]));
    step.table = text(row[3]);
    step.item = {text(row[4]), text(row[5]), text(row[6])};
    step.change = row[7].isNumber() ? row[7].number() : 0;
    if (step.kind == Step::Kind::Row) step.values = decoded(text(row[8]));
    saves.back().steps.push_back(std::move(step));
  }
  return saves;
}

int keptCount(Connection& file) {
  // Counts keys, not rows: a save of three steps counts once.
  const Value count = first(file, QStringLiteral("select count(distinct save_key) from kept"));
  return count.isNumber() ? int(count.number()) : 0;
}

bool anyKept(Connection& file) {
  return first(file, QStringLiteral("select 1 from kept limit 1")).isNumber();
}

void forgetKept(Connection& file, const QStringList& keys) {
  // Without keys there is nothing to change, so no transaction is opened.
  if (keys.isEmpty()) return;
  Transaction save(file);
  for (const QString& key : keys)
    file.execute(QStringLiteral("delete from kept where save_key = ?"), {key});
  save.commit();
}

std::optional<QDateTime> lastRead(Connection& file) {
  const QString text = state(file, "last read");
  if (text.isEmpty()) return std::nullopt;
  return timeOf(text);
}

QString sendTrouble(Connection& file) {
  return state(file, "send trouble");
}

void setSendTrouble(Connection& file, const QString& trouble) {
  // Sending may fail for the same reason many times over; the file is written only when the reason
  // changes.
  if (sendTrouble(file) == trouble) return;
  Transaction save(file);
  setState(file, "send trouble", trouble);
  save.commit();
}

// Applies the changes in the order given. A Stock change carries the stock as stored, not a
// difference, so it replaces what the file had; for an item the file does not know, the update
// finds no row and changes nothing.
void follow(Connection& file, const std::vector<Followed>& changes) {
  if (changes.empty()) return;
  Transaction save(file);
  for (const Followed& change : changes) {
    switch (change.kind) {
      case Followed::Kind::Stock:
        // The first row of the item, as the sale and the purchase change it.
        file.execute(QStringLiteral("update itemmaster set qty = ? where rowid = (select rowid "
                                    "from itemmaster where groupname = ? and itemsize = ? and "
                                    "itemname = ? order by rowid limit 1)"),
                     {change.qty, change.item.group, change.item.size, change.item.itemName});
        break;
      case Followed::Kind::BillLine:
        addBillLine(file, change.line);
        break;
      // The place of this change in the list matters: a line, a new bill and another line leave
      // only the last line in Bill.
      case Followed::Kind::NewBill:
        file.execute(QStringLiteral("delete from Bill"));
        break;
    }
  }
  save.commit();
}

// Puts one row in place of all those under this name. readUsers() asks the server about the names
// found in userlog, so a user kept here is brought up to date by later reads.
void keepUser(Connection& file, const QString& name, const QString& hash) {
  Transaction save(file);
  file.execute(QStringLiteral("delete from userlog where Name = ?"), {name});
  file.execute(QStringLiteral("insert into userlog (Name, password) values (?, ?)"), {name, hash});
  save.commit();
}

bool readFromServer(Connection& file, Connection& server, bool whole) {
  // The items, the users and the bill of one moment of the shop.
  ReadSnapshot moment(server);
  // Most reads find the items as they were: then the file's items are not written again.
  const QString items =
      digestOf(server, serverRead(server, QStringLiteral("itemmaster"), kItemColumns));
  Transaction save(file);
  // Checked inside the transaction and before the first write: the server's stock does not yet
  // count the kept sales, and copying it would put the sold pieces back on the till.
  if (keptCount(file) > 0) return false;
  // The digest tells what the server held at the last copy, not what the file holds now. Say 10
  // were copied and a kept sale left 8 on the till; once it is sent, a purchase elsewhere brings
  // the server back to 10. The digests match, and without whole the file would stay at 8.
  if (whole || items != state(file, "items")) {
    copyRows(file, server, QStringLiteral("itemmaster"), kItemColumns);
    setState(file, "items", items);
  }
  readUsers(file, server);
  if (whole) copyRows(file, server, QStringLiteral("Bill"), kLineColumns);
  // Stored in the same commit as the rows, so the time moves on only when the read succeeded.
  setState(file, "last read", isoTime(QDateTime::currentDateTimeUtc()));
  save.commit();
  return true;
}

}  // namespace data::till
