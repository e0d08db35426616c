#pragma once
// The sale save, shared by the sale screen and the bill screen: look the item up in the master,
// lower its stock or refuse the sale, and write the sale row, all as one save.
//
//   entry::SaleLine line = ...;           // the nine texts as they stand on the screen
//   run([&] {
//     if (entry::saveSale(this, connection(), line) == entry::SaleResult::Saved) resetFields();
//   });
//
// The bill screen writes its Bill row inside the same save:
//   entry::SaleSaveOptions options;
//   options.announceStockUpdate = false;
//   options.alsoWrite = [&](data::Connection& c) { entry::addLineRow(c, "select  *  from Bill ",
//   line); };

#include <QString>
#include <functional>

#include "data/database.h"
#include "entry/pickers.h"

class QWidget;

namespace entry {

// One sale line: the nine values as the screen's boxes hold them.
struct SaleLine {
  QString date;      // txtdate: today's date in the short date form
  QString customer;  // txtcname
  QString address;   // txtcaddress, CR LF line breaks, may be empty
  ItemKey item;      // cmbgroup, cmbitemname, cmbsize
  QString price;     // txtprice
  QString qty;       // txtqty
  QString total;     // txttamount
};

enum class SaleResult {
  Saved,    // the sale row is written (the stock lowered, or the item not in the master)
  Refused,  // not enough stock: nothing written
};

struct SaleSaveOptions {
  // Show "item qty updated" after the stock is lowered (the bill screen does not).
  bool announceStockUpdate = true;
  // More writes that belong to the same save, run after the sale row is written.
  std::function<void(data::Connection&)> alsoWrite;
};

// The whole save, as one transaction on the connection:
// 1. the item looked up by group, size (compared as text) and name;
// 2. not in the master: the box "THAT ITEM IS NOT AVIALABLE", no stock changed, the sale goes on;
// 3. else the first matching row's stock lowered by the quantity; when that leaves zero or less,
//    the box "Sorry Not Enough Stock ", the change dropped, nothing written: Refused;
// 4. else the stock stored and, if asked, the box "item qty updated";
// 5. the sale row added, then options.alsoWrite.
// Message boxes show on boxParent. Throws data::EngineError on any failure, with nothing written;
// a number too large for a double is refused before anything is looked up.
SaleResult saveSale(QWidget* boxParent, data::Connection& connection, const SaleLine& line,
                    const SaleSaveOptions& options = {});

// Adds one row with the nine columns of a sale line through a cursor on selectAll
// ("select * from sale ", "select  *  from Bill "): texts as they stand, the size, price,
// quantity and total by the number-from-text rule. Throws data::EngineError.
void addLineRow(data::Connection& connection, const QString& selectAll, const SaleLine& line);

}  // namespace entry
