// The grid's rows beyond what a table view can hold: a row source of 2^31 rows and more scrolls
// to its end, moves and selects row by row and copies its cells there, reading only the rows it
// shows. Within a table view's reach it draws, moves and selects as a table view of the same
// rows does, right to left too.

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "browse/grid.h"
#include "browse/rowsourcemodel.h"
#include "data/convert.h"
#include "data/database.h"
#include "frame/look.h"
#include "frame/twips.h"

namespace {

// Rows that are no table: row r holds the number r, the text "Row r", and every seventh row a
// note, the others none. It counts the rows asked for.
class CountedRows : public data::RowSource {
 public:
  explicit CountedRows(qint64 rows) : rows_(rows) {}
  qint64 rowCount() const override { return rows_; }
  int columnCount() const override { return 3; }
  QString columnName(int column) const override {
    return QStringList{"number", "name", "note"}.value(column);
  }
  data::Value value(qint64 row, int column) const override {
    if (row < 0 || row >= rows_) return {};
    switch (column) {
      case 0:
        return data::Value(double(row));
      case 1:
        return data::Value(QStringLiteral("Row %1").arg(row));
      case 2:
        return row % 7 == 0 ? data::Value(QStringLiteral("note of %1").arg(row)) : data::Value();
    }
    return {};
  }
  std::vector<data::Value> row(qint64 row) const override {
    ++read;
    return {value(row, 0), value(row, 1), value(row, 2)};
  }
  mutable qint64 read = 0;

 private:
  qint64 rows_;
};

constexpr qint64 k2To31 = qint64(1) << 31;

// The grid's place and size on a list screen.
QSize gridSize() {
  return frame::twips(0, 0, 10095, 3975).size();
}

// The text the grid shows in a cell at a point of its viewport.
QString textAt(browse::Grid& grid, QPoint point) {
  return grid.model()->data(grid.indexAt(point)).toString();
}

// A plain table view set up as the grid is, over the same rows.
void setUpAsTheGrid(QTableView& view) {
  view.setFont(frame::msSansSerif(8.25));
  frame::followSystemPalette(&view);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setTabKeyNavigation(false);
  view.setFocusPolicy(Qt::StrongFocus);
  view.setWordWrap(false);
  const int rowHeight = view.fontMetrics().height() + 4;
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(rowHeight);
  view.verticalHeader()->setMinimumSectionSize(rowHeight);
  view.verticalHeader()->setFixedWidth(frame::px(240));
  view.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view.horizontalHeader()->setDefaultSectionSize(frame::px(1200));
  view.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view.horizontalHeader()->setHighlightSections(false);
  view.verticalHeader()->setHighlightSections(false);
}

// The grid and a table view side by side in one window, each over its own copy of the rows.
struct SideBySide {
  explicit SideBySide(qint64 rows, Qt::LayoutDirection direction) {
    // Made as a program running right to left makes its grids.
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(direction);
    window.setLayoutDirection(direction);
    auto* layout = new QHBoxLayout(&window);
    grid = new browse::Grid;
    table = new QTableView;
    table->setItemDelegate(grid->itemDelegate());  // cells drawn alike, in their own direction
    QGuiApplication::setLayoutDirection(before);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(grid), static_cast<QAbstractItemView*>(table)}) {
      view->setFixedSize(gridSize());
      layout->addWidget(view);
    }
    setUpAsTheGrid(*table);
    grid->bind(std::make_shared<CountedRows>(rows));
    tableModel = std::make_unique<browse::RowSourceModel>(std::make_shared<CountedRows>(rows));
    table->setModel(tableModel.get());
    window.show();
  }
  ~SideBySide() {
    table->setModel(nullptr);
    table->setItemDelegate(nullptr);  // the grid's, which goes first
  }

  QWidget window;
  browse::Grid* grid;
  QTableView* table;
  std::unique_ptr<browse::RowSourceModel> tableModel;
};

// One step a user takes on a view, written as "Down", "Shift+Down", "Ctrl+End", "click 3 1"
// (row, column), "Shift+click 5 2", "Ctrl+click 7 0", "heading 1", "Shift+heading 2",
// "row heading 2" (the second heading in sight), "wheel -2" (notches towards the user),
// "drag" (the slider half way).
void take(QAbstractItemView* view, const QString& step) {
  QStringList words = step.split(QLatin1Char(' '));
  Qt::KeyboardModifiers modifiers;
  QString action = words.takeFirst();
  if (action.startsWith(QLatin1String("Shift+"))) modifiers |= Qt::ShiftModifier;
  if (action.startsWith(QLatin1String("Ctrl+"))) modifiers |= Qt::ControlModifier;
  action = action.section(QLatin1Char('+'), -1);
  if (action == QLatin1String("row")) action += QLatin1Char(' ') + words.takeFirst();
  auto number = [&](int i) { return words.value(i).toInt(); };
  if (action == QLatin1String("click")) {
    const QModelIndex cell = view->model()->index(number(0), number(1));
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(cell).center());
  } else if (action == QLatin1String("heading") || action == QLatin1String("row heading")) {
    auto* table = static_cast<QTableView*>(view);
    QHeaderView* header =
        action == QLatin1String("heading") ? table->horizontalHeader() : table->verticalHeader();
    const int at = header->sectionViewportPosition(header->logicalIndexAt(0) + number(0)) + 4;
    const QPoint point = header->orientation() == Qt::Horizontal
                             ? QPoint(view->isRightToLeft() ? header->width() - at : at, 4)
                             : QPoint(4, at);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, point);
  } else if (action == QLatin1String("wheel")) {
    const QPoint at = view->viewport()->rect().center();
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * number(0)),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
  } else if (action == QLatin1String("drag")) {
    QScrollBar* bar = view->verticalScrollBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->maximum() / 2);
    bar->setSliderDown(false);
  } else {
    const QKeySequence key(action);
    QTest::keyClick(view, Qt::Key(key[0].key()), modifiers);
  }
}

// What a view shows and where its cursor and selection are, as texts to compare.
QStringList stateOf(QAbstractItemView* view) {
  QStringList state;
  const QModelIndex current = view->currentIndex();
  state << QStringLiteral("current %1 %2").arg(current.row()).arg(current.column());
  state << QStringLiteral("top %1").arg(view->indexAt(QPoint(4, 1)).row());
  state << QStringLiteral("scroll %1 of %2, %3")
               .arg(view->verticalScrollBar()->value())
               .arg(view->verticalScrollBar()->maximum())
               .arg(view->horizontalScrollBar()->value());
  QStringList selected;
  for (const QItemSelectionRange& range : view->selectionModel()->selection())
    selected << QStringLiteral("%1,%2-%3,%4")
                    .arg(range.top())
                    .arg(range.left())
                    .arg(range.bottom())
                    .arg(range.right());
  selected.sort();
  state << QStringLiteral("selected ") + selected.join(QLatin1Char(' '));
  return state;
}

QImage pictureOf(QAbstractItemView* view) {
  view->setFocus();
  QApplication::processEvents();
  return view->grab().toImage();
}

}  // namespace

class GridRowsTest : public QObject {
  Q_OBJECT

 private slots:
  void pastWhatATableViewHolds_data();
  void pastWhatATableViewHolds();
  void wheelAndSliderMoveByRows();
  void asATableViewOfTheSameRows_data();
  void asATableViewOfTheSameRows();
};

void GridRowsTest::pastWhatATableViewHolds_data() {
  QTest::addColumn<qint64>("rows");
  QTest::newRow("2^31 - 1") << k2To31 - 1;
  QTest::newRow("2^31") << k2To31;
  QTest::newRow("2^31 + 1") << k2To31 + 1;
  QTest::newRow("2^40") << (qint64(1) << 40);
}

void GridRowsTest::pastWhatATableViewHolds() {
  QFETCH(qint64, rows);
  auto source = std::make_shared<CountedRows>(rows);
  browse::Grid grid;
  grid.resize(gridSize());
  grid.bind(source);
  grid.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grid));
  QCOMPARE(grid.rowCount(), rows);
  grid.setFocus();
  grid.setCurrentIndex(grid.model()->index(0, 0));

  QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(grid.currentRow(), rows - 1);
  QCOMPARE(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
  // The last row lies on the bottom edge, the rows above it in order.
  const int bottom = grid.viewport()->height() - 3;
  QCOMPARE(textAt(grid, QPoint(grid.columnViewportPosition(1) + 4, bottom)),
           QStringLiteral("Row %1").arg(rows - 1));
  QCOMPARE(grid.model()->data(grid.model()->index(grid.currentIndex().row(), 0)).toString(),
           data::plainDecimal(double(rows - 1)));
  const qint64 top = grid.topRow();
  QVERIFY(top > rows - 30);

  // Up across the row 2^31 - 1 and back, one row a key.
  for (int i = 0; i < 3; ++i) QTest::keyClick(&grid, Qt::Key_Up);
  QCOMPARE(grid.currentRow(), rows - 4);
  QTest::keyClick(&grid, Qt::Key_Home);
  QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(grid.currentRow(), rows - 3);
  QApplication::clipboard()->clear();
  QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(),
           QStringLiteral("number\tname\n%1\tRow %2\n%3\tRow %4\n")
               .arg(data::plainDecimal(double(rows - 4)), QString::number(rows - 4),
                    data::plainDecimal(double(rows - 3)), QString::number(rows - 3)));

  QTest::keyClick(&grid, Qt::Key_PageUp);
  QVERIFY(grid.currentRow() < rows - 4);
  QVERIFY(grid.topRow() < top);
  QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(grid.currentRow(), 0);
  QCOMPARE(grid.topRow(), 0);
  QCOMPARE(textAt(grid, QPoint(grid.columnViewportPosition(1) + 4, 3)), QStringLiteral("Row 0"));
  // Only what was shown was read, not a row for every row there is.
  QVERIFY2(source->read < 2000, qPrintable(QString::number(source->read)));
}

void GridRowsTest::wheelAndSliderMoveByRows() {
  const qint64 rows = k2To31 + 99;
  browse::Grid grid;
  grid.resize(gridSize());
  grid.bind(std::make_shared<CountedRows>(rows));
  grid.show();
  QVERIFY(QTest::qWaitForWindowExposed(&grid));

  take(&grid, QStringLiteral("drag"));
  const qint64 middle = grid.topRow();
  QVERIFY(middle > rows / 2 - 1000 && middle < rows / 2 + 1000);
  QCOMPARE(textAt(grid, QPoint(grid.columnViewportPosition(1) + 4, 3)),
           QStringLiteral("Row %1").arg(middle));
  take(&grid, QStringLiteral("wheel 1"));  // a notch towards the user: down by the wheel's rows
  QCOMPARE(grid.topRow(), middle + QApplication::wheelScrollLines());
  take(&grid, QStringLiteral("wheel -1"));
  QCOMPARE(grid.topRow(), middle);
  grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QCOMPARE(grid.topRow(), middle + 1);
  grid.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  QCOMPARE(textAt(grid, QPoint(grid.columnViewportPosition(1) + 4, grid.viewport()->height() - 3)),
           QStringLiteral("Row %1").arg(rows - 1));
}

void GridRowsTest::asATableViewOfTheSameRows_data() {
  QTest::addColumn<qint64>("rows");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  QTest::addColumn<QStringList>("steps");
  const QList<std::pair<const char*, QStringList>> walks = {
      {"keys",
       {"Down", "Down", "Right", "PgDown", "PgDown", "Shift+Down", "Shift+Right", "End", "PgUp",
        "Home", "Up"}},
      {"to the end and back", {"Ctrl+End", "Up", "Up", "PgUp", "Shift+PgUp", "Ctrl+Home"}},
      {"clicks", {"click 3 1", "Shift+click 9 2", "Ctrl+click 12 0", "Down"}},
      {"headings",
       {"Down", "Down", "heading 1", "Shift+heading 2", "Ctrl+heading 0", "row heading 2",
        "Shift+row heading 4"}},
      {"wheel", {"wheel 2", "click 10 0", "wheel 3", "Shift+click 2 1", "wheel -1"}},
      {"headings at the end", {"Ctrl+End", "heading 1", "row heading 0"}},
  };
  for (const auto& [name, steps] : walks) {
    QTest::addRow("%s", name) << qint64(300) << Qt::LeftToRight << steps;
    QTest::addRow("%s, right to left", name) << qint64(300) << Qt::RightToLeft << steps;
  }
  QTest::newRow("fewer rows than fit")
      << qint64(4) << Qt::LeftToRight << QStringList{"click 1 1", "Ctrl+End", "Shift+Up"};
  QTest::newRow("no rows") << qint64(0) << Qt::LeftToRight
                           << QStringList{"Down", "heading 1", "Ctrl+End"};
}

void GridRowsTest::asATableViewOfTheSameRows() {
  QFETCH(qint64, rows);
  QFETCH(Qt::LayoutDirection, direction);
  QFETCH(QStringList, steps);
  SideBySide views(rows, direction);
  QVERIFY(QTest::qWaitForWindowExposed(&views.window));
  QCOMPARE(pictureOf(views.grid), pictureOf(views.table));
  for (const QString& step : steps) {
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(views.grid),
                                    static_cast<QAbstractItemView*>(views.table)}) {
      view->setFocus();
      take(view, step);
    }
    QCOMPARE(stateOf(views.grid), stateOf(views.table));
    // Once both have painted what the step changed (a view repaints on its timers too).
    QTRY_VERIFY2(pictureOf(views.grid) == pictureOf(views.table), qPrintable(step));
  }
}

QTEST_MAIN(GridRowsTest)
#include "gridrowstest.moc"
