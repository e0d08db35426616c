#include "browse/reorder.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "browse/browser.h"
#include "data/convert.h"
#include "data/store/items.h"
#include "frame/screennames.h"

namespace browse {

using frame::translate;

namespace {

frame::FrameSettings frameSettings() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kReorder;
  settings.layout = frame::Layout::List;
  settings.standing = data::till::Standing::Reads;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("Reorder", "Reorder Details"));
  settings.titleTwips = QRect(4845, 2040, 2880, 450);
  settings.previewKeys = true;
  return settings;
}

}  // namespace

Reorder::Reorder(QWidget* parent) : frame::Screen(frameSettings(), parent) {
  combo1_ = addComboBox(QStringLiteral("Combo1"), QRect(5640, 3120, 2175, 315));
  addCaption(translate("Reorder", "Group 's Name"), 3600, 3120, combo1_);
  txtqty_ = addTextBox(QStringLiteral("Txtqty"), QRect(5640, 3480, 2172, 372));
  addCaption(translate("Reorder", "Quantity Less Than"), 3600, 3600, txtqty_);
  cmdshowall_ = addButton(QStringLiteral("cmdshowall"), translate("Reorder", "Show"),
                          QRect(6120, 4080, 1212, 372));
  grid_ = placeGrid(this, 1080, findChild<QLabel*>(QStringLiteral("Label2"))->text());

  connect(cmdshowall_, &QPushButton::clicked, this, [this] { run([this] { showReport(); }); });
  setTabOrder({cmdshowall_, escapeButton(), grid_, txtqty_, combo1_});
}

Reorder::~Reorder() {
  grid_->unbind();
}

void Reorder::load() {
  // No activation focus on this screen: it starts on "Show", so Enter runs the report at once.
  cmdshowall_->setFocus(Qt::OtherFocusReason);
  openConnection();
  // One entry per item, in the table's order; a row without a group has nothing to list.
  combo1_->addItems(data::items::groupOfEveryItem(connection()));
  combo1_->setCurrentIndex(-1);
  combo1_->setEditText(QString());
  grid_->hide();
}

void Reorder::showReport() {
  const double threshold = data::checkedNumberFromText(txtqty_->text());
  const QString group = combo1_->currentText();
  if (group.isEmpty())
    data::items::openShort(reorder_, connection(), threshold);
  else
    data::items::openShortInGroup(reorder_, connection(), group, threshold);
  setQueryVisible(false);
  grid_->bind(reorder_);
  grid_->raise();
  grid_->show();
  grid_->setFocus(Qt::OtherFocusReason);
  setStatus(translate("Reorder", "Press Baskspace to return back"));
}

bool Reorder::previewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace && !grid_->isHidden()) run([this] { backToQuery(); });
  return false;  // with the grid hidden, Backspace is the focused box's own
}

void Reorder::backToQuery() {
  grid_->hide();
  setStatus(QString());
  setQueryVisible(true);
  cmdshowall_->setFocus(Qt::OtherFocusReason);  // one click, or Enter, runs the same report again
  grid_->unbind();
  reorder_.close();
}

void Reorder::setQueryVisible(bool visible) {
  combo1_->setVisible(visible);
  txtqty_->setVisible(visible);
  cmdshowall_->setVisible(visible);
}

}  // namespace browse
