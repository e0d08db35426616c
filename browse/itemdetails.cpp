#include "browse/itemdetails.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "data/store/items.h"
#include "frame/messagebox.h"

namespace browse {

using frame::translate;

namespace {

frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = QStringLiteral("Itemdetails");
  settings.layout = frame::Layout::List;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Itemdetails", "Item Master Details"));
  settings.titleTwips = QRect(4485, 2040, 3600, 450);
  settings.previewKeys = true;
  return settings;
}

BrowserSettings browserSettings() {
  BrowserSettings settings;
  settings.openRows = data::items::openList;
  settings.statusLiteral = translate("Itemdetails", "Item  is ");
  settings.statusColumn = QStringLiteral("itemname");
  settings.gridLeft = 840;
  settings.showAllTwips = QPoint(7800, 5760);
  return settings;
}

using Box = RecordBoxSettings;
const std::vector<RecordBoxSettings> kRecordBoxes = {
    {"txtSerialNo",
     "serial_no",
     QT_TRANSLATE_NOOP("Itemdetails", "Serial Number"),
     {3480, 3240},
     {1440, 3360},
     0,
     Box::ReadOnly},
    {"txtitemname",
     "itemname",
     QT_TRANSLATE_NOOP("Itemdetails", "Item's Name"),
     {7920, 3240},
     {5880, 3360},
     40},
    {"txtGroupname",
     "groupname",
     QT_TRANSLATE_NOOP("Itemdetails", "Group 's Name"),
     {7920, 3720},
     {5880, 3840},
     40},
    {"txtCodeNo",
     "codeno",
     QT_TRANSLATE_NOOP("Itemdetails", "Code No."),
     {3480, 3720},
     {1440, 3840}},
    {"txtSize",
     "itemSize",
     QT_TRANSLATE_NOOP("Itemdetails", "Size"),
     {3480, 4200},
     {1440, 4200},
     30},
    {"txtwhitestd",
     "whitestd",
     QT_TRANSLATE_NOOP("Itemdetails", "White Std."),
     {7920, 4200},
     {5880, 4200},
     3},
    {"txtredstd",
     "Redstd",
     QT_TRANSLATE_NOOP("Itemdetails", "R. Colour Std."),
     {3480, 4680},
     {1440, 4680},
     3},
    {"txtspstd",
     "spstd",
     QT_TRANSLATE_NOOP("Itemdetails", "S.P. Colour Std."),
     {7920, 4680},
     {5880, 4680},
     3},
    {"txtdeluxstd",
     "Deluxstd",
     QT_TRANSLATE_NOOP("Itemdetails", "Delux Colour Std."),
     {3480, 5160},
     {1440, 5160},
     3},
    {"Txtqty", "qty", QT_TRANSLATE_NOOP("Itemdetails", "Quantity"), {7920, 5160}, {5880, 5280}},
};

}  // namespace

Itemdetails::Itemdetails(QWidget* parent) : Browser(frameSettings(), browserSettings(), parent) {
  addRecordBoxes(kRecordBoxes);
  auto* cmdupdate = addButton(QStringLiteral("cmdupdate"), translate("Itemdetails", "Update"),
                              QRect(5760, 5760, 1092, 372));
  auto* cmddelete = addButton(QStringLiteral("cmddelete"), translate("Itemdetails", "Delete"),
                              QRect(6840, 5760, 972, 372));
  connect(cmdupdate, &QPushButton::clicked, this, [this] { run([this] { updateItem(); }); });
  connect(cmddelete, &QPushButton::clicked, this, [this] { run([this] { deleteItem(); }); });

  setBrowserTabOrder(
      {QStringLiteral("txtSerialNo"), QStringLiteral("txtitemname"), QStringLiteral("txtCodeNo"),
       QStringLiteral("txtGroupname"), QStringLiteral("txtSize"), QStringLiteral("txtwhitestd"),
       QStringLiteral("txtredstd"), QStringLiteral("txtspstd"), QStringLiteral("txtdeluxstd"),
       QStringLiteral("Txtqty"), QStringLiteral("cmdupdate"), QStringLiteral("cmddelete")});
  setActivationFocus(recordBox(QStringLiteral("txtitemname")));
}

QString Itemdetails::text(const char* box) const {
  return static_cast<QLineEdit*>(recordBox(QString::fromLatin1(box)))->text();
}

void Itemdetails::updateItem() {
  // The colour standards and the quantity are read by the number-from-text rule.
  data::items::ItemChange change;
  change.serialNo = text("txtSerialNo");
  change.itemName = text("txtitemname");
  change.groupName = text("txtGroupname");
  change.size = text("txtSize");
  const struct {
    const char* column;
    const char* box;
    double* value;
  } numbers[] = {
      {"whitestd", "txtwhitestd", &change.whiteStd},
      {"redstd", "txtredstd", &change.redStd},
      {"spstd", "txtspstd", &change.spStd},
      {"Deluxstd", "txtdeluxstd", &change.deluxStd},
      {"qty", "Txtqty", &change.qty},
  };
  for (const auto& number : numbers) *number.value = data::checkedNumberFromText(text(number.box));

  // The box tells the user the change about to be made; it goes on when the box is closed.
  QString shown = translate("Itemdetails", "Update itemmaster: itemname = %1, groupname = %2")
                      .arg(change.itemName, change.groupName);
  for (const auto& number : numbers)
    shown += QStringLiteral(", %1 = %2")
                 .arg(QLatin1String(number.column), data::plainDecimal(*number.value));
  shown += translate("Itemdetails", "; serial_no = %1").arg(change.serialNo);
  frame::MessageBox::show(this, shown);

  data::items::update(connection(), change);
  reopen();
  setStatus(translate("Itemdetails", "The record has updated. Press escape to exit"));
}

void Itemdetails::deleteItem() {
  data::items::remove(connection(), text("txtSerialNo"));
  reopen();
  setStatus(translate("Itemdetails", "The record has deleted. Press escape to exit"));
}

void Itemdetails::reopen() {
  connection().close();
  openData();
  // The grid's rows ended with the old connection; it shows the table as it is now.
  if (grid()->isBound()) grid()->bind(records());
}

}  // namespace browse
