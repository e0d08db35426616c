#pragma once
// Serial numbers of the item master: whole numbers from 1 upwards, stored as their plain decimal
// text in serial_no, the key by which the item browser changes and deletes an item. Every save
// that gives one out takes it here inside its transaction, after the write lock, so that no two
// items are ever given the same number, whatever other programs add meanwhile.

#include <QString>

namespace data {

class Connection;

// The serial number a new item is given: the wanted one (the number a screen proposed) when it is
// a whole number from 1 up that no item holds, else the next free one: one more than the highest
// held, "1" for an empty item master. Each row's number is its serial_no read by the
// number-from-text rule; rows without a number are passed over. Throws EngineError.
QString serialToGive(Connection& connection, const QString& wanted = QString());

}  // namespace data
