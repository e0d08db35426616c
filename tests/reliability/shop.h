#pragma once
// The small shop the fault tests work on: three items with a large stock, and the saves a
// shopper makes on them. Each save carries a tag of its own (the customer's or the dealer's
// name), so a test can find it in the file afterwards.

#include <QString>
#include <QStringList>

namespace reliability {

struct ShopItem {
  const char* serial;
  const char* group;
  const char* name;
  const char* size;
};

inline constexpr ShopItem kItems[] = {
    {"1", "Paint", "Enamel", "1 L"},
    {"2", "Paint", "Primer", "4 L"},
    {"3", "Tools", "Brush", "2''X1''"},
};
inline constexpr int kItemCount = 3;
// Enough that no sale is ever refused for want of stock.
inline constexpr double kStartStock = 1000000;

enum class SaveKind { Sale, Bill, Purchase };

// Save number id: which screen makes it, on which item, how many pieces, and its tag.
struct PlannedSave {
  SaveKind kind;
  const ShopItem* item;
  int qty;
  QString tag;  // "S17", "B18", "P19"
};

inline PlannedSave plannedSave(qint64 id, const QList<SaveKind>& kinds) {
  const SaveKind kind = kinds[int(id % kinds.size())];
  const char letter = kind == SaveKind::Sale ? 'S' : kind == SaveKind::Bill ? 'B' : 'P';
  return {kind, &kItems[(id / kinds.size()) % kItemCount], int(1 + id % 5),
          QLatin1Char(letter) + QString::number(id)};
}

inline QList<SaveKind> kindsFromText(const QString& text) {
  QList<SaveKind> kinds;
  for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (word == QLatin1String("sale")) kinds << SaveKind::Sale;
    if (word == QLatin1String("bill")) kinds << SaveKind::Bill;
    if (word == QLatin1String("purchase")) kinds << SaveKind::Purchase;
  }
  return kinds;
}

}  // namespace reliability
