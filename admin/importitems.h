#pragma once
// Loading the shop's existing stock into the item master from a spreadsheet.

#include <QString>

#include "data/upkeep/progress.h"

namespace admin {

using data::upkeep::Outcome;
using data::upkeep::Progress;

// Adds one item to itemmaster for each record of the CSV file after its heading row. The heading
// names the columns, matched to itemmaster's without regard to case: itemname, groupname and qty
// must be there; codeno, itemSize, whitestd, Redstd, spstd and Deluxstd may be. Serial numbers
// are given from one more than the highest in the table (each row's serial_no read by the
// number-from-text rule, as the item entry screen does), taken inside the import's save; an item
// the program saves meanwhile never shares one (the unique index refuses the second, and the
// import then begins again with the numbers after it). Texts are stored as they stand; qty
// must be a number and a colour standard a number or empty (no value); numbers are written with
// "." as the decimal point. Records whose fields are all empty are passed over. A file saved in
// the shop's own setting is read too (data::csv::formatOf): fields separated by semicolons, whose
// numbers may have a decimal comma, and text in Windows-1252 when the file is not UTF-8.
//
// The whole file or nothing, in one transaction: a record without a name or a group, or with a
// number that is no number, is reported with its line, and nothing is imported. Those faults,
// and faults of the file itself, throw data::EngineError listing the lines. Returns how many
// items were added (0 when cancelled, with nothing added). The progress counts records.
struct ImportResult {
  Outcome outcome = Outcome::Done;
  qint64 added = 0;
  QString firstSerial, lastSerial;  // the serial numbers given, when any were
};
ImportResult importItems(const QString& folder, const QString& csvFile,
                         const Progress& progress = {});

}  // namespace admin
