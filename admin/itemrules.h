#pragma once
// What an imported item may hold: what the item entry screen would let a user type.

#include <QString>

namespace admin {

// Why text cannot go into the itemmaster column (named as in the table): a control character
// other than a line break, or more characters than the item entry screen's box for that column
// takes. what names the column in the message ("the item's name"). Empty when it fits.
QString itemTextFault(const char* column, const char* what, const QString& text);

// Why number cannot go into the itemmaster column: a stock below zero. Empty when it fits.
QString itemNumberFault(const char* column, const char* what, double number);

}  // namespace admin
