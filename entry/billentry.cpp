#include "entry/billentry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "entry/messages.h"
#include "report/bill.h"

namespace entry {

namespace {

// The bill's lines, written beside each sale row and printed by the bill report.
constexpr char kEmptyBill[] = "Delete From Bill";
constexpr char kBillRows[] = "select  *  from Bill ";

frame::FrameSpec billFrame() {
  frame::FrameSpec spec;
  spec.name = "Billentry";
  spec.layout = frame::Layout::Entry;
  spec.title = "BILL MASTER";
  spec.titleTwips = QRect(4725, 1440, 2670, 450);
  return spec;
}

}  // namespace

Billentry::Billentry(QWidget* parent) : Screen(billFrame(), parent), pickers_(*this) {
  txtdate_ = addTextBox("txtdate", QRect(3600, 3360, 2172, 372), 0, true);
  addCaption("Date", 1560, 3480, txtdate_);
  txtcname_ = addTextBox("txtcname", QRect(8040, 3360, 2172, 372), 40);
  addCaption("Customer Name", 6000, 3480, txtcname_);
  txtcaddress_ = addMemoBox("txtcaddress", QRect(3600, 3960, 6615, 975), 40);
  addCaption("Customer Address", 1560, 4080, txtcaddress_);
  QComboBox* cmbgroup = addComboBox("cmbgroup", QRect(3600, 5160, 2175, 315));
  addCaption("Item Group", 1560, 5160, cmbgroup);
  QComboBox* cmbitemname = addComboBox("cmbitemname", QRect(8040, 5160, 2175, 315));
  addCaption("Item 's Name", 6000, 5160, cmbitemname);
  QComboBox* cmbsize = addComboBox("cmbsize", QRect(3600, 5640, 2175, 315));
  addCaption("Size", 1560, 5640, cmbsize);
  txtprice_ = addTextBox("txtprice", QRect(8040, 5640, 2172, 372), 6);
  addCaption("Price", 6000, 5520, txtprice_);
  txtqty_ = addTextBox("txtqty", QRect(3600, 6120, 2172, 372), 6);
  addCaption("Quantity", 1560, 6120, txtqty_);
  txttamount_ = addTextBox("txttamount", QRect(8040, 6120, 2172, 372));
  addCaption("Total Amount", 6000, 6000, txttamount_);
  cmdSubmitEnquiry_ = addButton("cmdSubmitEnquiry", "SAVE", QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton("cmdRefresh", "Refresh", QRect(8520, 6720, 2052, 372));
  command2_ = addButton("Command2", "Print Bill", QRect(8640, 8160, 2052, 372));

  setTabOrder({txtdate_, txtcname_, txtcaddress_, cmbgroup, cmbitemname, cmbsize, txtprice_,
               txtqty_, txttamount_, cmdSubmitEnquiry_, cmdRefresh_, command2_, escapeButton()});
  setActivationFocus(txtcname_);

  pickers_.attach(cmbgroup, cmbitemname, cmbsize);
  boxes_ = {&pickers_, txtcname_, txtprice_, txtqty_, txttamount_};
  attachTotal(*this, boxes_);

  connect(cmdSubmitEnquiry_, &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
  connect(command2_, &QPushButton::clicked, this, [this] { run([this] { printBill(); }); });
}

void Billentry::load() {
  openConnection();
  pickers_.fillGroups();
  // Every opening starts a new bill; a bill left from the last time is dropped here, printed
  // or not.
  connection().execute(kEmptyBill);
  txtdate_->setText(data::todayText());
}

SaleLine Billentry::line() const {
  return {txtdate_->text(),  txtcname_->text(), txtcaddress_->text(), pickers_.key(),
          txtprice_->text(), txtqty_->text(),   txttamount_->text()};
}

void Billentry::save() {
  if (const QString missing = firstMissing(boxes_); !missing.isEmpty()) {
    setStatus(missing);
    return;
  }
  const SaleLine billLine = line();
  SaleSaveOptions options;
  options.announceStockUpdate = false;
  options.alsoWrite = [&billLine](data::Connection& c) { addLineRow(c, kBillRows, billLine); };
  // A refused line leaves every box and the status line as they are.
  if (saveSale(this, connection(), billLine, options) == SaleResult::Refused) return;

  // The next line is for the same customer: name and address stay.
  txtdate_->setText(data::todayText());
  pickers_.clearTexts();
  for (QLineEdit* box : {txtprice_, txtqty_, txttamount_}) box->clear();
  txtcname_->setFocus();
  setStatus(QString::fromUtf8(msg::kSubmitted));
}

// A new customer: the screen is cleared, but the bill keeps its lines.
void Billentry::refresh() {
  txtdate_->setText(data::todayText());
  txtcname_->clear();
  txtcaddress_->clear();
  pickers_.clearTexts();
  for (QLineEdit* box : {txtprice_, txtqty_, txttamount_}) box->clear();
  txtcname_->setFocus();
}

void Billentry::printBill() {
  report::showBill(this);
}

}  // namespace entry
