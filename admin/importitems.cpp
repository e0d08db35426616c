/*
 * Turns a spreadsheet saved as CSV into new rows of the item table. The heading is first resolved
 * into a map from table column to field position; each record is then read through that map,
 * checked against the item rules, given the next serial number and collected into a batch for the
 * database. The file's records share one transaction, committed only after the last of them has
 * passed. After the first faulty record the rest are only checked, so that one run can report many
 * lines. An outer loop starts the whole run again when a serial number proves to be taken.
 */
#include "admin/importitems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <cmath>

#include "admin/itemrules.h"
#include "data/convert.h"
#include "data/csv.h"
#include "data/database.h"
#include "data/folder.h"
#include "data/store/items.h"
#include "data/upkeep/check.h"

namespace admin {

using data::upkeep::databaseFileOf;

namespace {

using data::EngineError;

// One entry drives the heading match, the checks and the messages for a column. The name also goes
// to itemTextFault and itemNumberFault, which choose their limits by it, so a name changed here
// must be changed there too.
struct ItemColumn {
  const char* name;
  // Only marked for translation here and translated when a message is built, since the table
  // exists before main has chosen a language.
  const char* what;  // how a message names it
  bool number;
  // Asks two things: the heading must name the column, and a record that is not wholly empty must
  // fill it.
  bool required;
};

// In the order data::items::addImported takes them.
const ItemColumn kColumns[] = {
    {"itemname", QT_TRANSLATE_NOOP("tarvello-admin", "the item's name"), false, true},
    {"groupname", QT_TRANSLATE_NOOP("tarvello-admin", "the group"), false, true},
    {"codeno", QT_TRANSLATE_NOOP("tarvello-admin", "the code"), false, false},
    {"itemSize", QT_TRANSLATE_NOOP("tarvello-admin", "the size"), false, false},
    {"whitestd", QT_TRANSLATE_NOOP("tarvello-admin", "the white standard"), true, false},
    {"Redstd", QT_TRANSLATE_NOOP("tarvello-admin", "the red standard"), true, false},
    {"spstd", QT_TRANSLATE_NOOP("tarvello-admin", "the S.P. standard"), true, false},
    {"Deluxstd", QT_TRANSLATE_NOOP("tarvello-admin", "the delux standard"), true, false},
    {"qty", QT_TRANSLATE_NOOP("tarvello-admin", "the quantity"), true, true},
};
// A row handed to the engine holds one value more than this, the serial number in front.
constexpr int kColumnCount = int(std::size(kColumns));

// Counts faulty lines, not faults: a line with three faults uses up one of the twenty.
constexpr int kProblemsShown = 20;

// Which field of a record holds each column, from the heading row; -1 when none does.
std::vector<int> fieldsOf(const QStringList& heading, const QString& file) {
  auto refused = [&](const QString& why) {
    return EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "%1, line 1: %2 Nothing was imported.")
            .arg(data::shownPath(file), why));
  };
  // Indexed by the place in kColumns, not by the place in the file. The heading
  // "qty,itemname,groupname" gives 1, 2, then six times -1, then 0.
  std::vector<int> fields(kColumnCount, -1);
  for (qsizetype i = 0; i < heading.size(); ++i) {
    const QString name = heading[i].trimmed();
    // Tested before the table is searched; otherwise serial_no would be reported as no column of
    // itemmaster.
    if (name.compare(QLatin1String("serial_no"), Qt::CaseInsensitive) == 0)
      throw refused(QCoreApplication::translate(
          "tarvello-admin",
          "the heading names serial_no, but the serial numbers are given "
          "by the tool; remove that column."));
    const auto column = std::find_if(std::begin(kColumns), std::end(kColumns), [&](auto& c) {
      return name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0;
    });
    if (column == std::end(kColumns)) {
      QStringList known;
      for (const ItemColumn& c : kColumns) known << QLatin1String(c.name);
      throw refused(
          QCoreApplication::translate("tarvello-admin",
                                      "the heading names %1, which is no column of itemmaster; its "
                                      "columns are %2.")
              .arg(name.isEmpty() ? QCoreApplication::translate("tarvello-admin", "an empty column")
                                  : name,
                   known.join(QLatin1String(", "))));
    }
    // A position already filled means a second heading for the same column; as case is ignored,
    // "Qty" and "QTY" collide here.
    int& field = fields[size_t(column - std::begin(kColumns))];
    if (field >= 0)
      throw refused(
          QCoreApplication::translate("tarvello-admin", "the heading names %1 twice.").arg(name));
    field = int(i);
  }
  // Possible only after the whole heading is read, since the columns may come in any order.
  for (int c = 0; c < kColumnCount; ++c)
    if (kColumns[c].required && fields[size_t(c)] < 0)
      throw refused(QCoreApplication::translate("tarvello-admin", "the heading names no column %1.")
                        .arg(QLatin1String(kColumns[c].name)));
  return fields;
}

}  // namespace

namespace {

// The items go to the engine a batch at a time: one request for many rows on a server.
constexpr size_t kBatchRows = 1000;

// How often an import whose serial numbers another program gave out at the same moment begins
// again with the numbers after them.
constexpr int kAttempts = 3;

// One complete attempt. The file, reader, connection, transaction and counts are all local, so a
// repeated call reads the file from its start and asks for a new first serial number.
ImportResult importOnce(const QString& folder, const QString& csvFile, const Progress& progress) {
  QFile file(csvFile);
  if (!file.exists()) {
    data::throwIfOutOfReach(csvFile);
    throw EngineError(data::err::FileNotFound,
                      QCoreApplication::translate("tarvello-admin", "The file %1 was not found.")
                          .arg(data::shownPath(csvFile)));
  }
  data::throwIfOutOfReach(csvFile);
  if (!file.open(QIODevice::ReadOnly))
    throw EngineError(data::err::Failed, QCoreApplication::translate(
                                             "tarvello-admin", "The file %1 cannot be read (%2).")
                                             .arg(data::shownPath(csvFile), file.errorString()));
  // A spreadsheet saves in the shop's own setting: semicolons and decimal commas, Windows-1252;
  // where its decimal separator is neither a point nor a comma (Arabic's), commas and that one.
  const data::csv::Format format = data::csv::formatOf(file);
  const QString ownPoint = QLocale().decimalPoint();
  // With semicolons between fields a comma is free to be the decimal sign. With another separator
  // the regional sign is accepted unless it is a comma, and then there is no second sign.
  const QString secondPoint = format.separator == ';'          ? QStringLiteral(",")
                              : ownPoint != QLatin1String(",") ? ownPoint
                                                               : QString();
  data::csv::Reader reader(file, format);
  auto nextRecord = [&](QStringList& fields) {
    try {
      return reader.next(fields);
    } catch (const EngineError& fault) {
      QString where = fault.text();
      if (where.startsWith(QLatin1String("Line "))) where[0] = QLatin1Char('l');
      throw EngineError(fault.number(), QCoreApplication::translate("tarvello-admin",
                                                                    "%1, %2 Nothing was imported.")
                                            .arg(data::shownPath(csvFile), where));
    }
  };

  QStringList fields;
  if (!nextRecord(fields))
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin",
                                    "The file %1 is empty; its first line must name the columns.")
            .arg(data::shownPath(csvFile)));
  // Kept now because fields is reused for each record that follows.
  const qsizetype headingSize = fields.size();
  const std::vector<int> fieldOf = fieldsOf(fields, csvFile);

  data::Connection connection;
  connection.open(data::connectionTextOf(folder));
  // Begun before the serial number is read, so that the number and the rows that use it belong to
  // the same save.
  data::Transaction save(connection);
  const double first = data::numberFromText(data::items::serialToGive(connection));

  ImportResult result;
  std::vector<data::Params> batch;
  const auto flush = [&] {
    data::items::addImported(connection, batch);
    batch.clear();
  };
  QStringList problems;
  qint64 problemLines = 0;
  qint64 records = 0;
  while (nextRecord(fields)) {
    ++records;
    // The total is passed as -1 because it is unknown until the file ends. A false answer cancels:
    // this return leaves without reaching the commit.
    if (progress && records % data::csv::progressStep == 0 && !progress(records, -1))
      return {Outcome::Cancelled, 0, {}, {}};
    if (std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.isEmpty(); }))
      continue;

    QStringList faults;
    // The std::min keeps the start of the search inside a record shorter than the heading. Extra
    // fields that are empty pass: under three headings "Shirt,Men,5,," is accepted,
    // "Shirt,Men,5,x" is not.
    if (std::any_of(fields.begin() + std::min(headingSize, fields.size()), fields.end(),
                    [](const QString& f) { return !f.isEmpty(); }))
      faults << QCoreApplication::translate("tarvello-admin",
                                            "it has more fields than the heading names");
    // Starts with no value in any column. An empty number field leaves it so, while an empty
    // optional text field is stored as an empty text.
    data::Params values(kColumnCount);
    for (int c = 0; c < kColumnCount; ++c) {
      const int at = fieldOf[size_t(c)];
      if (at < 0) continue;  // a column the file does not have: no value
      // A record that ends early is read as if its remaining fields were empty, so a required one
      // among them is reported as missing.
      const QString text = at < fields.size() ? fields[at] : QString();
      const ItemColumn& column = kColumns[c];
      if (column.required && text.isEmpty()) {
        faults << QCoreApplication::translate("tarvello-admin", "%1 is missing")
                      .arg(QCoreApplication::translate("tarvello-admin", column.what));
      } else if (!column.number) {
        if (const QString fault = itemTextFault(column.name, column.what, text); !fault.isEmpty())
          faults << fault;
        values[size_t(c)] = text;
      } else if (!text.isEmpty()) {
        // Three outcomes: a number the rules refuse, such as a quantity of -2; a number that is
        // stored; and a text that is no number, which never reaches itemNumberFault.
        const auto number = data::fileNumber(text, secondPoint);
        const QString fault =
            number ? itemNumberFault(column.name, column.what, *number) : QString();
        if (!fault.isEmpty())
          faults << fault;
        else if (number)
          values[size_t(c)] = *number;
        else
          faults << QCoreApplication::translate("tarvello-admin", "%1 \"%2\" is not a number")
                        .arg(QCoreApplication::translate("tarvello-admin", column.what), text);
      }
    }
    if (!faults.isEmpty()) {
      if (++problemLines <= kProblemsShown)
        problems << QCoreApplication::translate("tarvello-admin", "line %1: %2.")
                        .arg(reader.line())
                        .arg(faults.join(QLatin1String(", ")));
      continue;
    }
    if (!problems.isEmpty()) continue;  // nothing more is written; the rest is only checked

    // The count of added rows is also the offset, so passed-over records leave no gap: with first
    // at 501, the third item added gets 503.
    const QString serial = data::plainDecimal(first + double(result.added));
    // Put in front only now, because the loop above fills values by the column's place in
    // kColumns.
    values.insert(values.begin(), serial);
    batch.push_back(std::move(values));
    if (batch.size() == kBatchRows) flush();
    if (result.added == 0) result.firstSerial = serial;
    result.lastSerial = serial;
    ++result.added;
  }
  // The last chance to cancel before the commit, now with the total known. It comes before the
  // fault list, so a cancelled run reports no faults.
  if (progress && !progress(records, records)) return {Outcome::Cancelled, 0, {}, {}};

  if (!problems.isEmpty()) {
    if (problemLines > kProblemsShown)
      problems << QCoreApplication::translate("tarvello-admin", "and %1 more lines.")
                      .arg(problemLines - kProblemsShown);
    throw EngineError(
        data::err::Failed,
        QCoreApplication::translate("tarvello-admin", "Nothing was imported from %1:\n  %2")
            .arg(data::shownPath(csvFile), problems.join(QLatin1String("\n  "))));
  }
  // Sends what the last full batch left: of 2500 items, two batches went in the loop and 500 go
  // here. It must come before the commit.
  flush();
  save.commit();
  return result;
}

}  // namespace

ImportResult importItems(const QString& folder, const QString& csvFile, const Progress& progress) {
  // The serial numbers are taken inside the import's save; on a server, where nothing else waits
  // for it, an item another till saves meanwhile may take one of them: the unique index refuses
  // the import whole, and it begins again after the numbers given out meanwhile.
  for (int attempt = 1;; ++attempt) {
    try {
      return importOnce(folder, csvFile, progress);
    } catch (const EngineError& error) {
      // Only a duplicate is worth repeating, as a new attempt reads new numbers. The third
      // duplicate in a row goes to the caller, like any other error at once.
      if (error.number() != data::err::Duplicate || attempt == kAttempts) throw;
    }
  }
}

}  // namespace admin
