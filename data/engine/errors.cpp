#include "data/engine/errors.h"

namespace data::engine {

EngineError noCurrentRecord() {
  return EngineError(err::NoCurrentRecord, QStringLiteral("No current record"));
}

EngineError resultNotOpen() {
  return EngineError(err::NotOpen, QStringLiteral("The result set is not open."));
}

EngineError connectionClosed() {
  return EngineError(err::NotOpen, QStringLiteral("The connection to the database is closed."));
}

EngineError notInSave() {
  return EngineError(
      err::NotInSave,
      QStringLiteral("Rows of the database change only inside a save; nothing was written."));
}

EngineError notUpdatable() {
  return EngineError(err::NotUpdatable,
                     QStringLiteral("The rows of this result cannot be changed."));
}

EngineError noSuchColumn(const QString& column) {
  return EngineError(err::NoSuchColumn,
                     QStringLiteral("There is no column %1 in this result.").arg(column));
}

EngineError wrongValueCount(int takes, int given) {
  return EngineError(
      err::Failed,
      QStringLiteral("The statement takes %1 values but was given %2.").arg(takes).arg(given));
}

EngineError oneStatementOnly() {
  return EngineError(err::Failed, QStringLiteral("Only one statement can be run at a time."));
}

EngineError mismatch(const QString& text, const char* kind, const QString& column) {
  return EngineError(err::TypeMismatch,
                     QStringLiteral("The text \"%1\" cannot be stored in the %2 column %3.")
                         .arg(text, QLatin1String(kind), column));
}

EngineError serialsRepeatedBy(const QString& rule, const QStringList& repeated) {
  return EngineError(err::TypeMismatch,
                     QStringLiteral("Folded by the %1 rule, these serial numbers are held by more "
                                    "than one item: %2. Nothing was changed.")
                         .arg(rule, repeated.join(QLatin1String(", "))));
}

}  // namespace data::engine
