#pragma once
// What the purchase, sale and bill screens share: a line of one item bought from a dealer or
// sold to a customer. Each screen declares its controls as rows of a table (role, name, place,
// caption, length), in tab order; the base builds them with SAVE and Refresh, wires the pickers
// and the total box, and gives the load step, the check before a save, the line's values and the
// clearing after it.

#include <QPoint>
#include <QRect>
#include <initializer_list>
#include <vector>

#include "data/store/lines.h"
#include "entry/pickers.h"
#include "frame/memobox.h"
#include "frame/screen.h"

class QLineEdit;
class QPushButton;

namespace entry {

// One control of a line screen.
struct LineControl {
  enum Role {
    Date,     // read-only, today's date
    Party,    // the dealer's or the customer's name
    Address,  // the customer's address (a memo box)
    Group,    // the three pickers
    ItemName,
    Size,
    Price,
    Qty,
    Total,
  };
  Role role;
  const char* name;
  QRect place;  // twips
  const char* caption;
  QPoint captionAt;  // twips
  int maxLength = 0;
};

// The controls of a line sold to a customer, as the sale and bill screens both place them.
const std::vector<LineControl>& customerLineControls();

class LineScreen : public frame::Screen {
  Q_OBJECT
 public:
  LineScreen(const frame::FrameSettings& settings, const std::vector<LineControl>& controls,
             QWidget* parent = nullptr);

 protected:
  // The connection, the group list and today's date.
  void load() override;
  void openAndListGroups();
  void showToday();

  // The tab order: the controls as declared, SAVE, Refresh, the screen's own buttons, Command1.
  void setTabOrderWith(std::initializer_list<QWidget*> ownButtons);

  // The required fields in the order item name, group, size, price, party, total, quantity: the
  // first empty one's message goes to the status line; false when one is empty.
  bool checked();
  // The line as it is stored: the texts as they stand, the numbers by the number-from-text rule
  // (a number too large for a double is data::EngineError, Overflow).
  data::ItemLine itemLine() const;
  QString party() const;
  data::Customer customer() const;
  // Empties the boxes for the next line; the party (name and address) only when asked.
  void clearLine(bool partyToo);

  QPushButton* saveButton() const { return cmdSubmitEnquiry_; }
  QPushButton* refreshButton() const { return cmdRefresh_; }

 private:
  QLineEdit* txtdate_ = nullptr;
  QLineEdit* party_ = nullptr;
  frame::MemoBox* address_ = nullptr;
  QLineEdit* txtprice_ = nullptr;
  QLineEdit* txtqty_ = nullptr;
  QLineEdit* txttamount_ = nullptr;
  QPushButton* cmdSubmitEnquiry_;
  QPushButton* cmdRefresh_;
  Pickers pickers_;
  std::vector<QWidget*> declared_;  // in tab order
};

}  // namespace entry
