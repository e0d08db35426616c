// Large text: under Qt's scale factor (QT_SCALE_FACTOR, as a user with weak eyes sets it) every
// window keeps its layout. CTest runs this at 1.5 and at 2, each on a screen as large as the
// design at that scale; every window must lie on the screen, every control inside its window and
// its parent, every caption must fit its control, and each window must be drawn at the scale asked
// for. The printed bill's window, which has a layout of its own, takes the whole screen and shows
// its page smaller; it and the dialogs it opens fit a screen smaller than the design too.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <memory>

#include "frame/screen.h"
#include "report/reportwindow.h"
#include "tests/accessibility/windows.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

double askedScale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

QString nameOf(QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// A control inside a scrolled area moves with its contents; its place is the area's matter.
bool scrolled(QWidget* widget) {
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
    if (area && area->viewport() == up) return true;
  }
  return false;
}

// The room a caption needs on one line, in the control's own font.
QSizeF captionSize(const QFont& font, QString text) {
  text.remove(u'&');
  return QFontMetricsF(font).size(Qt::TextSingleLine, text);
}

// What the user sees of a control: a transparent caption only its text, any other control its
// whole rectangle, in its parent's coordinates.
QRect seenPart(QWidget* widget) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (!label || label->autoFillBackground() || label->frameWidth() > 0) return widget->geometry();
  const QSize text = captionSize(label->font(), label->text()).toSize();
  const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                                           label->contentsRect());
  return inside.translated(label->pos());
}

QString place(const QRect& r) {
  return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QStringList cutOff(QWidget* window) {
  QStringList faults;
  if (QScreen* screen = window->screen(); !screen->availableGeometry().contains(window->geometry()))
    faults << QStringLiteral("the window at %1 lies outside the screen (%2)")
                  .arg(place(window->geometry()), place(screen->availableGeometry()));
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->isWindow() || scrolled(widget)) continue;
    const QRect seen = seenPart(widget);
    QWidget* parent = widget->parentWidget();
    if (!parent->rect().contains(seen))
      faults << QStringLiteral("%1 at %2 lies outside %3 (%4)")
                    .arg(nameOf(widget), place(seen), nameOf(parent), place(parent->rect()));
    else if (!window->rect().contains(QRect(parent->mapTo(window, seen.topLeft()), seen.size())))
      faults << QStringLiteral("%1 lies outside the window").arg(nameOf(widget));

    QSizeF needed;
    QSizeF has;
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
      needed = captionSize(label->font(), label->text());
      has = label->contentsRect().size();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
               button && !button->text().isEmpty()) {
      needed = captionSize(button->font(), button->text());
      has = button->rect().adjusted(2, 2, -2, -2).size();
    } else {
      continue;
    }
    if (needed.width() > has.width() + 0.5 || needed.height() > has.height() + 0.5)
      faults << QStringLiteral("the text of %1 needs %2 x %3 and has %4 x %5")
                    .arg(nameOf(widget))
                    .arg(needed.width(), 0, 'f', 1)
                    .arg(needed.height(), 0, 'f', 1)
                    .arg(has.width())
                    .arg(has.height());
  }
  return faults;
}

}  // namespace

class ScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windowtest::registerAllScreens(); }
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    folder_->exec(
        QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) "
                       "values ('1', 'Brush', 'Paint', '18', 2)"));
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  void cleanup() {
    windowtest::closeAll();
    boxes_.reset();
    folder_.reset();
  }

  void theScreenHoldsTheDesign() {
    // The screen the test runs on is the 800 x 600 design at the scale asked for.
    QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), askedScale());
    QVERIFY(screen->geometry().width() >= 800 && screen->geometry().height() >= 600);
  }

  void nothingIsCutOff_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : windowtest::allWindows())
      QTest::newRow(qPrintable(window)) << window;
  }
  void nothingIsCutOff() {
    QFETCH(QString, window);
    QWidget* shown = windowtest::open(window);
    QVERIFY(shown);
    QCOMPARE(shown->devicePixelRatioF(), askedScale());
    // Drawn whole at the scale: as many device pixels as the window has, times the scale.
    const QImage drawn = shown->grab().toImage();
    QCOMPARE(drawn.size(), (QSizeF(shown->size()) * askedScale()).toSize());
    const QStringList faults = cutOff(shown);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    QCOMPARE(boxes_->texts, QStringList());
  }

  // The printed bill's window is as large as the screen allows; its page is shown as wide as the
  // window shows it whole across, so nothing of it is off to the side. In the larger font of a
  // desktop set for large text its buttons go on in a second row rather than off the window.
  void theBillTakesTheScreen_data() {
    QTest::addColumn<double>("points");  // the desktop's font; 0: Qt's own
    QTest::newRow("Qt's font") << 0.0;
    QTest::newRow("a desktop's large text") << 16.0;
  }
  void theBillTakesTheScreen() {
    QFETCH(double, points);
    const QFont before = QApplication::font();
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    if (points > 0) {
      QFont large = before;
      large.setPointSizeF(points);
      QApplication::setFont(large);
    }
    auto* bill = static_cast<report::ReportWindow*>(windowtest::open(QStringLiteral("BIll")));
    QVERIFY(bill);
    const QStringList faults = cutOff(bill);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // Up to the pixel that rounding to the scale may take.
    const QRect room = bill->screen()->availableGeometry();
    QVERIFY2(room.contains(bill->frameGeometry()) &&
                 bill->frameGeometry().adjusted(-1, -1, 1, 1).contains(room),
             qPrintable(place(bill->frameGeometry()) + QStringLiteral(" on ") + place(room)));
    auto* area = bill->findChild<QScrollArea*>(QStringLiteral("pageArea"));
    QTRY_VERIFY(area->widget()->width() <= area->viewport()->width());
    QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(bill->shownZoom() < 1.0);
  }

  // The dialogs of the bill's window fit the screen too, each control inside them.
  void theBillsDialogsFit_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("print") << QStringLiteral("cmdPrint");
    QTest::newRow("export to PDF") << QStringLiteral("cmdExport");
  }
  void theBillsDialogsFit() {
    QFETCH(QString, button);
    QWidget* bill = windowtest::open(QStringLiteral("BIll"));
    QVERIFY(bill);
    QStringList faults;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      seen = dialog != nullptr;
      if (!dialog) return;
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      faults = cutOff(dialog);
      static_cast<QDialog*>(dialog)->reject();
    });
    QTest::mouseClick(bill->findChild<QWidget*>(button), Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
  }

 private:
  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
};

QTEST_MAIN(ScaleTest)
#include "tst_scale.moc"
