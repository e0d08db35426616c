#include "browse/itemdetails.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "data/store/items.h"
#include "frame/messagebox.h"
#include "frame/screennames.h"

namespace browse {

using frame::translate;

namespace {

frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kItemdetails;
  settings.layout = frame::Layout::List;
  settings.standing = data::till::Standing::Reads;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Itemdetails", "Item Master Details"));
  settings.titleTwips = QRect(4485, 2040, 3600, 450);
  settings.headingTwips = QRect(3525, 1200, 5370, 450);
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

namespace {

// The boxes of the columns Update writes, in the order of data::items::kItemColumns, with the
// names the update statement gives the columns.
struct ItemBox {
  const char* box;
  bool number;  // read by the number-from-text rule
  const char* statementName;
};
const ItemBox kItemBoxes[] = {
    {"txtitemname", false, "itemname"}, {"txtGroupname", false, "groupname"},
    {"txtSize", false, "itemSize"},     {"txtwhitestd", true, "whitestd"},
    {"txtredstd", true, "redstd"},      {"txtspstd", true, "spstd"},
    {"txtdeluxstd", true, "Deluxstd"},  {"Txtqty", true, "qty"}};
static_assert(std::size(kItemBoxes) == std::size(data::items::kItemColumns));

const data::Value& valueOf(const data::items::ItemValues& values, size_t column) {
  return values.*data::items::kItemColumns[column].value;
}

// "itemname = A, groupname = Paint, ..." from the first of the columns.
QString columnsText(const data::items::ItemValues& values, size_t first) {
  QStringList parts;
  for (size_t c = first; c < std::size(kItemBoxes); ++c)
    parts << QStringLiteral("%1 = %2").arg(QLatin1String(kItemBoxes[c].statementName),
                                           boxText(valueOf(values, c)));
  return parts.join(QLatin1String(", "));
}

}  // namespace

void Itemdetails::updateItem() {
  // What the boxes hold, the colour standards and the quantity read by the number-from-text
  // rule; and what they showed of the item.
  const QString serialNo = text("txtSerialNo");
  data::items::ItemValues values, asShown;
  for (size_t c = 0; c < std::size(kItemBoxes); ++c) {
    const ItemBox& box = kItemBoxes[c];
    const QString typed = text(box.box);
    const data::Value shown = shownValue(QLatin1String(box.box));
    asShown.*data::items::kItemColumns[c].value = shown;
    data::Value& value = values.*data::items::kItemColumns[c].value;
    // A box left empty where it showed a column without a value leaves it without one.
    if (typed.isEmpty() && shown.isNull())
      value = data::Value();
    else if (box.number)
      value = data::checkedNumberFromText(typed);
    else
      value = typed;
  }

  // The box tells the user the change about to be made; it goes on when the box is closed.
  QString shown = translate("Itemdetails", "Update itemmaster: itemname = %1, groupname = %2")
                      .arg(boxText(values.itemName), boxText(values.groupName));
  shown += QStringLiteral(", ") + columnsText(values, 3);
  shown += translate("Itemdetails", "; serial_no = %1").arg(serialNo);
  frame::MessageBox::show(this, shown);

  if (const auto now = data::items::update(connection(), serialNo, values, asShown)) {
    // Saved by another till (or screen) since it was shown here: writing the boxes would undo
    // that. The boxes the user did not change show the item as it is now, so that Update again
    // saves the user's own changes over it.
    for (size_t c = 0; c < std::size(kItemBoxes); ++c) {
      const QString box = QLatin1String(kItemBoxes[c].box);
      if (text(kItemBoxes[c].box) == boxText(valueOf(asShown, c)))
        static_cast<QLineEdit*>(recordBox(box))->setText(boxText(valueOf(*now, c)));
      setShownValue(box, valueOf(*now, c));
    }
    frame::MessageBox::show(
        this, translate("Itemdetails",
                        "Item %1 was changed by another till or screen after it was shown here, "
                        "so nothing was saved. It now reads: %2. The boxes you did not change show "
                        "it now; press Update again to save your changes over it.")
                  .arg(serialNo, columnsText(*now, 0)));
    return;
  }
  // The boxes keep what they show; it is what the item now holds.
  for (size_t c = 0; c < std::size(kItemBoxes); ++c)
    setShownValue(QLatin1String(kItemBoxes[c].box), valueOf(values, c));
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
