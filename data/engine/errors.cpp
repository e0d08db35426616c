/*
 * Builds the errors that several parts of the engine layer give in the same words. Each function
 * returns its error and leaves the throwing to the caller. The code is what a program can test,
 * and some functions share one, so only the text tells those apart. Texts are looked up in the
 * "Engine" context at each call, so they follow the translation installed then; the English
 * literal is the lookup key, and rewording it loses its translation.
 */
#include "data/engine/errors.h"

#include <QCoreApplication>

namespace data::engine {

EngineError noCurrentRecord() {
  return EngineError(err::NoCurrentRecord,
                     QCoreApplication::translate("Engine", "No current record"));
}

EngineError resultNotOpen() {
  return EngineError(err::NotOpen,
                     QCoreApplication::translate("Engine", "The result set is not open."));
}

// Shares its code with resultNotOpen().
EngineError connectionClosed() {
  return EngineError(err::NotOpen, QCoreApplication::translate(
                                       "Engine", "The connection to the database is closed."));
}

// The text says nothing was written, so it must be thrown before the statement takes effect.
EngineError notInSave() {
  return EngineError(
      err::NotInSave,
      QCoreApplication::translate(
          "Engine", "Rows of the database change only inside a save; nothing was written."));
}

EngineError notUpdatable() {
  return EngineError(
      err::NotUpdatable,
      QCoreApplication::translate("Engine", "The rows of this result cannot be changed."));
}

EngineError noSuchColumn(const QString& column) {
  return EngineError(
      err::NoSuchColumn,
      QCoreApplication::translate("Engine", "There is no column %1 in this result.").arg(column));
}

// The numbers go in after the lookup, so one translation serves every count.
EngineError wrongValueCount(int takes, int given) {
  return EngineError(err::Failed, QCoreApplication::translate(
                                      "Engine", "The statement takes %1 values but was given %2.")
                                      .arg(takes)
                                      .arg(given));
}

// The detail is shown as it was given, untranslated.
EngineError valueTaken(const QString& detail) {
  return EngineError(err::Duplicate,
                     QCoreApplication::translate(
                         "Engine", "The value is taken: another row holds it already (%1).")
                         .arg(detail));
}

EngineError oneStatementOnly() {
  return EngineError(err::Failed, QCoreApplication::translate(
                                      "Engine", "Only one statement can be run at a time."));
}

// All three go in by one arg call: the text may itself contain "%2" or "%3", which chained calls
// would replace.
EngineError mismatch(const QString& text, const char* kind, const QString& column) {
  return EngineError(
      err::TypeMismatch,
      QCoreApplication::translate("Engine", "The text \"%1\" cannot be stored in the %2 column %3.")
          .arg(text, QLatin1String(kind), column));
}

// Every serial in the list is shown, with no limit on the message's length.
EngineError serialsRepeatedBy(const QString& rule, const QStringList& repeated) {
  return EngineError(
      err::TypeMismatch,
      QCoreApplication::translate("Engine",
                                  "Folded by the %1 rule, these serial numbers are held by more "
                                  "than one item: %2. Nothing was changed.")
          .arg(rule, repeated.join(QLatin1String(", "))));
}

}  // namespace data::engine
