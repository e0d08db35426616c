#pragma once
// A shop's database of a given size in a temporary program folder: made by the set-up tool's
// own code, then filled in one transaction through prepared inserts. The sales are written day
// by day over five years, as a shop writes them; the items spread over their groups.

#include <QString>
#include <QTemporaryDir>

namespace bench {

struct ShopSize {
  qint64 sales = 0;
  int items = 100000;
  int groups = 200;
};

// The item every save sells: it is in the master with stock enough for any number of saves.
struct SoldItem {
  QString group;
  QString name;
  QString size;
};
SoldItem soldItem(const ShopSize& size);
// The shop's item of that index (0 to items - 1): the sold item is the one at items / 2.
SoldItem shopItem(const ShopSize& size, int index);

class ShopFolder {
 public:
  // Makes and fills the folder inside parent (a temporary folder of the system when empty).
  // Throws data::EngineError when the database cannot be made or filled.
  ShopFolder(const ShopSize& size, const QString& parent);
  ShopFolder(const ShopFolder&) = delete;
  ShopFolder& operator=(const ShopFolder&) = delete;

  QString path() const { return dir_.path(); }
  QString databasePath() const;
  const ShopSize& size() const { return size_; }
  double fillSeconds() const { return fillSeconds_; }

  // Makes this folder the program's folder: the screens open its database.
  void use() const;

 private:
  ShopSize size_;
  QTemporaryDir dir_;
  double fillSeconds_ = 0;
};

}  // namespace bench
