/*
 * Takes one expense from three boxes and stores it through data::expenses::add(). The constructor
 * builds and wires the controls, and load() opens the connection that save() later uses and shows
 * today's date. A save checks the boxes, converts the amount, stores the expense and only then
 * empties the boxes, so a failure on the way leaves the typed texts in place.
 */
#include "entry/dailyexpense.h"

#include <QLineEdit>
#include <QPushButton>

#include "data/convert.h"
#include "data/store/expenses.h"
#include "entry/messages.h"
#include "entry/required.h"
#include "frame/screennames.h"

namespace entry {

using frame::translate;

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation files and leaves it as it is; the
// translation happens where translate() is called, with the same context name, DailyExpense.
constexpr char kDateHint[] = QT_TRANSLATE_NOOP("DailyExpense", "Please Enter the DATE");
constexpr char kAmountHint[] = QT_TRANSLATE_NOOP("DailyExpense", "Please Enter the AMOUNT IN RS");
constexpr char kDetailHint[] = QT_TRANSLATE_NOOP("DailyExpense", "Please Enter the EXPENSE DETIAL");
constexpr char kExpenseSubmitted[] =
    QT_TRANSLATE_NOOP("DailyExpense", "The Expense Detail has submitted. Press Escape to exit.");

frame::FrameSettings expenseFrame() {
  frame::FrameSettings settings;
  settings.name = frame::screen::kDailyExpense;
  settings.layout = frame::Layout::Entry;
  settings.title = QStringLiteral(QT_TRANSLATE_NOOP("DailyExpense", "DAILY EXPENSE"));
  settings.titleTwips = QRect(4500, 1440, 3150, 450);
  return settings;
}

}  // namespace

DailyExpense::DailyExpense(QWidget* parent) : Screen(expenseFrame(), parent) {
  txtdate_ = addTextBox(QStringLiteral("txtdate"), QRect(3600, 3360, 2172, 372), 0, true);
  addCaption(translate("DailyExpense", "Date"), 1560, 3480, txtdate_);
  txtamount_ = addTextBox(QStringLiteral("txtamount"), QRect(8040, 3360, 2172, 372), 40);
  addCaption(translate("DailyExpense", "Amount"), 6000, 3480, txtamount_);
  txtdetail_ = addMemoBox(QStringLiteral("Txtdetail"), QRect(3600, 3840, 6615, 1215));
  addCaption(translate("DailyExpense", "Detail"), 1560, 3840, txtdetail_);
  cmdSubmitEnquiry_ = addButton(QStringLiteral("cmdSubmitEnquiry"),
                                translate("DailyExpense", "SAVE"), QRect(6480, 6720, 2052, 372));
  cmdRefresh_ = addButton(QStringLiteral("cmdRefresh"), translate("DailyExpense", "Refresh"),
                          QRect(8520, 6720, 2052, 372));

  // Escape comes before Refresh here, so tabbing on from SAVE reaches the escape button first.
  setTabOrder({txtdate_, txtamount_, txtdetail_, cmdSubmitEnquiry_, escapeButton(), cmdRefresh_});
  setActivationFocus(txtdate_);
  setHint(txtdate_, translate("DailyExpense", kDateHint));
  setHint(txtamount_, translate("DailyExpense", kAmountHint));
  setHint(txtdetail_, translate("DailyExpense", kDetailHint));

  connect(cmdSubmitEnquiry_, &QPushButton::clicked, this, [this] { run([this] { save(); }); });
  connect(cmdRefresh_, &QPushButton::clicked, this, [this] { run([this] { refresh(); }); });
}

void DailyExpense::load() {
  openConnection();
  txtdate_->setText(data::todayText());
}

void DailyExpense::save() {
  // The date is not in this check: load(), save() and refresh() each fill it.
  if (!allFilled(*this, {{txtamount_->text(), msg::kCourseDescription},
                         {txtdetail_->text(), msg::kCounceller}}))
    return;
  // An amount too large for a double throws here, before anything is stored.
  const double amount = data::checkedNumberFromText(txtamount_->text());
  data::expenses::add(connection(), txtdate_->text(), txtdetail_->text(), amount);

  // The focus stays on the button for the next expense.
  txtdate_->setText(data::todayText());
  txtamount_->clear();
  txtdetail_->clear();
  setStatus(translate("DailyExpense", kExpenseSubmitted));
}

// Clears the boxes; the focus and the status line stay as they are.
void DailyExpense::refresh() {
  // The date is set again rather than cleared, because save() stores it without asking whether it
  // is empty.
  txtdate_->setText(data::todayText());
  txtamount_->clear();
  txtdetail_->clear();
}

}  // namespace entry
