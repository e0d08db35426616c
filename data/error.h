#pragma once
// Errors of the database engine: every one carries a number and a text.

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace data {

namespace err {
inline constexpr int Overflow = 6;            // a typed number too large for a double
inline constexpr int NoCurrentRecord = 3021;  // "No current record"
inline constexpr int Duplicate = 3022;        // a value a unique index holds already
inline constexpr int FileNotFound = 3024;     // the database file is missing
inline constexpr int ReadOnly = 3051;         // the file or its folder cannot be written
inline constexpr int Busy = 3218;             // another program holds the database
inline constexpr int NotADatabase = 3343;     // not a database this engine can open
inline constexpr int TypeMismatch = 3464;     // a value its column cannot hold
inline constexpr int NoSuchTable = 3078;      // a table the statement names is missing
inline constexpr int NoSuchColumn = 3265;     // a column the caller names is missing
inline constexpr int DiskFull = 3026;         // no room left on the disk
inline constexpr int BadConnectionText = 3706;
inline constexpr int NotOpen = 3704;        // operation on a closed connection or result set
inline constexpr int NotUpdatable = 3251;   // the result set cannot change rows
inline constexpr int AmbiguousFile = 3044;  // more than one file answers to the database's name
inline constexpr int UnsafeSchema = 3045;   // the file holds what runs code or redirects rows
inline constexpr int StrayJournal = 3046;   // a journal beside the file that is not its own
inline constexpr int NotInSave = 3709;      // a change of rows begun outside a Transaction
inline constexpr int StockChanged = 3197;   // another program changed the row since it was read
inline constexpr int ServerGone = 3146;     // the shop's server cannot be reached, or went
inline constexpr int NoAccess = 3112;       // the user may not reach the file or its folder
inline constexpr int Failed = 3000;         // any other failure; the text says which
}  // namespace err

class EngineError : public std::runtime_error {
 public:
  EngineError(int number, const QString& text)
      : std::runtime_error(text.toStdString()), number_(number), text_(text) {}

  // A save whose commit was sent and not confirmed: it was stored whole or not at all, and
  // nobody can tell which until the shop is read again.
  static EngineError unconfirmed(int number, const QString& text) {
    EngineError error(number, text);
    error.unconfirmed_ = true;
    return error;
  }

  int number() const { return number_; }
  const QString& text() const { return text_; }
  bool outcomeUnknown() const { return unconfirmed_; }
  // The form a message box shows: "Error 3021: No current record".
  QString message() const {
    return QCoreApplication::translate("Engine", "Error %1: %2").arg(number_).arg(text_);
  }

 private:
  int number_;
  QString text_;
  bool unconfirmed_ = false;
};

}  // namespace data
