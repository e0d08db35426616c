#pragma once
// The engine errors that the cursor core and every engine give in the same words.

#include <QString>
#include <QStringList>

#include "data/error.h"

namespace data::engine {

// "No current record" (3021): a move past an end, a column of no row, a row gone since.
EngineError noCurrentRecord();
// A result set used while it is not open.
EngineError resultNotOpen();
// A connection used while it is closed.
EngineError connectionClosed();
// A change of rows begun outside a Transaction.
EngineError notInSave();
// A change of a result that is read whole.
EngineError notUpdatable();
// A column that the result does not have, named or by its position.
EngineError noSuchColumn(const QString& column);
// A statement given another number of values than it takes.
EngineError wrongValueCount(int takes, int given);
// More than one statement in a text handed over as one.
EngineError oneStatementOnly();
// A rule of case folding the shop cannot take: it finds the serial numbers held twice.
EngineError serialsRepeatedBy(const QString& rule, const QStringList& repeated);
// A value a unique index holds already (3022), with the engine's own words on it.
EngineError valueTaken(const QString& detail);
// A text that its column cannot hold ("number", "date").
EngineError mismatch(const QString& text, const char* kind, const QString& column);

}  // namespace data::engine
