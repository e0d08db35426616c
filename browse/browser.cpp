#include "browse/browser.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "frame/language.h"
#include "frame/memobox.h"

namespace browse {

using frame::translate;

namespace {

constexpr int kBoxWidth = 2172;
constexpr int kBoxHeight = 372;
constexpr int kMemoHeight = 975;

constexpr char kNoCurrentRecord[] = QT_TRANSLATE_NOOP("Browser", "NO CURRENT RECORD");
constexpr char kReturnHint[] = QT_TRANSLATE_NOOP("Browser", "Press Baskspace to return back");

// Sets a record box's text. Where the box holds that text already and setting it again would
// change nothing the user can see or undo (no selection, no edits, the cursor at the end), the
// box is left alone: rows in date order share most of their values with the row before.
void setBoxText(QLineEdit* box, const QString& text) {
  const bool unchanged = box->text() == text && !box->isModified() && !box->hasSelectedText() &&
                         !box->isUndoAvailable() && !box->isRedoAvailable() &&
                         box->cursorPosition() == text.size();
  if (!unchanged) box->setText(text);
}

}  // namespace

QString boxText(const data::Value& value) {
  return data::textForm(value).value_or(QString());
}

Browser::Browser(const frame::FrameSettings& frame, const BrowserSettings& settings,
                 QWidget* parent)
    : frame::Screen(frame, parent), settings_(settings) {
  grid_ = placeGrid(this, settings_.gridLeft, findChild<QLabel*>(QStringLiteral("Label2"))->text());
  cmdfirst_ = addButton(QStringLiteral("cmdfirst"), frame::readingArrows(QStringLiteral("|<<")),
                        QRect(5760, 6240, 852, 372));
  cmdprev_ = addButton(QStringLiteral("cmdprev"), frame::readingArrows(QStringLiteral("<")),
                       QRect(6600, 6240, 852, 372));
  cmdnext_ = addButton(QStringLiteral("cmdnext"), frame::readingArrows(QStringLiteral(">")),
                       QRect(7440, 6240, 852, 372));
  cmdlast_ = addButton(QStringLiteral("cmdlast"), frame::readingArrows(QStringLiteral(">>|")),
                       QRect(8280, 6240, 852, 372));
  cmdshowall_ = addButton(QStringLiteral("cmdshowall"), translate("Browser", "Show All"),
                          QRect(settings_.showAllTwips.x(), settings_.showAllTwips.y(), 1212, 372));

  connect(cmdfirst_, &QPushButton::clicked, this, &Browser::moveFirst);
  connect(cmdprev_, &QPushButton::clicked, this, &Browser::movePrevious);
  connect(cmdnext_, &QPushButton::clicked, this, &Browser::moveNext);
  connect(cmdlast_, &QPushButton::clicked, this, &Browser::moveLast);
  connect(cmdshowall_, &QPushButton::clicked, this, &Browser::showAll);
  connect(grid_, &Grid::backspacePressed, this, &Browser::backspaceOnGrid);
}

Browser::~Browser() {
  // The grid lets go of its rows while the connection they come from still exists.
  grid_->unbind();
}

void Browser::addRecordBoxes(const std::vector<RecordBoxSettings>& boxes) {
  // The captions are the screen's own texts.
  const QByteArray context = objectName().toUtf8();
  for (const RecordBoxSettings& settings : boxes) {
    const QString name = QString::fromLatin1(settings.name);
    const int left = settings.boxTwips.x(), top = settings.boxTwips.y();
    QWidget* box = nullptr;
    if (settings.kind == RecordBoxSettings::Memo) {
      box = addMemoBox(name, QRect(left, top, kBoxWidth, kMemoHeight));
    } else {
      box = addTextBox(name, QRect(left, top, kBoxWidth, kBoxHeight), settings.maxLength,
                       settings.kind == RecordBoxSettings::ReadOnly);
    }
    addCaption(translate(context, settings.caption), settings.captionTwips.x(),
               settings.captionTwips.y(), box);
    boxes_.push_back(
        {box, QString::fromLatin1(settings.column), qobject_cast<frame::MemoBox*>(box), -1, {}});
  }
}

QWidget* Browser::recordBox(const QString& name) const {
  for (const RecordBox& box : boxes_)
    if (box.widget->objectName() == name) return box.widget;
  return nullptr;
}

data::Value Browser::shownValue(const QString& name) const {
  for (const RecordBox& box : boxes_)
    if (box.widget->objectName() == name) return box.shown;
  return {};
}

void Browser::setShownValue(const QString& name, const data::Value& value) {
  for (RecordBox& box : boxes_)
    if (box.widget->objectName() == name) box.shown = value;
}

void Browser::setBrowserTabOrder(const QStringList& first, const QStringList& last) {
  QStringList names = first;
  names << QStringLiteral("cmdshowall") << QStringLiteral("cmdfirst") << QStringLiteral("cmdprev")
        << QStringLiteral("cmdnext") << QStringLiteral("cmdlast") << QStringLiteral("Command1")
        << QStringLiteral("MSHFlexGrid1") << last;
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    auto* widget = findChild<QWidget*>(name);
    Q_ASSERT_X(widget, "setBrowserTabOrder", qPrintable(name));
    if (previous && widget) QWidget::setTabOrder(previous, widget);
    if (widget) previous = widget;
  }
}

void Browser::openData() {
  openConnection();
  settings_.openRows(records_, connection());
  // Each box's column is looked up once, not at every step; a column the result set lacks is
  // still asked for by name, so that its error shows.
  for (RecordBox& box : boxes_) {
    box.field = -1;
    for (int i = 0; i < records_.fieldCount() && box.field < 0; ++i)
      if (records_.fieldName(i).compare(box.column, Qt::CaseInsensitive) == 0) box.field = i;
  }
  dataOpened();
}

void Browser::showRecord() {
  if (records_.bof() || records_.eof()) return;
  for (RecordBox& box : boxes_) {
    const data::Value value =
        box.field >= 0 ? records_.field(box.field) : records_.field(box.column);
    const QString text = boxText(value);
    box.shown = value;
    if (box.memo)
      box.memo->setText(text);
    else
      setBoxText(static_cast<QLineEdit*>(box.widget), text);
  }
  setStatus(settings_.statusLiteral + boxText(records_.field(settings_.statusColumn)));
}

void Browser::load() {
  openData();
  showRecord();
  grid_->hide();
  if (!settings_.bindsOnShowAll) grid_->bind(records_);
}

void Browser::enable(std::initializer_list<QPushButton*> buttons, bool on) {
  for (QPushButton* button : buttons) button->setEnabled(on);
}

void Browser::navigate(const std::function<void()>& steps) {
  if (settings_.revealsItemName)
    if (QWidget* itemName = recordBox(QStringLiteral("txtitemname"))) itemName->setVisible(true);
  run([&] {
    try {
      steps();
    } catch (const data::EngineError& error) {
      // Any other error ends the click where it failed, with nothing shown.
      if (error.number() != data::err::NoCurrentRecord) return;
      setStatus(translate("Browser", kNoCurrentRecord));
      enable({cmdnext_, cmdlast_, cmdprev_, cmdfirst_}, false);
    }
  });
}

void Browser::moveFirst() {
  navigate([this] {
    enable({cmdnext_, cmdlast_}, true);
    records_.moveFirst();
    showRecord();
    enable({cmdprev_, cmdfirst_}, false);
  });
}

void Browser::moveLast() {
  navigate([this] {
    enable({cmdfirst_, cmdprev_}, true);
    records_.moveLast();
    showRecord();
    enable({cmdnext_, cmdlast_}, false);
  });
}

void Browser::moveNext() {
  navigate([this] {
    if (records_.bof() || records_.eof()) {
      records_.moveLast();
      showRecord();
      enable({cmdnext_, cmdlast_}, false);
    } else {
      enable({cmdfirst_, cmdprev_}, true);
      records_.moveNext();
      showRecord();  // shows nothing when the move passed the last row
    }
  });
}

void Browser::movePrevious() {
  navigate([this] {
    enable({cmdnext_, cmdlast_}, true);
    if (records_.bof() || records_.eof()) {
      records_.moveFirst();
      showRecord();
      enable({cmdprev_, cmdfirst_}, false);
    } else {
      records_.movePrevious();
      showRecord();  // shows nothing when the move passed the first row
    }
  });
}

void Browser::showAll() {
  run([this] {
    setRecordBoxesVisible(false);
    if (settings_.bindsOnShowAll) grid_->bind(records_);
    grid_->raise();  // above the record area: boxes, captions and the buttons in it
    grid_->show();
    setStatus(translate("Browser", kReturnHint));
  });
}

bool Browser::previewKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Backspace) backspaceOnScreen();
  return false;  // the focused control still gets the key: a text box deletes a character
}

void Browser::backspaceOnScreen() {
  if (settings_.backspaceOnlyWithGrid && grid_->isHidden()) return;
  hideGrid();
  setStatus(QString());
  setRecordBoxesVisible(true);
}

void Browser::backspaceOnGrid() {
  hideGrid();
  setStatus(QString());
}

void Browser::hideGrid() {
  // The focus goes back to the button that showed the grid.
  if (grid_->hasFocus()) cmdshowall_->setFocus(Qt::OtherFocusReason);
  grid_->hide();
}

void Browser::setRecordBoxesVisible(bool visible) {
  for (const RecordBox& box : boxes_) box.widget->setVisible(visible);
}

}  // namespace browse
