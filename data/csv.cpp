/*
 * Writes rows of values as separated text and reads such text back into fields. For writing, a
 * RowStream hands its rows to a FieldWriter, which gathers their bytes in a block that writeFile()
 * empties into a QSaveFile; the file takes its name only at the final commit. For reading,
 * formatOf() judges separator and encoding from the input and rewinds it, and a Reader made with
 * that format then gives one record a call. Both directions follow the same quoting: a field in
 * quotes may hold separators and line ends, and a quote inside it is doubled.
 */
#include "data/csv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>
#include <charconv>
#include <cmath>

#include "data/database.h"
#include "data/error.h"
#include "data/folder.h"
#include "data/numbertext.h"

namespace data::csv {

namespace {

// Plain decimal text with "." as its decimal point.
QByteArray numberText(double number) {
  if (number == 0) return QByteArrayLiteral("0");  // -0 too
  return numbertext::general(number, 15);
}

// Three bytes before the end of the string; Reader::next() removes exactly that many.
const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Windows-1252: Latin-1 but for 0x80 to 0x9F, which hold the euro sign, curly quotes, dashes and
// a few letters; its five unused bytes stand for the control characters of the same number, as
// Windows reads them.
QString fromWindows1252(const QByteArray& bytes) {
  static const char16_t k80to9F[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  // Each byte becomes one character, so the size is known beforehand and the loop fills every
  // place left uninitialized.
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    *out++ = byte >= 0x80 && byte <= 0x9F ? QChar(k80to9F[byte - 0x80]) : QChar(char16_t(byte));
  }
  return text;
}

// Only the separator in use counts: in a file of semicolons 12,5 stays bare, in a file of commas
// it is put in quotes.
bool needsQuotes(QChar c, char separator) {
  return c == QLatin1Char(separator) || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
         c == QLatin1Char('\n');
}

// The writing of a table's worth of fields goes straight into UTF-8 bytes: a field of plain
// ASCII, as most are, is copied byte by byte.
void appendText(std::string& line, QStringView text, char separator) {
  bool ascii = true;
  bool quoted = false;
  for (const QChar c : text) {
    if (c.unicode() >= 0x80)
      ascii = false;
    else if (needsQuotes(c, separator))
      quoted = true;
  }
  // Every character is below 0x80 here, so each is one byte, and the line can grow by the text's
  // length at once.
  if (!quoted && ascii) {
    const size_t at = line.size();
    line.resize(at + size_t(text.size()));
    char* bytes = line.data() + at;
    for (const QChar c : text) *bytes++ = char(c.unicode());
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  if (!quoted) {
    line.append(utf8.constData(), size_t(utf8.size()));
    return;
  }
  line += '"';
  // In UTF-8 the bytes of a character beyond ASCII are all 0x80 or above, so a quote byte is a
  // real quote. The text a"b becomes "a""b".
  for (const char c : utf8) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// Fills up with zeros on the left to width: 7 with width 2 gives 07, and 2024 with width 4 stays
// as it is. Width 0 adds nothing.
void appendDigits(std::string& line, long long number, int width = 0) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  for (int pad = width - int(end - digits); pad > 0; --pad) line += '0';
  line.append(digits, size_t(end - digits));
}

void appendNumber(std::string& line, double number, const QByteArray& decimalPoint) {
  // A whole number below 10^15 is all its digits in the general form of 15 digits.
  if (number == std::trunc(number) && std::fabs(number) < 1e15) {
    // The bound of 1e15 also keeps the cast within the range of long long. Infinity and NaN fail
    // the test above and go to the general form.
    appendDigits(line, number == 0 ? 0 : static_cast<long long>(number));
    return;
  }
  QByteArray text = numberText(number);
  // 37.5 becomes 37,5 with a decimal comma. The number is never put in quotes, so the separator
  // must differ from the decimal point.
  if (decimalPoint != ".") text.replace('.', decimalPoint);
  line.append(text.constData(), size_t(text.size()));
}

void appendDate(std::string& line, const QDate& date) {
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // An invalid date comes out of getDate() as year 0 and is caught here too; Qt gives an empty
  // text for it, hence an empty field.
  if (year < 1 || year > 9999) {
    line += date.toString(Qt::ISODate).toStdString();
    return;
  }
  appendDigits(line, year, 4);
  line += '-';
  appendDigits(line, month, 2);
  line += '-';
  appendDigits(line, day, 2);
}

// A writing as the writer uses it at every field.
struct Form {
  // The decimal point is turned into UTF-8 once for the whole file, not at every number.
  explicit Form(const Writing& writing)
      : separator(writing.separator), decimalPoint(writing.decimalPoint.toUtf8()) {}
  char separator;
  QByteArray decimalPoint;
};

// A null writes nothing between its separators, so in the file it cannot be told from an empty
// text.
void appendValue(std::string& line, const Value& value, const Form& form) {
  switch (value.kind()) {
    case Value::Kind::Null:
      break;
    case Value::Kind::Text:
      appendText(line, value.text(), form.separator);
      break;
    case Value::Kind::Number:
      appendNumber(line, value.number(), form.decimalPoint);
      break;
    case Value::Kind::Date:
      appendDate(line, value.date());
      break;
  }
}

void appendRecord(std::string& line, const std::vector<Value>& values, const Form& form) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += form.separator;
    appendValue(line, values[i], form);
  }
  line += "\r\n";
}

// The records of a file, appended cell by cell as the rows are read.
class FieldWriter final : public CellSink {
 public:
  // Marks in a table what each byte asks for, so text() can judge a field with one lookup per
  // byte. The form is kept by reference and must outlive the writer.
  explicit FieldWriter(const Form& form) : form_(form) {
    for (const char c : {form.separator, '"', '\r', '\n'})
      bytes_[static_cast<unsigned char>(c)] = kQuote;
    for (int byte = 0x80; byte < 0x100; ++byte) bytes_[size_t(byte)] = kBeyondAscii;
  }
  std::string block;

  void null() override { separate(); }
  void number(double number) override {
    separate();
    appendNumber(block, number, form_.decimalPoint);
  }
  // Plain ASCII, as most fields are, is copied as it is after one look at its bytes; other bytes
  // are written as the text they make.
  void text(const char* utf8, qsizetype size) override {
    separate();
    const char* end = utf8 + size;
    unsigned char seen = 0;
    for (const char* c = utf8; c < end; ++c) seen |= bytes_[static_cast<unsigned char>(*c)];
    // The slow path goes through QString, which replaces bytes that are no valid UTF-8, so the
    // file stays UTF-8 whatever the source handed over.
    if (seen & kBeyondAscii)
      return appendText(block, QString::fromUtf8(utf8, size), form_.separator);
    if (!(seen & kQuote)) {
      block.append(utf8, size_t(size));
      return;
    }
    block += '"';
    for (const char* c = utf8; c < end; ++c) {
      if (*c == '"') block += '"';
      block += *c;
    }
    block += '"';
  }
  void value(const Value& value) override {
    separate();
    appendValue(block, value, form_);
  }
  void endRow() override {
    block += "\r\n";
    first_ = true;
  }

 private:
  // The separator goes before every cell but the first of a row, so none is left at the end. It
  // relies on endRow() to set first_ again.
  void separate() {
    if (!first_) block += form_.separator;
    first_ = false;
  }
  static constexpr unsigned char kQuote = 1, kBeyondAscii = 2;
  const Form& form_;
  bool first_ = true;
  std::array<unsigned char, 256> bytes_{};  // what each byte of a text asks of its field
};

void appendRecord(std::string& line, const QStringList& fields, char separator) {
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    appendText(line, fields[i], separator);
  }
  line += "\r\n";
}

// The rows of a grid, read a batch at a time.
class SourceStream : public RowStream {
 public:
  // The source is held by reference and must outlive the stream. next() and nextRows() share
  // next_, but next() moves it ahead by a whole batch; a stream should be read by one of the two
  // only, or the rows still waiting in the batch are passed over.
  explicit SourceStream(const RowSource& source) : source_(source) {}
  QStringList columnNames() const override {
    QStringList names;
    for (int column = 0; column < source_.columnCount(); ++column)
      names << source_.columnName(column);
    return names;
  }
  qint64 rowCount() const override { return source_.rowCount(); }
  bool next(std::vector<Value>& row) override {
    // True at the first call as well, when both are 0. With 2500 rows the batches hold 1024, 1024
    // and 452 rows, and the empty one after them ends the stream.
    if (taken_ == batch_.size()) {
      batch_ = source_.rows(next_, kBatchRows);
      taken_ = 0;
      next_ += qint64(batch_.size());
      if (batch_.empty()) return false;
    }
    row = std::move(batch_[taken_++]);
    return true;
  }
  qint64 nextRows(CellSink& sink, qint64 most) override {
    const qint64 handed = source_.cells(next_, most, sink);
    next_ += handed;
    return handed;
  }

 private:
  static constexpr qint64 kBatchRows = 1024;
  const RowSource& source_;
  qint64 next_ = 0;
  RowList batch_;
  size_t taken_ = 0;
};

EngineError writeError(const QString& path, const QFileDevice& file) {
  if (file.error() == QFileDevice::ResourceError)
    return EngineError(
        err::DiskFull,
        QCoreApplication::translate("Engine", "The disk is full: the file %1 could not be written.")
            .arg(shownPath(path)));
  return EngineError(err::Failed,
                     QCoreApplication::translate("Engine", "The file %1 could not be written (%2).")
                         .arg(shownPath(path), file.errorString()));
}

}  // namespace

// Serves streams that only supply next(). The count is tested before next() is called, so no row
// is taken from the stream and then lost when most is reached.
qint64 RowStream::nextRows(CellSink& sink, qint64 most) {
  std::vector<Value> row;
  qint64 handed = 0;
  for (; handed < most && next(row); ++handed) {
    for (const Value& value : row) sink.cell(value);
    sink.endRow();
  }
  return handed;
}

Writing Writing::regional() {
  Writing writing;
  writing.decimalPoint = QLocale().decimalPoint();
  // Where numbers are written with a decimal comma, a comma between fields would split 12,5 in
  // two.
  if (writing.decimalPoint == QLatin1String(",")) writing.separator = ';';
  writing.byteOrderMark = true;
  return writing;
}

// Gives the bare content of a field, without quotes and with "." as the decimal point whatever the
// regional setting; null gives an empty text.
QString fieldText(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null:
      return {};
    case Value::Kind::Text:
      return value.text();
    case Value::Kind::Number:
      return QString::fromLatin1(numberText(value.number()));
    case Value::Kind::Date:
      return value.date().toString(Qt::ISODate);
  }
  return {};
}

QByteArray record(const QStringList& fields) {
  std::string line;
  appendRecord(line, fields, ',');
  return QByteArray::fromStdString(line);
}

// Uses the default Writing, not the regional one. The result ends with CR LF, as each record does.
QByteArray record(const std::vector<Value>& values) {
  std::string line;
  appendRecord(line, values, Form(Writing()));
  return QByteArray::fromStdString(line);
}

Outcome writeFile(const QString& path, RowStream& rows, const Progress& progress,
                  const Writing& writing) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    throw EngineError(err::Failed,
                      QCoreApplication::translate("Engine", "The file %1 cannot be written (%2).")
                          .arg(shownPath(path), file.errorString()));
  giveToFolder(int(file.handle()), QFileInfo(path).absolutePath());
  // Records are gathered and written a block at a time.
  constexpr size_t kBlockBytes = 256 * 1024;
  const Form form(writing);
  FieldWriter fields(form);
  std::string& block = fields.block;
  // The block is measured only between calls of nextRows(), so it runs past kBlockBytes before it
  // is written; the extra room avoids most of the regrowing.
  block.reserve(2 * kBlockBytes);
  if (writing.byteOrderMark) block += kByteOrderMark;
  appendRecord(block, rows.columnNames(), form.separator);
  // A short write counts as a failure too. Clearing the block lets the next rows reuse it.
  auto write = [&] {
    if (file.write(block.data(), qint64(block.size())) != qint64(block.size()))
      throw writeError(path, file);
    block.clear();
  };
  // Not committing the file leaves only the old file, or none, under its name.
  const qint64 total = rows.rowCount();
  qint64 done = 0;
  if (progress && !progress(done, total)) return Outcome::Cancelled;
  // The rows come to the next step of the progress at a time.
  while (const qint64 handed = rows.nextRows(fields, progressStep - done % progressStep)) {
    // Asking only for the rows up to the next step makes done land on its multiples exactly. Were
    // the step 1000 and a stream handed over 400 rows, it would next be asked for 600. A call that
    // hands over none ends the loop.
    done += handed;
    if (block.size() >= kBlockBytes) write();
    if (progress && done % progressStep == 0 && !progress(done, total)) return Outcome::Cancelled;
  }
  // Writes what is left below the block size; for a table without rows that is the header alone.
  // Progress is then asked once more, so the caller can still cancel with everything written but
  // not committed.
  write();
  if (progress && !progress(done, total)) return Outcome::Cancelled;
  if (!file.commit()) throw writeError(path, file);
  return Outcome::Written;
}

Outcome writeFile(const QString& path, const RowSource& rows, const Progress& progress,
                  const Writing& writing) {
  SourceStream stream(rows);
  return writeFile(path, stream, progress, writing);
}

Format formatOf(QIODevice& input) {
  Format format;
  // Judging the format means reading ahead and going back, which a sequential device cannot do; it
  // gets the default format.
  if (input.isSequential() || !input.seek(0)) return format;
  QByteArray line = input.readLine();
  const bool byteOrderMark = line.startsWith(kByteOrderMark);
  qsizetype semicolons = 0, commas = 0;
  bool quoted = false;
  for (const char c : line) {
    // A doubled quote switches twice and so changes nothing. In a;b;"c,d" two semicolons and no
    // comma are counted, which makes the separator a semicolon; a tie keeps the default.
    if (c == '"') quoted = !quoted;
    if (!quoted && c == ';') ++semicolons;
    if (!quoted && c == ',') ++commas;
  }
  if (semicolons > commas) format.separator = ';';
  // Line ends are single bytes in UTF-8, so a line never splits a character.
  bool utf8 = true;
  // A byte order mark settles the encoding without a look at the rest. Otherwise lines are checked
  // from the first, already read, to the first that is not UTF-8, so a clean UTF-8 file is read to
  // its end.
  if (!byteOrderMark)
    for (; utf8 && !line.isEmpty(); line = input.readLine()) utf8 = line.isValidUtf8();
  if (!utf8) format.encoding = Format::Encoding::Windows1252;
  // The Reader starts where the device stands, so it must be put back before the header.
  input.seek(0);
  return format;
}

Reader::Reader(QIODevice& input, Format format) : input_(input), format_(format) {}

bool Reader::next(QStringList& fields) {
  fields.clear();
  QByteArray line = input_.readLine();
  // Only the end of the input gives an empty line. A blank line still holds its line end and
  // yields a record of one empty field.
  if (line.isEmpty()) return false;
  if (first_) {
    first_ = false;
    if (line.startsWith(kByteOrderMark)) line.remove(0, 3);
  }
  recordLine_ = nextLine_++;

  auto fault = [&](const QString& what) {
    return EngineError(
        err::Failed,
        QCoreApplication::translate("Engine", "Line %1: %2.").arg(nextLine_ - 1).arg(what));
  };
  QByteArray field;
  // The field is gathered as bytes and decoded only when complete, so a character of several bytes
  // is never cut apart.
  auto endField = [&] {
    if (format_.encoding == Format::Encoding::Windows1252) {
      fields << fromWindows1252(field);
    } else {
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      QString text = utf8.decode(field);
      if (utf8.hasError())
        throw fault(QCoreApplication::translate("Engine", "the text is not UTF-8"));
      fields << text;
    }
    field.clear();
  };
  const char separator = format_.separator;

  // In a,"b""c" the first quote leads to Quoted, the next to QuoteInQuoted, and the one right
  // after it adds a quote and goes back to Quoted. The last quote is followed by the end of the
  // record, and the fields are a and b"c.
  enum class State { FieldStart, Plain, Quoted, QuoteInQuoted } state = State::FieldStart;
  qsizetype i = 0;
  for (;;) {
    if (i == line.size()) {
      // A last line without a line end also leaves the loop here.
      if (state != State::Quoted) break;
      // A quoted field goes on over the next line.
      line = input_.readLine();
      i = 0;
      if (line.isEmpty())
        throw EngineError(err::Failed, QCoreApplication::translate(
                                           "Engine", "Line %1: a quoted field is never closed.")
                                           .arg(recordLine_));
      ++nextLine_;
      continue;
    }
    const char c = line[i++];
    // The record ends at LF, or at CR before LF or at the end of the input.
    const bool recordEnd =
        c == '\n' || (c == '\r' && (i == line.size() || (line[i] == '\n' && i + 1 == line.size())));
    switch (state) {
      case State::FieldStart:
      case State::Plain:
        if (recordEnd) {
          // Skips the rest of the line end, so the next turn finds the line used up and leaves the
          // loop.
          i = line.size();
        } else if (c == separator) {
          endField();
          state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
          state = State::Quoted;
        } else {
          field += c;  // a quote inside a plain field is taken as it stands
          state = State::Plain;
        }
        break;
      case State::Quoted:
        if (c == '"')
          state = State::QuoteInQuoted;
        else
          field += c;
        // Separators and line ends fall to this state as plain content, kept byte for byte.
        break;
      case State::QuoteInQuoted:
        if (c == '"') {
          field += c;
          state = State::Quoted;
        } else if (c == separator) {
          endField();
          state = State::FieldStart;
        } else if (recordEnd) {
          i = line.size();
        } else {
          // Reached by input such as "a"b, where the quote neither doubles nor closes the field
          // before a separator or line end.
          throw fault(
              QCoreApplication::translate("Engine", "text follows the closing quote of a field"));
        }
        break;
    }
  }
  // The last field has no separator after it to end it. After a, this adds the empty second field.
  endField();
  return true;
}

}  // namespace data::csv
