#include "entry/purchaseentry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "entry/messages.h"
#include "entry/stock.h"
#include "frame/messagebox.h"

namespace entry {

namespace {

frame::FrameSettings purchaseFrame() {
  frame::FrameSettings settings;
  settings.name = "Purchaseentry";
  settings.layout = frame::Layout::Entry;
  settings.title = "PURCHASE MASTER";
  settings.titleTwips = QRect(4065, 1440, 3990, 450);
  return settings;
}

}  // namespace

Purchaseentry::Purchaseentry(QWidget* parent) : Screen(purchaseFrame(), parent), pickers_(*this) {
  txtdate_ = addTextBox("txtdate", QRect(3600, 3360, 2172, 372), 0, true);
  addCaption("Date", 1560, 3480, txtdate_);
  txtdname_ = addTextBox("txtdname", QRect(8040, 3360, 2172, 372), 40);
  addCaption("Delear's Name", 6000, 3480, txtdname_);
  QComboBox* cmbgroup = addComboBox("cmbgroup", QRect(3600, 3840, 2175, 315));
  addCaption("Item Group", 1560, 3840, cmbgroup);
  QComboBox* cmbitemname = addComboBox("cmbitemname", QRect(8040, 3840, 2175, 315));
  addCaption("Item 's Name", 6000, 3960, cmbitemname);
  QComboBox* cmbsize = addComboBox("cmbsize", QRect(3600, 4320, 2175, 315));
  addCaption("Size", 1560, 4320, cmbsize);
  txtprice_ = addTextBox("txtprice", QRect(8040, 4320, 2172, 372), 6);
  addCaption("Price", 6000, 4320, txtprice_);
  txtqty_ = addTextBox("txtqty", QRect(3600, 4800, 2172, 372), 6);
  addCaption("Quantity", 1560, 4800, txtqty_);
  txttamount_ = addTextBox("txttamount", QRect(8040, 4800, 2172, 372));
  addCaption("Total Amount", 6000, 4800, txttamount_);
  cmdSubmitEnquiry_ = addButton("cmdSubmitEnquiry", "SAVE", QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton("cmdRefresh", "Refresh", QRect(8520, 6720, 2052, 372));

  setTabOrder({txtdate_, txtdname_, cmbgroup, cmbitemname, cmbsize, txtprice_, txtqty_, txttamount_,
               cmdSubmitEnquiry_, cmdRefresh_, escapeButton()});
  setActivationFocus(txtdname_);

  pickers_.attach(cmbgroup, cmbitemname, cmbsize);
  boxes_ = {&pickers_, txtdname_, txtprice_, txtqty_, txttamount_};
  attachTotal(*this, boxes_);

  connect(cmdSubmitEnquiry_, &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { run([this] { reset(); }); });
}

void Purchaseentry::load() {
  openConnection();
  pickers_.fillGroups();
  txtdate_->setText(data::todayText());
}

void Purchaseentry::save() {
  if (const QString missing = firstMissing(boxes_); !missing.isEmpty()) {
    setStatus(missing);
    return;
  }
  const ItemKey item = pickers_.key();
  const double size = data::checkedNumberFromText(item.size);
  const double price = data::checkedNumberFromText(txtprice_->text());
  const double bought = data::checkedNumberFromText(txtqty_->text());
  const double total = data::checkedNumberFromText(txttamount_->text());

  // The purchase row and the stock it raises are stored together or not at all.
  bool found = false;
  {
    data::Transaction save(connection());
    data::Recordset purchase;
    purchase.open("select * from purchase ", connection());
    purchase.addNew();
    purchase.setField("pDate", txtdate_->text());
    purchase.setField("dealername", txtdname_->text());
    purchase.setField("itemgroup", item.group);
    purchase.setField("itemname", item.itemName);
    purchase.setField("itemSize", size);
    purchase.setField("price", price);
    purchase.setField("qty", bought);
    purchase.setField("totalamount", total);
    purchase.update();

    data::Recordset stock;
    openStockLookup(stock, connection(), item);
    found = !stock.eof();
    if (found) {
      stock.setField("qty", currentStock(stock) + bought);
      stock.update();
    }
    save.commit();
  }
  // The purchase is recorded either way; the box says whether a stock was raised.
  frame::MessageBox::show(this, QString::fromUtf8(found ? msg::kQtyUpdated : msg::kNotAvailable));

  reset();
  setStatus(QString::fromUtf8(msg::kSubmitted));
}

void Purchaseentry::reset() {
  txtdate_->setText(data::todayText());
  for (QLineEdit* box : {txtdname_, txtprice_, txtqty_, txttamount_}) box->clear();
  pickers_.clearTexts();
  txtdname_->setFocus();
}

}  // namespace entry
