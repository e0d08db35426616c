// The grid of the list screens and the reorder report: it shows the rows of a result set as they
// were when it was bound, read-only, without moving the result set's current row.

#include <QTest>
#include <memory>

#include "browse/grid.h"
#include "browse/saledetails.h"
#include "data/convert.h"
#include "data/database.h"
#include "data/store/expenses.h"
#include "screendriver.h"
#include "tests/support/programfolder.h"

using namespace testsupport;

// Runs the grid against a small expense list that is rebuilt for each test: init fills a fresh
// folder with three rows, opens the list and creates an unbound grid. A test then binds the grid
// itself, so it can move the result set before binding or change the table after it. Cell texts
// are read through the grid's model, by column heading rather than column number. The last test
// leaves this setup aside and opens the whole sales screen over a large table.
class GridTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void showsEveryRowAndColumnAsText();
  void bindingLeavesTheCurrentRow();
  void showsTheRowsAsTheyWereAtBinding();
  void isReadOnly();
  void aBusyShopsSalesOpenAndScrollToTheEnd();

 private:
  QString cell(int row, const QString& heading) const {
    return cellOf(grid_->model(), row, heading);
  }
  static QString cellOf(const QAbstractItemModel* model, int row, const QString& heading);

  std::unique_ptr<ProgramFolder> folder_;
  std::unique_ptr<data::Connection> connection_;
  // Held by value, so one object serves all tests: init opens it and cleanup has to close it.
  data::Recordset expenses_;
  std::unique_ptr<browse::Grid> grid_;
};

void GridTest::init() {
  folder_ = std::make_unique<ProgramFolder>();
  const QString expense =
      QStringLiteral("insert into expense (edate, detail, amount) values (?, ?, ?)");
  // The three rows differ on purpose: the first has every value, the second no detail, the third a
  // line break in its detail and no amount.
  folder_->exec(expense, {QDate(2024, 3, 1), "Tea", 37.5});
  folder_->exec(expense, {QDate(2024, 3, 2), data::Value(), 1500.0});
  folder_->exec(expense, {QDate(2024, 3, 3), "Rent\r\nMarch", data::Value()});
  connection_ = std::make_unique<data::Connection>();
  connection_->open(data::screenConnectionText());
  data::expenses::openList(expenses_, *connection_);
  grid_ = std::make_unique<browse::Grid>();
}

// Takes things down in the reverse order of init, so the result set is closed while its connection
// still exists and the folder goes last.
void GridTest::cleanup() {
  grid_.reset();
  expenses_.close();
  connection_.reset();
  folder_.reset();
}

// The first heading that matches, ignoring case, decides the column. An unknown heading gives the
// same empty text as a cell without a value; only the warning tells the two apart.
QString GridTest::cellOf(const QAbstractItemModel* model, int row, const QString& heading) {
  for (int c = 0; c < model->columnCount(); ++c)
    if (model->headerData(c, Qt::Horizontal).toString().compare(heading, Qt::CaseInsensitive) == 0)
      return model->data(model->index(row, c)).toString();
  qWarning("no column %s", qPrintable(heading));
  return {};
}

void GridTest::showsEveryRowAndColumnAsText() {
  grid_->bind(expenses_);
  const QAbstractItemModel* model = grid_->model();
  QCOMPARE(model->rowCount(), 3);
  QCOMPARE(model->columnCount(), expenses_.fieldCount());
  for (int c = 0; c < model->columnCount(); ++c)
    QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), expenses_.fieldName(c));

  QCOMPARE(cell(0, QStringLiteral("edate")), data::shortDate(QDate(2024, 3, 1)));
  QCOMPARE(cell(0, QStringLiteral("detail")), QStringLiteral("Tea"));
  QCOMPARE(cell(0, QStringLiteral("amount")), data::plainDecimal(37.5));
  QCOMPARE(cell(1, QStringLiteral("detail")), QString());  // no value: an empty cell
  QCOMPARE(cell(2, QStringLiteral("detail")), QStringLiteral("Rent\r\nMarch"));
  QCOMPARE(cell(2, QStringLiteral("amount")), QString());
  QCOMPARE(grid_->font().family(), frame::msSansSerif(8.25).family());
  // The reorder test finds the grid by this object name.
  QCOMPARE(grid_->objectName(), QStringLiteral("MSHFlexGrid1"));
}

void GridTest::bindingLeavesTheCurrentRow() {
  expenses_.moveNext();
  grid_->bind(expenses_);
  grid_->show();
  // Ctrl+End moves the grid's own current cell to its end. The result set must stay at position 1,
  // counted from 0, which is the row with 1500.
  QTest::keyClick(grid_.get(), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(expenses_.position(), 1);
  QCOMPARE(expenses_.field(QStringLiteral("amount")).number(), 1500.0);
}

void GridTest::showsTheRowsAsTheyWereAtBinding() {
  grid_->bind(expenses_);
  folder_->exec(QStringLiteral("insert into expense (edate, detail, amount) values (?, 'Late', 1)"),
                {QDate(2024, 3, 4)});
  // Moving the result set after the insert must not bring the new row into the grid either.
  expenses_.moveLast();
  QCOMPARE(grid_->model()->rowCount(), 3);
  QCOMPARE(cell(2, QStringLiteral("detail")), QStringLiteral("Rent\r\nMarch"));
}

void GridTest::isReadOnly() {
  grid_->bind(expenses_);
  grid_->show();
  const QModelIndex first = grid_->model()->index(0, 1);
  QVERIFY(!(grid_->model()->flags(first) & Qt::ItemIsEditable));
  grid_->setCurrentIndex(first);
  QTest::keyClick(grid_.get(), Qt::Key_F2);
  QTest::keyClicks(grid_.get(), QStringLiteral("x"));
  // An open cell editor would be returned here, so null shows that neither F2 nor typing started
  // one.
  QCOMPARE(grid_->indexWidget(first), nullptr);
  QCOMPARE(cell(0, QStringLiteral("detail")), QStringLiteral("Tea"));
  QCOMPARE(folder_->scalar(QStringLiteral("select detail from expense where amount = 37.5")).text(),
           QStringLiteral("Tea"));
}

void GridTest::aBusyShopsSalesOpenAndScrollToTheEnd() {
  constexpr int kSales = 200000;
  folder_->exec(
      QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                     "insert into sale (itemname, totalamount) select 'Item ' || i, i from n")
          .arg(kSales));
  QPointer<browse::Saledetails> screen = openActive<browse::Saledetails>();
  // The amounts run from 1 to 200000, so their sum is 200000 * 200001 / 2 = 20000100000, more than
  // 32 bits hold.
  QCOMPARE(boxText(screen, "txtgtotal"), QStringLiteral("20000100000"));
  click(screen, "cmdshowall");
  browse::Grid* grid = screen->grid();
  // Counted before scrolling: the rows must all be in the model at once, not fetched as the view
  // moves.
  QCOMPARE(grid->model()->rowCount(), kSales);
  grid->scrollToBottom();
  QTest::qWait(0);
  const QModelIndex last = grid->model()->index(kSales - 1, 0);
  QVERIFY(grid->visualRect(last).isValid());
  QVERIFY(cellOf(grid->model(), kSales - 1, QStringLiteral("itemname"))
              .startsWith(QStringLiteral("Item ")));
  closeScreen(screen);
}

QTEST_MAIN(GridTest)
#include "gridtest.moc"
