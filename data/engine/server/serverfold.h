#pragma once
// The shop's folding of its texts on a server (data/casefold.h): a function of the shop's own,
// tarvello_fold(text), the server's lowercase mapping in the rule's language (ICU's, as the
// file's) followed by the folds of lower case, and the item master's indexes built on what it
// gives. The rule lives in the function itself, so every till and every index of the shop folds
// by the same one.

#include <QString>
#include <QStringList>
#include <optional>

#include "data/casefold.h"
#include "data/schema.h"

namespace data::server {

class Link;

// A text column or value folded, for a condition or an order, compared character by character:
// "tarvello_fold(x) collate ucs_basic".
QString folded(const QString& expression);

// The statement that makes (or makes anew) the function for the rule.
QString foldFunctionSql(CaseRule rule);

// The statement that makes one of the set-up tool's indexes on the server's table: its text
// columns folded, and (but for a unique one) the rows' key last.
QString foldedIndexSql(const TableDef& table, const IndexDef& index, const QString& tableName);

// The groups of a text column, folded by the shop's function: one for each, spelled as its row
// added first spells it, a group without a value first, then in the order of the foldings'
// characters; found by one seek each.
QString groupsSql(const QString& table, const QString& column);

// The rule the shop's function folds by; nullopt where the shop has none (made before).
std::optional<CaseRule> caseRuleOf(Link& link);

// Inside a save: the shop's texts fold by the rule from now on, on every till: the function made
// anew and the item master's indexes built again. Serial numbers the rule finds held twice refuse
// it (EngineError TypeMismatch naming them), unless allowRepeats: then their index is built
// without uniqueness.
void foldTexts(Link& link, CaseRule rule, bool allowRepeats);

}  // namespace data::server
