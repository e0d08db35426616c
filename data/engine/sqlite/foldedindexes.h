#pragma once
// The item master's indexes in the shop's file, and the folding of its texts they are built
// with: the shop's rule of case folding lives there, in the collation each index names, so that
// no index is ever read by another folding than the one it was built with.

#include <sqlite3.h>

#include <QString>
#include <QStringList>

#include "data/casefold.h"

namespace data::sqlite {

struct FileFolding {
  CaseRule rule = CaseRule::General;
  // The set-up tool's indexes of the item master that fold by no rule of this program yet (a
  // shop made before folds its letters in ASCII only), and those it lacks (but for the index of
  // unique serial numbers, which a shop made before may lack).
  QStringList unfolded;
  QStringList missing;
};

// What the file's item indexes fold by: Turkish where any of them does, else general.
FileFolding foldingOf(sqlite3* db, const QString& path);

// The serial numbers more than one item holds, folded by the rule, in the order they first
// appear: "7 (2 items)", at most 20 and then "and N more.".
QStringList repeatedSerials(sqlite3* db, const QString& path, CaseRule rule);

// Builds the set-up tool's indexes of the item master anew, folding by the rule: those the file
// has, or only the ones named. Inside the caller's save. An index of unique serial numbers that
// the rule finds held twice is refused (EngineError TypeMismatch naming them) unless
// allowRepeats, which builds it without uniqueness (the set-up tool's check lists them).
void foldIndexes(sqlite3* db, const QString& path, CaseRule rule,
                 const QStringList& only = QStringList(), bool allowRepeats = false);

}  // namespace data::sqlite
