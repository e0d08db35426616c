#pragma once
// Texts the shop compares without regard to case (an item's group, name and size, its serial
// number) fold every letter of every alphabet the same way: by Unicode's case folding, so that
// "Straße", "STRASSE" and "STRAẞE" are one text, and so are "ΟΔΟΣ", "οδος" and "οδοσ", or "ЁЛКА"
// and "ёлка". A shop that writes Turkish or Azerbaijani folds the dotted and the dotless i by
// their rule: I with ı, İ with i. Any other shop folds I with i, and keeps İ and ı apart.
//
// The folding is Unicode's full lowercase mapping in the rule's language, followed by the case
// folding of what that leaves. Both engines fold by this one definition: the file through the
// collations registered on every connection, the server through a function of its own built
// from the same lowercase mapping and the table below.

#include <QString>
#include <utility>
#include <vector>

namespace data {

enum class CaseRule {
  General,  // I with i; İ and ı apart
  Turkic,   // Turkish and Azerbaijani: I with ı, İ with i
};

// The rule's name as the set-up tool writes and reads it: "general" or "turkish".
QString caseRuleName(CaseRule rule);

QString foldCase(const QString& text, CaseRule rule);

// Two texts in UTF-8 (as SQLite hands them over) compared as their foldings are, character by
// character in the order of their code points: negative, zero or positive.
int compareFolded(const char* a, int aBytes, const char* b, int bBytes, CaseRule rule);

// The characters that lower-case text may hold and that case folding changes, each with what it
// folds to: ß gives ss, ς gives σ, ﬁ gives fi. What the server adds to its own lowercase mapping.
const std::vector<std::pair<QString, QString>>& foldsOfLowerCase();

}  // namespace data
