// The printed customer bill: what it lays out from the rows of Bill, how it breaks pages, the
// PDF it writes, its window, and what the user sees when the bill cannot be read.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "data/convert.h"
#include "report/bill.h"
#include "report/billlayout.h"
#include "report/reportwindow.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using report::Document;
using report::PageItem;

namespace {

// The bill's bands: report header 780, page header 480, detail 675; the page footer begins
// 360 above the foot of the A4 page's printable area.
constexpr int kFirstDetailTop = 780 + 480;
// Tops and heights are in twentieths of a point, 1440 to the inch, which makes an A4 page 16838
// high.
constexpr int kDetailHeight = 675;
// This comes to 13598. Eighteen details end at 1260 + 18 * 675 = 13410, and a nineteenth would end
// at 14085, past the footer.
constexpr int kFooterTop = 16838 - 2 * 1440 - 360;

// The total is stored as given and not worked out from price and qty, so a test must pass a
// matching one if it wants sums that agree.
struct BillLine {
  QString group, name;
  double size, price, qty, total;
};

// The values are bound in the order of the column list. Each row carries today's date and the same
// customer name, which lets a test check that neither is printed.
void addBillRow(testsupport::ProgramFolder& folder, const BillLine& line) {
  folder.exec(
      "insert into Bill (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
      "totalamount) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {data::today(), "Ravi Kumar", "", line.group, line.name, line.size, line.price, line.qty,
       line.total});
}

// Names run from "Item 1" to "Item count", so pageBreaks can tell from the text alone whether a
// line was lost, repeated or moved.
void addBillRows(testsupport::ProgramFolder& folder, int count) {
  for (int i = 1; i <= count; ++i)
    addBillRow(folder, {"Paint", QString("Item %1").arg(i), 18, 2.5, 1, 2.5});
}

// Takes the rows from the program folder in force, so a ProgramFolder must be alive and already
// filled when this is called.
Document layOutBill() {
  return report::layOut(report::billLayout(),
                        report::readCommand(report::billDataEnvironment(), "Command1"));
}

// Pages count from 0, and at() throws for a page that is not there. The items keep the document's
// order, which is why callers may compare them with the rows by index.
std::vector<PageItem> itemsOf(const Document& document, int page, const QString& control) {
  std::vector<PageItem> found;
  for (const PageItem& item : document.pages.at(page).items)
    if (item.control == control) found.push_back(item);
  return found;
}

// Picks by the band an item belongs to and not by its control, to check that a band is whole on
// one page.
std::vector<PageItem> sectionOf(const Document& document, int page, const QString& section) {
  std::vector<PageItem> found;
  for (const PageItem& item : document.pages.at(page).items)
    if (item.section == section) found.push_back(item);
  return found;
}

// The one item of a control on a page, checked to be there once.
PageItem theItem(const Document& document, int page, const QString& control) {
  auto found = itemsOf(document, page, control);
  // The function returns an item, so it cannot use QVERIFY, which leaves with a plain return.
  // qFatal ends the run instead, and the message counts pages from 1.
  if (found.size() != 1)
    qFatal("%s is on page %d %d times", qPrintable(control), page + 1, int(found.size()));
  return found.front();
}

// Adds up all pages, so a result of 1 shows that a control is printed once in the whole bill, not
// merely once on the page looked at.
int countOf(const Document& document, const QString& control) {
  int n = 0;
  for (int page = 0; page < int(document.pages.size()); ++page)
    n += int(itemsOf(document, page, control).size());
  return n;
}

// Runs `answer` on the dialog the next step opens, as soon as it is the window in front.
void whenADialogOpens(std::function<void(QWidget*)> answer) {
  // Call this before the step that opens the dialog: a modal dialog may run its own event loop
  // inside that step, and only a timer already started gets its turn there.
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    // A dialog that is visible but not yet the active window may not have its focus set, so keys
    // sent to it now could go astray.
    if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog) return;
    // The timer is stopped before answer runs, because answer may enter an event loop in which it
    // would fire again for the same dialog. It is still emitting its signal here, so it is deleted
    // later and not at once.
    poll->deleteLater();
    poll->stop();
    answer(dialog);
  });
  poll->start();
}

// The -layout option keeps the fields of one printed line on one line of text, and "-" sends the
// text to standard output. A run that fails or takes over 20 seconds gives an empty string, which
// no check for a text accepts.
QString pdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", path, "-"});
  if (!pdftotext.waitForFinished(20000) || pdftotext.exitCode() != 0) return QString();
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

// Qt Test runs the private slots in turn and calls a test once for each row of its _data slot.
// Every test makes its own ProgramFolder, so no bill rows pass from one to the next.
class TestBillReport : public QObject {
  Q_OBJECT

 private slots:
  void threeLinesAndTheirGrandTotal();
  void emptyBillShowsZeroTotals();
  void pageBreaks_data();
  void pageBreaks();
  void pdfExportReadsBack();
  void windowPagesAndZoom();
  void exportButtonWritesChosenFile();
  void keyboardComesBackAfterEachDialog_data();
  void keyboardComesBackAfterEachDialog();
  void unreadableBillShowsMessage_data();
  void unreadableBillShowsMessage();
};

// Checks the text, place and font of what a one-page bill prints. The amounts are chosen so that
// the three totals differ: 3 rows, a quantity of 6 and a sum of 60, so a mix-up between them
// shows.
void TestBillReport::threeLinesAndTheirGrandTotal() {
  testsupport::ProgramFolder folder;
  addBillRow(folder, {"Paint", "Brush", 18, 10, 1, 10});
  addBillRow(folder, {"Paint", "Roller", 9, 10, 2, 20});
  addBillRow(folder, {"Tools", "Scraper", 4, 10, 3, 30});
  Document bill = layOutBill();

  QCOMPARE(int(bill.pages.size()), 1);
  PageItem title = theItem(bill, 0, "Label1");
  QCOMPARE(title.text, QString("Customer Bill"));
  QCOMPARE(title.place, QRect(2304, 0, 3750, 435));
  QVERIFY(title.align & Qt::AlignHCenter);
  QCOMPARE(title.font.points, 20.25);
  QCOMPARE(theItem(bill, 0, "Line2").place, QRect(0, 432, 7632, 0));

  const QStringList headings{"Item Group", "Item Name", "Item Size",
                             "Price",      "Qty",       "Total Amount"};
  const int headingLeft[] = {0, 1440, 2880, 4176, 5184, 6048};
  for (int i = 0; i < headings.size(); ++i) {
    // Label1 is the title, so the six headings are Label2 to Label7.
    PageItem heading = theItem(bill, 0, QString("Label%1").arg(i + 2));
    QCOMPARE(heading.text, headings[i]);
    QCOMPARE(heading.place.topLeft(), QPoint(headingLeft[i], 780));
    QCOMPARE(heading.font.points, 9.75);
    QVERIFY(heading.font.bold);
  }

  // Group, name, size, price, quantity and total of each line, in the order of the rows.
  const QStringList lines[] = {{"Paint", "Brush", "18", "10", "1", "10"},
                               {"Paint", "Roller", "9", "10", "2", "20"},
                               {"Tools", "Scraper", "4", "10", "3", "30"}};
  // From the third field on, the texts start further right than their headings: 144 for size,
  // price and quantity, 288 for the total.
  const int textLeft[] = {0, 1440, 3024, 4320, 5328, 6336};
  for (int field = 0; field < 6; ++field) {
    auto column = itemsOf(bill, 0, QString("Text%1").arg(field + 1));
    QCOMPARE(int(column.size()), 3);
    for (int line = 0; line < 3; ++line) {
      QCOMPARE(column[line].text, lines[line][field]);
      // A text sits 144 below the top of its band, so the second line's texts are at 1260 + 675 +
      // 144 = 2079.
      QCOMPARE(column[line].place.topLeft(),
               QPoint(textLeft[field], kFirstDetailTop + line * kDetailHeight + 144));
      QCOMPARE(column[line].font.points, 8.25);
    }
  }

  // The grand total follows the last detail directly: 1260 + 3 * 675 = 3285.
  const int totalTop = kFirstDetailTop + 3 * kDetailHeight;
  QCOMPARE(theItem(bill, 0, "Label8").text, QString("Grand Total"));
  QCOMPARE(theItem(bill, 0, "Label8").place.topLeft(), QPoint(0, totalTop));
  QCOMPARE(theItem(bill, 0, "Label8").font.points, 12.0);
  // Function3 counts the rows, Function2 adds the quantities (1 + 2 + 3) and Function1 adds the
  // totals (10 + 20 + 30).
  QCOMPARE(theItem(bill, 0, "Function3").text, QString("3"));
  QCOMPARE(theItem(bill, 0, "Function3").place, QRect(1584, totalTop, 1440, 288));
  QCOMPARE(theItem(bill, 0, "Function2").text, QString("6"));
  QCOMPARE(theItem(bill, 0, "Function2").place, QRect(5328, totalTop, 570, 300));
  QCOMPARE(theItem(bill, 0, "Function1").text, QString("60"));
  QCOMPARE(theItem(bill, 0, "Function1").place, QRect(6336, totalTop, 1296, 288));
  QCOMPARE(theItem(bill, 0, "Line3").place, QRect(0, totalTop, 7635, 0));

  // The customer's name, address and the date are never printed.
  for (const PageItem& item : bill.pages[0].items) {
    QVERIFY(!item.text.contains("Ravi"));
    QVERIFY(item.text != data::shortDate(data::today()));
  }
}

// Without rows the title, the headings and the grand total are still printed. The total moves up
// to 1260, where the first detail would be, and shows 0 in its three fields, not blanks.
void TestBillReport::emptyBillShowsZeroTotals() {
  testsupport::ProgramFolder folder;
  Document bill = layOutBill();
  QCOMPARE(int(bill.pages.size()), 1);
  QCOMPARE(theItem(bill, 0, "Label1").text, QString("Customer Bill"));
  QCOMPARE(theItem(bill, 0, "Label7").text, QString("Total Amount"));
  QCOMPARE(countOf(bill, "Text1"), 0);
  QCOMPARE(theItem(bill, 0, "Label8").place.top(), kFirstDetailTop);
  QCOMPARE(theItem(bill, 0, "Function3").text, QString("0"));
  QCOMPARE(theItem(bill, 0, "Function2").text, QString("0"));
  QCOMPARE(theItem(bill, 0, "Function1").text, QString("0"));
}

void TestBillReport::pageBreaks_data() {
  QTest::addColumn<int>("lines");
  QTest::addColumn<int>("pages");
  QTest::addColumn<int>("linesOnFirstPage");
  // The first page holds 18 lines; 18 leave no room for the grand total, which moves on.
  QTest::newRow("seventeen lines, one page") << 17 << 1 << 17;
  // Eighteen lines end at 13410, which leaves 188 above the footer at 13598, while the total needs
  // 438.
  QTest::newRow("eighteen lines, total on page two") << 18 << 2 << 18;
  // Later pages have no title, so their details start at 480 and 19 of them fit: 480 + 19 * 675 =
  // 13305. Forty lines are thus split 18, 19 and 3.
  QTest::newRow("forty lines, three pages") << 40 << 3 << 18;
}

// Checks what must hold for any number of lines: the title and the total come once, the headings
// on each page, and no line is cut, lost or repeated at a break.
void TestBillReport::pageBreaks() {
  QFETCH(int, lines);
  QFETCH(int, pages);
  QFETCH(int, linesOnFirstPage);
  testsupport::ProgramFolder folder;
  addBillRows(folder, lines);
  Document bill = layOutBill();

  QCOMPARE(int(bill.pages.size()), pages);
  QCOMPARE(int(itemsOf(bill, 0, "Text2").size()), linesOnFirstPage);
  QCOMPARE(countOf(bill, "Label1"), 1);
  QCOMPARE(theItem(bill, 0, "Label1").place.top(), 0);
  QCOMPARE(countOf(bill, "Function1"), 1);
  // The five items are Label8, Line3 and the three functions. Finding them together on the last
  // page shows that the total's band was not split.
  QCOMPARE(int(sectionOf(bill, pages - 1, "Section5").size()), 5);

  // This counter runs on across the pages, so a line dropped or printed twice at a break upsets
  // every name after it.
  int line = 0;
  for (int page = 0; page < pages; ++page) {
    // The headings at the top of every page, below the title on the first.
    const int headerTop = page == 0 ? 780 : 0;
    QCOMPARE(theItem(bill, page, "Label2").place.top(), headerTop);
    QCOMPARE(theItem(bill, page, "Line1").place.top(), headerTop + 432);
    // Whole lines, in order, each above the page footer.
    for (const PageItem& name : itemsOf(bill, page, "Text2")) {
      QCOMPARE(name.text, QString("Item %1").arg(++line));
      // Goes back from the top of the text to the top of its band, since it is the whole band that
      // must fit between the headings and the footer.
      const int bandTop = name.place.top() - 144;
      QVERIFY(bandTop >= headerTop + 480);
      QVERIFY(bandTop + kDetailHeight <= kFooterTop);
    }
  }
  QCOMPARE(line, lines);
  // With seventeen lines the total starts at 1260 + 17 * 675 = 12735 and ends at 13173, still
  // above 13598.
  QVERIFY(theItem(bill, pages - 1, "Label8").place.top() + 438 <= kFooterTop);
  QCOMPARE(theItem(bill, pages - 1, "Function3").text, QString::number(lines));
}

// Reads the written PDF back as text, then prints the same window through a QPrinter and expects
// the same text again.
void TestBillReport::pdfExportReadsBack() {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    QSKIP("pdftotext (poppler-utils, installed by scripts/install-deps) is not on this machine");
  testsupport::ProgramFolder folder;
  addBillRow(folder, {"Paint", "Brush", 18, 10, 1, 10});
  addBillRow(folder, {"Paint", "Roller", 9, 10, 2, 20});
  addBillRow(folder, {"Tools", "Scraper", 4, 10, 3, 30});
  // Must exist before the failing export below, since it records the message where a real box
  // would wait for an answer.
  testsupport::MessageLog messages;
  report::ReportWindow window(layOutBill());

  const QString exported = folder.path() + "/bill.pdf";
  QVERIFY(window.writePdf(exported));
  const QString text = pdfText(exported);
  QVERIFY2(text.contains("Customer Bill"), qPrintable(text));
  // The number of spaces between columns depends on how pdftotext spreads them, so the patterns
  // accept one or more.
  QVERIFY(text.contains(
      QRegularExpression("Item Group +Item Name +Item Size +Price +Qty +Total Amount")));
  QVERIFY2(text.contains(QRegularExpression("Paint +Roller +9 +10 +2 +20")), qPrintable(text));
  QVERIFY2(text.contains(QRegularExpression("Grand Total +3 +6 +60")), qPrintable(text));

  // The printer draws the same page.
  QPrinter printer(QPrinter::HighResolution);
  // Printing into a PDF file needs no printer on the machine and gives a result that can be read
  // back.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.path() + "/printed.pdf");
  QVERIFY(window.printOn(printer));
  // The checks above have shown that text is not empty, so two failed readings cannot pass here as
  // equal.
  QCOMPARE(pdfText(folder.path() + "/printed.pdf"), text);

  // A file that cannot be written is reported, not passed over.
  QVERIFY(!window.writePdf(folder.path() + "/no such folder/bill.pdf"));
  // One message in all also shows that the successful export and the printing above reported
  // nothing.
  QCOMPARE(messages.texts.size(), 1);
  QVERIFY(messages.texts[0].contains("could not be saved"));
}

// Forty lines make three pages, the fewest that have a page in the middle, where both directions
// are open.
void TestBillReport::windowPagesAndZoom() {
  testsupport::ProgramFolder folder;
  addBillRows(folder, 40);
  QWidget screen;
  screen.show();
  report::ReportWindow* window = report::showBill(&screen);
  QVERIFY(window);
  // The window deletes itself after closing. QPointer then turns null, while the plain pointer
  // would be left dangling.
  QPointer<report::ReportWindow> guard(window);

  QCOMPARE(window->objectName(), QString("BIll"));
  QCOMPARE(window->windowTitle(), QString("DataReport1"));
  QVERIFY(window->isVisible());
  // The bill is a window of its own although it has a parent, and it is not modal, so the screen
  // beneath stays usable.
  QVERIFY(window->isWindow());
  QVERIFY(!window->isModal());
  QVERIFY(!QApplication::activeModalWidget());

  auto* pageLabel = window->findChild<QLabel*>("lblPage");
  auto* next = window->findChild<QPushButton*>("cmdNextPage");
  auto* last = window->findChild<QPushButton*>("cmdLastPage");
  auto* first = window->findChild<QPushButton*>("cmdFirstPage");
  auto* previous = window->findChild<QPushButton*>("cmdPreviousPage");
  QCOMPARE(pageLabel->text(), QString("Page 1 of 3"));
  QVERIFY(!first->isEnabled() && !previous->isEnabled());
  QTest::mouseClick(next, Qt::LeftButton);
  // currentPage() counts from 0 and the label from 1, so index 1 is "Page 2 of 3".
  QCOMPARE(window->currentPage(), 1);
  QCOMPARE(pageLabel->text(), QString("Page 2 of 3"));
  QTest::mouseClick(last, Qt::LeftButton);
  QCOMPARE(window->currentPage(), 2);
  QVERIFY(!next->isEnabled() && !last->isEnabled());
  QTest::mouseClick(previous, Qt::LeftButton);
  QCOMPARE(pageLabel->text(), QString("Page 2 of 3"));

  // "Fit" shows the whole page inside the window's page area.
  auto* zoom = window->findChild<QComboBox*>("cmbZoom");
  auto* area = window->findChild<QScrollArea*>("pageArea");
  // The Up and Down keys step through the entries as a user would, so the window's own reaction to
  // a change is tested too. "Fit" lies above the starting entry and "200%" below "Fit".
  zoom->setFocus();
  while (zoom->currentText() != "Fit") QTest::keyClick(zoom, Qt::Key_Up);
  // A zoom of 0 stands for "Fit"; the other entries give a factor, such as 2.0 for 200%.
  QCOMPARE(window->zoom(), 0.0);
  QTRY_VERIFY(area->widget()->width() <= area->viewport()->width());
  QTRY_VERIFY(area->widget()->height() <= area->viewport()->height());
  while (zoom->currentText() != "200%") QTest::keyClick(zoom, Qt::Key_Down);
  QCOMPARE(window->zoom(), 2.0);
  // At 96 dots to the inch an A4 page is about 1123 pixels high, so doubled it is well over 2000.
  QVERIFY(area->widget()->height() > 2 * 1000);

  QTest::mouseClick(window->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
  // The deletion may wait for the event loop, so the check is repeated until the pointer is null.
  QTRY_VERIFY(!guard);
}

void TestBillReport::exportButtonWritesChosenFile() {
  testsupport::ProgramFolder folder;
  addBillRows(folder, 2);
  // With no parent to own the window, the test deletes it itself at the end.
  report::ReportWindow* window = report::showBill(nullptr);
  QVERIFY(window);
  const QString chosen = folder.path() + "/customer";  // the suffix .pdf is added
  bool answered = false;
  // Queued before the click because the click does not return until the dialog closes; the timer
  // fires inside the dialog's event loop.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    answered = true;
    dialog->selectFile(chosen);
    // QFileDialog declares accept() protected, while QDialog has it public. The call is virtual,
    // so QFileDialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  });
  QTest::mouseClick(window->findChild<QPushButton*>("cmdExport"), Qt::LeftButton);
  // Tells a dialog that never appeared from an export that went wrong.
  QVERIFY(answered);
  QVERIFY(QFileInfo(chosen + ".pdf").size() > 0);
  delete window;
}

// A keyboard user tabs to a control of the bill's window, opens a dialog from there and closes it
// with the keyboard: the focus is back on that control, Tab moves on from there, and Alt+C closes
// the window, giving the keys back to the screen it was opened from. Neither the test's display
// nor a shop's display without a window manager does any of this by itself.
void TestBillReport::keyboardComesBackAfterEachDialog_data() {
  QTest::addColumn<QString>("from");  // the control the user tabs to
  QTest::addColumn<int>("key");       // pressed there, with its modifiers
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("answer");  // typed into the dialog before Enter; empty: Escape
  QTest::addColumn<bool>("failing");    // a file the bill cannot be written into: a message box
  // Keys and modifiers travel through the table as int and are turned back into Qt's types where
  // the key is pressed.
  const int alt = Qt::AltModifier;
  QTest::newRow("print dialog, by Alt+P from the zoom box, cancelled")
      << "cmbZoom" << int(Qt::Key_P) << alt << QString() << false;
  QTest::newRow("file dialog, by Alt+E from the Close button, cancelled")
      << "cmdClose" << int(Qt::Key_E) << alt << QString() << false;
  QTest::newRow("file dialog, by Space on its button, a file chosen")
      << "cmdExport" << int(Qt::Key_Space) << 0 << "customer.pdf" << false;
  QTest::newRow("file dialog, then the message that the file cannot be written")
      << "cmdExport" << int(Qt::Key_Space) << 0 << "no such folder/customer.pdf" << true;
}

void TestBillReport::keyboardComesBackAfterEachDialog() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, answer);
  QFETCH(bool, failing);
  testsupport::ProgramFolder folder;
  addBillRows(folder, 2);
  QWidget screen;
  screen.setObjectName("Billentry");
  auto* beneath = new QPushButton("Print Bill", &screen);
  screen.show();
  screen.activateWindow();  // as the program's screens are, where no window manager does it
  beneath->setFocus();
  QTRY_COMPARE(QApplication::activeWindow(), &screen);
  // A QPointer, since Alt+C at the end deletes the window and the test waits for that.
  QPointer<report::ReportWindow> window = report::showBill(&screen);
  QVERIFY(window);
  QTRY_COMPARE(QApplication::activeWindow(), window.data());
  QWidget* control = window->findChild<QWidget*>(from);
  // Tabs on from wherever the window put the focus, and gives up after 20 steps so that an
  // unreachable control cannot make the test run for ever.
  for (int tabs = 0; QApplication::focusWidget() != control; ++tabs) {
    QVERIFY2(tabs < 20, "Tab does not reach the control");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const QString file = QDir(folder.path()).filePath(answer);

  int dialogs = 0;
  // Held in a std::function so that it can name itself: in the failing case it is set to answer
  // the message box that follows the file dialog.
  const std::function<void(QWidget*)> close = [&](QWidget* dialog) {
    ++dialogs;
    // A message box is closed with Enter, and a dialog the user cancels with Escape.
    if (answer.isEmpty() || qobject_cast<QMessageBox*>(dialog)) {
      QTest::keyClick(dialog, qobject_cast<QMessageBox*>(dialog) ? Qt::Key_Return : Qt::Key_Escape);
      return;
    }
    // The file dialog opens with the focus in its file name box.
    QWidget* nameBox = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(nameBox));
    // Any name the dialog suggests must go first, or the typed path would be added to it.
    static_cast<QLineEdit*>(nameBox)->clear();
    QTest::keyClicks(nameBox, file);
    // Set before Enter is pressed, because that key closes the file dialog and leads straight to
    // the message box.
    if (failing) whenADialogOpens(close);
    QTest::keyClick(nameBox, Qt::Key_Return);
  };
  whenADialogOpens(close);
  QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  // The failing case counts the file dialog and the message box, the others a single dialog.
  QTRY_COMPARE(dialogs, failing ? 2 : 1);
  QTRY_VERIFY(!QApplication::activeModalWidget());
  if (!answer.isEmpty()) QCOMPARE(QFileInfo::exists(file), !failing);

  QTRY_COMPARE(QApplication::activeWindow(), window.data());
  QCOMPARE(QApplication::focusWidget(), control);
  // Tab must move on from the control to another one in the same window, which shows that the
  // focus is real and not just remembered.
  QTest::keyClick(control, Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != control);
  QVERIFY(window->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
  QTRY_VERIFY(!window);
  QTRY_COMPARE(QApplication::activeWindow(), &screen);
  QCOMPARE(QApplication::focusWidget(), beneath);
}

// The two rows differ in what is missing: the whole database, or only the bill inside an otherwise
// complete one.
void TestBillReport::unreadableBillShowsMessage_data() {
  QTest::addColumn<bool>("withDatabase");
  QTest::newRow("no database file") << false;
  QTest::newRow("no Bill table") << true;
}

// A bill that cannot be read gives one message and a null result, and leaves no window behind.
void TestBillReport::unreadableBillShowsMessage() {
  QFETCH(bool, withDatabase);
  testsupport::ProgramFolder folder(withDatabase);
  // On a server the bill is a view of every till's lines.
  if (withDatabase) folder.exec(folder.onServer() ? "drop view Bill" : "drop table Bill");
  testsupport::MessageLog messages;
  QWidget screen;

  QVERIFY(!report::showBill(&screen));
  QCOMPARE(messages.texts.size(), 1);
  // Only the fixed opening is compared, as the error's number and words differ with the cause and
  // the engine.
  QVERIFY2(messages.texts[0].startsWith("The bill cannot be shown.\nError "),
           qPrintable(messages.texts[0]));
  // A window made before the failure would still be a child of the screen, even if it was never
  // shown.
  QVERIFY(!screen.findChild<report::ReportWindow*>());
  // SQLite by default creates a missing file when it opens one, so this checks that a mere look at
  // the bill leaves no empty database.
  if (!withDatabase) QVERIFY(!QFile::exists(folder.databasePath()));
}

// The class is declared in a source file, so the code moc makes for it has to be included below.
QTEST_MAIN(TestBillReport)
#include "tst_billreport.moc"
