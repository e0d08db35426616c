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

// Items of their own for tills that sell beside the others, one for each till of a test.
inline constexpr ShopItem kOtherItems[] = {
    {"11", "Hardware", "Nails", "1 kg"},  {"12", "Hardware", "Screws", "1 kg"},
    {"13", "Hardware", "Hinges", "2 pc"}, {"14", "Hardware", "Bolts", "1 kg"},
    {"15", "Garden", "Hose", "10 m"},     {"16", "Garden", "Spade", "1 pc"},
    {"17", "Garden", "Rake", "1 pc"},     {"18", "Garden", "Shears", "1 pc"},
};

// The shop's item of a serial number, of either list; null when there is none.
inline const ShopItem* shopItem(const QString& serial) {
  for (const ShopItem& item : kItems)
    if (serial == QLatin1String(item.serial)) return &item;
  for (const ShopItem& item : kOtherItems)
    if (serial == QLatin1String(item.serial)) return &item;
  return nullptr;
}

// A new item of the item entry screen: its name is the save's tag.
enum class SaveKind { Sale, Bill, Purchase, Item };

// Save number id: which screen makes it, on which item, how many pieces, and its tag.
struct PlannedSave {
  SaveKind kind;
  const ShopItem* item;
  int qty;
  QString tag;  // "S17", "B18", "P19", "I20"
};

// The items a till works on in turn: the shop's three unless told others.
inline PlannedSave plannedSave(qint64 id, const QList<SaveKind>& kinds,
                               const QList<const ShopItem*>& items = {}) {
  const SaveKind kind = kinds[int(id % kinds.size())];
  const char letter = kind == SaveKind::Sale       ? 'S'
                      : kind == SaveKind::Bill     ? 'B'
                      : kind == SaveKind::Purchase ? 'P'
                                                   : 'I';
  const qint64 turn = id / kinds.size();
  const ShopItem* item =
      items.isEmpty() ? &kItems[turn % kItemCount] : items[int(turn % items.size())];
  return {kind, item, int(1 + id % 5), QLatin1Char(letter) + QString::number(id)};
}

inline QList<SaveKind> kindsFromText(const QString& text) {
  QList<SaveKind> kinds;
  for (const QString& word : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (word == QLatin1String("sale")) kinds << SaveKind::Sale;
    if (word == QLatin1String("bill")) kinds << SaveKind::Bill;
    if (word == QLatin1String("purchase")) kinds << SaveKind::Purchase;
    if (word == QLatin1String("item")) kinds << SaveKind::Item;
  }
  return kinds;
}

// "1,2,11": the items of those serial numbers; empty when one is unknown.
inline QList<const ShopItem*> itemsFromText(const QString& text) {
  QList<const ShopItem*> items;
  for (const QString& serial : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const ShopItem* item = shopItem(serial);
    if (!item) return {};
    items << item;
  }
  return items;
}

}  // namespace reliability
