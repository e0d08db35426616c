#include "entry/itementry.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/serials.h"
#include "entry/messages.h"

namespace entry {

namespace {

frame::FrameSettings itemFrame() {
  frame::FrameSettings settings;
  settings.name = "Itementry";
  settings.layout = frame::Layout::Entry;
  settings.title = "ITEM MASTER";
  settings.titleTwips = QRect(4695, 1440, 2730, 450);
  settings.titleBoxTwips = QRect(4200, 1440, 3735, 495);
  return settings;
}

}  // namespace

Itementry::Itementry(QWidget* parent) : Screen(itemFrame(), parent) {
  txtSerialNo_ = addTextBox("txtSerialNo", QRect(3600, 3360, 2172, 372), 0, true);
  addCaption("Serial Number", 1560, 3480, txtSerialNo_);
  txtitemname_ = addTextBox("txtitemname", QRect(8040, 3360, 2172, 372), 40);
  addCaption("Item's Name", 6000, 3480, txtitemname_);
  txtCodeNo_ = addTextBox("txtCodeNo", QRect(3600, 3840, 2172, 372));
  addCaption("Code No.", 1560, 3960, txtCodeNo_);
  txtGroupname_ = addTextBox("txtGroupname", QRect(8040, 3840, 2172, 372), 40);
  addCaption("Group 's Name", 6000, 3960, txtGroupname_);
  txtSize_ = addTextBox("txtSize", QRect(3600, 4320, 2172, 372), 30);
  addCaption("Size", 1560, 4320, txtSize_);
  txtwhitestd_ = addTextBox("txtwhitestd", QRect(8040, 4320, 2172, 372), 3);
  addCaption("White Std.", 6000, 4320, txtwhitestd_);
  txtredstd_ = addTextBox("txtredstd", QRect(3600, 4800, 2172, 372), 3);
  addCaption("R. Colour Std.", 1560, 4800, txtredstd_);
  txtspstd_ = addTextBox("txtspstd", QRect(8040, 4800, 2172, 372), 3);
  addCaption("S.P. Colour Std.", 6000, 4800, txtspstd_);
  txtdeluxstd_ = addTextBox("txtdeluxstd", QRect(3600, 5280, 2172, 372), 3);
  addCaption("Delux Colour Std.", 1560, 5280, txtdeluxstd_);
  txtqty_ = addTextBox("txtqty", QRect(8040, 5280, 2172, 372));
  addCaption("Quantity", 6000, 5400, txtqty_);
  cmdSubmitEnquiry_ = addButton("cmdSubmitEnquiry", "SAVE", QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton("cmdRefresh", "Refresh", QRect(8520, 6720, 2052, 372));

  setTabOrder({txtSerialNo_, txtitemname_, txtCodeNo_, txtGroupname_, txtSize_, txtwhitestd_,
               txtredstd_, txtspstd_, txtdeluxstd_, txtqty_, cmdSubmitEnquiry_, cmdRefresh_,
               escapeButton()});

  setHint(txtitemname_, "Please Enter the Item Name");
  setHint(txtCodeNo_, "Please Enter the Item Code No");
  setHint(txtGroupname_, "Please Enter the Item Group");
  setHint(txtSize_, "Please Enter the Item Size for exp. 18''X12''");
  setHint(txtwhitestd_, "Please Enter the Item's White Colour Standred ");
  setHint(txtredstd_, "Please Enter the Item's Red Colour Standred ");
  setHint(txtspstd_, "Please Enter the Item's S.P. Colour Standred ");
  setHint(txtdeluxstd_, "Please Enter the Item's Delux Colour Standred ");
  setHint(txtqty_, QString::fromUtf8(msg::kQuantityHint));
  setActivationFocus(txtitemname_);

  connect(cmdSubmitEnquiry_, &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { run([this] { reset(); }); });
}

void Itementry::load() {
  openConnection();
  items_.open("select * from itemmaster order by serial_no", connection());
  txtSerialNo_->setText(proposal());
}

void Itementry::closing() {
  items_.close();
}

QString Itementry::proposal() {
  return data::serialToGive(connection());
}

void Itementry::save() {
  const std::pair<QLineEdit*, const char*> required[] = {
      {txtitemname_, msg::kName},      {txtGroupname_, msg::kAddress},
      {txtSize_, msg::kQualification}, {txtCodeNo_, msg::kCourseId},
      {txtwhitestd_, msg::kAge},       {txtredstd_, msg::kCourseDescription},
      {txtspstd_, msg::kCounceller},   {txtdeluxstd_, msg::kFees},
      {txtqty_, msg::kQuantity},
  };
  for (const auto& [box, message] : required) {
    if (box->text().isEmpty()) {
      setStatus(QString::fromUtf8(message));
      return;
    }
  }

  // The serial number is taken inside the save, so that another program's item that took the
  // proposal meanwhile is seen; the user then saves again with the next free number.
  data::Transaction transaction(connection());
  const QString proposed = txtSerialNo_->text();
  if (const QString free = data::serialToGive(connection(), proposed); free != proposed) {
    txtSerialNo_->setText(free);
    setStatus(msg::serialTaken(proposed, free));
    return;
  }

  // Every text goes to the engine as typed; it converts the number columns and refuses a text
  // that is no number, and the typed texts then stay in the boxes.
  try {
    items_.addNew();
    items_.setField("serial_no", txtSerialNo_->text());
    items_.setField("itemname", txtitemname_->text());
    items_.setField("groupname", txtGroupname_->text());
    items_.setField("codeno", txtCodeNo_->text());
    items_.setField("itemSize", txtSize_->text());
    items_.setField("whitestd", txtwhitestd_->text());
    items_.setField("Redstd", txtredstd_->text());
    items_.setField("spstd", txtspstd_->text());
    items_.setField("Deluxstd", txtdeluxstd_->text());
    items_.setField("qty", txtqty_->text());
    items_.update();
    transaction.commit();
  } catch (const data::EngineError&) {
    if (items_.isOpen() && items_.editPending()) items_.cancelUpdate();
    throw;
  }

  emptyBoxes();
  txtSerialNo_->setText(proposal());
  reset();
  txtSerialNo_->setFocus();
  setStatus(QString::fromUtf8(msg::kSubmitted));
}

void Itementry::reset() {
  emptyBoxes();
  txtSerialNo_->setText(proposal());
  txtitemname_->setFocus();
}

void Itementry::emptyBoxes() {
  for (QLineEdit* box : {txtSerialNo_, txtitemname_, txtGroupname_, txtCodeNo_, txtSize_,
                         txtwhitestd_, txtredstd_, txtspstd_, txtdeluxstd_, txtqty_})
    box->clear();
}

}  // namespace entry
