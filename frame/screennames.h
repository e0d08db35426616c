#pragma once
// The names the screens are known by, written once: each is a screen's object name, the name it
// is registered under (frame::registerScreen) and the name a menu entry opens it by, so that a
// misspelt name does not build. The translation contexts of the screens' texts are these names
// too, written out where each text stands.

#include <QString>

namespace frame::screen {

inline const QString kMainScreen = QStringLiteral("MainScreen");
inline const QString kViewAllDetails = QStringLiteral("ViewAllDetails");
inline const QString kItementry = QStringLiteral("Itementry");
inline const QString kPurchaseentry = QStringLiteral("Purchaseentry");
inline const QString kSaleentry = QStringLiteral("Saleentry");
inline const QString kBillentry = QStringLiteral("Billentry");
inline const QString kDailyExpense = QStringLiteral("DailyExpense");
inline const QString kItemdetails = QStringLiteral("Itemdetails");
inline const QString kSaledetails = QStringLiteral("Saledetails");
inline const QString kPurchasedetails = QStringLiteral("purchasedetails");
inline const QString kExpensedetails = QStringLiteral("Expensedetails");
inline const QString kReorder = QStringLiteral("Reorder");

}  // namespace frame::screen
