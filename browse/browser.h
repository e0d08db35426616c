#pragma once
// The record browser frame: what the four list screens share. Each shows the rows of one table
// one at a time in its record boxes, steps through them with |<< < > >>|, lays the grid with all
// rows over the boxes on "Show All", and goes back on Backspace. A screen gives its statement,
// its boxes with their columns, its status text and its own parts; the rest is here.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "browse/grid.h"
#include "data/database.h"
#include "frame/screen.h"

class QPushButton;

namespace browse {

// What a list screen tells the browser frame.
struct BrowserSettings {
  // Opens the browsing result set (data::sales::openList ...).
  void (*openRows)(data::Recordset& rows, data::Connection& connection) = nullptr;
  QString statusLiteral;  // shown before the status column's text: "Item  is ", translated
  QString statusColumn;   // "itemname"
  int gridLeft = 0;       // MSHFlexGrid1 stands at gridLeft,2760
  QPoint showAllTwips{9120, 6240};
  bool revealsItemName = true;         // a navigation click first makes txtitemname visible
  bool backspaceOnlyWithGrid = false;  // the screen's Backspace acts only while the grid shows
  bool bindsOnShowAll = false;         // the grid is bound on each "Show All", not at load
};

// One row of a screen's table of record boxes, in the order showrecord fills them.
struct RecordBoxSettings {
  enum Kind { Text, ReadOnly, Memo };
  const char* name;
  const char* column;
  const char* caption;  // in the screen's context (its name)
  QPoint boxTwips;
  QPoint captionTwips;
  int maxLength = 0;  // limits typing only: a longer value from the table is shown whole
  Kind kind = Text;
};

class Browser : public frame::Screen {
  Q_OBJECT
 public:
  Browser(const frame::FrameSettings& frame, const BrowserSettings& settings,
          QWidget* parent = nullptr);
  ~Browser() override;

  Grid* grid() const { return grid_; }
  data::Recordset& records() { return records_; }

 protected:
  // Record boxes: 2172 x 372 twips (memo boxes 2172 x 975), each with its field caption.
  void addRecordBoxes(const std::vector<RecordBoxSettings>& boxes);
  QWidget* recordBox(const QString& name) const;
  // The value showrecord last put into a record box (null for a column without a value), or
  // what the screen took as shown since.
  data::Value shownValue(const QString& name) const;
  void setShownValue(const QString& name, const data::Value& value);

  // The tab order: `first` (the record boxes, then the screen's own buttons), the browser's
  // buttons, Command1 and the grid, then `last` (boxes that are not record boxes).
  void setBrowserTabOrder(const QStringList& first, const QStringList& last = {});

  // opendata: opens the screen's connection and the browsing result set on its first row.
  void openData();
  // The screen's own part of opendata (the grand total).
  virtual void dataOpened() {}
  // showrecord: copies the current row into the record boxes and sets the status text.
  void showRecord();

  void load() override;
  bool previewKey(QKeyEvent* event) override;

 private:
  void moveFirst();
  void movePrevious();
  void moveNext();
  void moveLast();
  // Runs the steps of a navigation click under its error trap.
  void navigate(const std::function<void()>& steps);
  void enable(std::initializer_list<QPushButton*> buttons, bool on);

  void showAll();
  void backspaceOnScreen();
  void backspaceOnGrid();
  void hideGrid();
  void setRecordBoxesVisible(bool visible);

  struct RecordBox {
    QWidget* widget;
    QString column;
    frame::MemoBox* memo = nullptr;  // or a text box
    int field = -1;                  // the column's place in the result set, once it is open
    data::Value shown;               // what showrecord put into it
  };

  BrowserSettings settings_;
  data::Recordset records_;
  std::vector<RecordBox> boxes_;
  Grid* grid_ = nullptr;
  QPushButton* cmdfirst_ = nullptr;
  QPushButton* cmdprev_ = nullptr;
  QPushButton* cmdnext_ = nullptr;
  QPushButton* cmdlast_ = nullptr;
  QPushButton* cmdshowall_ = nullptr;
};

// The text a box shows for a value: its text form, or nothing for a column without a value.
QString boxText(const data::Value& value);

}  // namespace browse
