#pragma once
// CSV files as spreadsheets read them (RFC 4180): UTF-8, a heading row of column names, records
// ended by CR LF, a field quoted when it holds a comma, a quote, a CR or an LF, quotes inside it
// doubled. A multi-line address stays one field. Values are written the same in every locale:
// numbers in plain decimal text with "." as the decimal point, dates as YYYY-MM-DD, text as
// stored, and no value as an empty field.
//
// Usage, exporting a grid's rows:
//   auto rows = recordset.rowSource();
//   data::csv::writeFile(path, *rows, [&](qint64 done, qint64 total) { ...; return !cancelled; });

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data/value.h"

namespace data {
class RowSource;
class CellSink;
}  // namespace data

namespace data::csv {

// How the writer writes its fields. Plain, the default, for other programs: commas between the
// fields and "." as the decimal point, the same in every setting. regional() for a spreadsheet in
// the shop's own setting, which reads plain decimals there as text: the setting's decimal
// separator, semicolons between the fields where that separator is a comma (commas elsewhere),
// and a UTF-8 byte order mark, by which spreadsheets know the text is UTF-8. Dates are
// YYYY-MM-DD and fields are quoted as above in both.
struct Writing {
  char separator = ',';
  QString decimalPoint = QStringLiteral(".");
  bool byteOrderMark = false;
  // The form of the regional setting the program runs in (Qt's default locale).
  static Writing regional();
};

// One value as the text of its field, before quoting.
QString fieldText(const Value& value);
// One record: the fields quoted where they must be, joined by commas, ended by CR LF; UTF-8.
QByteArray record(const QStringList& fields);
QByteArray record(const std::vector<Value>& values);

// Rows handed over one at a time, so that no table is ever held whole.
class RowStream {
 public:
  virtual ~RowStream() = default;
  virtual QStringList columnNames() const = 0;
  virtual qint64 rowCount() const = 0;  // for the progress; -1 when not known
  // The next row into row; false when there is none left.
  virtual bool next(std::vector<Value>& row) = 0;
  // The next rows, at most most of them, handed to sink (data/database.h), as the writer reads
  // them; how many were handed, 0 when there is none left. By default through next(row).
  virtual qint64 nextRows(CellSink& sink, qint64 most);
};

// Told how far the writing is: rows written so far, of total (-1 when not known). It is called
// before the first row, after every progressStep rows and after the last. Returning false
// cancels the writing.
using Progress = std::function<bool(qint64 done, qint64 total)>;
inline constexpr qint64 progressStep = 1000;

enum class Outcome { Written, Cancelled };

// Writes the heading row and every row to the file at path. The file is written beside its
// place under a temporary name and takes its name only when it is whole: a cancelled or failed
// writing leaves no file under that name (a file already there stays as it was). A failure
// (a folder that cannot be written, a full disk) throws EngineError naming the path.
Outcome writeFile(const QString& path, RowStream& rows, const Progress& progress = {},
                  const Writing& writing = {});
Outcome writeFile(const QString& path, const RowSource& rows, const Progress& progress = {},
                  const Writing& writing = {});

// How the fields of a file are separated and its text encoded. The writer always writes commas
// and UTF-8; a spreadsheet saves a file in the shop's own setting with semicolons where the
// decimal point is a comma, and in Windows-1252 by default.
struct Format {
  enum class Encoding { Utf8, Windows1252 };
  char separator = ',';
  Encoding encoding = Encoding::Utf8;
};

// The format of a file a spreadsheet saved, told from its bytes: semicolons when its heading line
// (the first) holds more semicolons than commas outside quotes; Windows-1252 when it has no UTF-8
// byte order mark and is not valid UTF-8. Reads the input through and goes back to its start; a
// device that cannot go back is taken as commas and UTF-8 and not read.
Format formatOf(QIODevice& input);

// Reads the records of a CSV file one at a time, as the writer writes them and as spreadsheets
// do: fields quoted or not, CR LF or LF record ends, a UTF-8 byte order mark at the start
// skipped; fields separated and text decoded as the format says. A fault (a quoted field never
// closed, text after a closing quote, bytes that are not UTF-8) throws EngineError naming the
// line.
class Reader {
 public:
  explicit Reader(QIODevice& input, Format format = {});
  // The next record into fields; false at the end of the input.
  bool next(QStringList& fields);
  // The line on which the record last read began, from 1.
  qint64 line() const { return recordLine_; }

 private:
  QIODevice& input_;
  Format format_;
  qint64 nextLine_ = 1;
  qint64 recordLine_ = 0;
  bool first_ = true;
};

}  // namespace data::csv
