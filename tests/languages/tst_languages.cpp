// The program in each language it brings: every text fits the control that shows it, every window
// of a screen that runs from right to left is the mirror of its English one and the keyboard
// follows the mirrored order, and a sale, a bill and its printed bill work in Arabic as in English.

#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <set>

#include "app/shell.h"
#include "data/convert.h"
#include "data/folder.h"
#include "data/language.h"
#include "data/shopsettings.h"
#include "entry/messages.h"
#include "frame/language.h"
#include "frame/screen.h"
#include "report/billlayout.h"
#include "report/reportwindow.h"
#include "tests/accessibility/windows.h"
#include "tests/admin/toolrun.h"
#include "tests/support/controls.h"
#include "tests/support/messagelog.h"
#include "tests/support/otheruser.h"
#include "tests/support/programfolder.h"
#include "tests/support/regional.h"

using testsupport::control;

namespace {

const QStringList kTranslated = {"de", "fr", "es", "hi", "ar"};

// A control as a fault names it: by its object name, a caption by the control it names.
QString nameOf(const QWidget* widget) {
  if (!widget->objectName().isEmpty()) return widget->objectName();
  if (auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
    return QStringLiteral("caption of ") + label->buddy()->objectName();
  return QString::fromLatin1(widget->metaObject()->className());
}

QString shownText(QString text) {
  // An access key's & is not drawn; && is one &.
  text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
  return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The controls placed on a window's surfaces (the window, and the splash box's frame), shown.
QList<QWidget*> placedControls(QWidget* window) {
  QList<QWidget*> controls;
  for (QObject* child : window->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || !widget->isVisibleTo(window)) continue;
    if (widget->objectName() == QLatin1String("Frame1")) {
      for (QObject* inner : widget->children())
        if (auto* w = qobject_cast<QWidget*>(inner); w && w->isVisibleTo(window)) controls << w;
    }
    controls << widget;
  }
  return controls;
}

bool isOutline(const QWidget* widget) {
  return dynamic_cast<const frame::Outline*>(widget) != nullptr;
}

QRect inWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Where a control shows on its window: a label where its text's letters are drawn (the letters
// of scripts such as Devanagari reach less far than their lines), any other control whole.
QRect drawnInWindow(const QWidget* widget) {
  const QRect place = inWindow(widget);
  auto* label = qobject_cast<const QLabel*>(widget);
  if (!label || label->text().isEmpty() || label->autoFillBackground() || label->frameWidth() > 0)
    return place;
  QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const_cast<QLabel*>(label)->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
  return ink.isNull() ? place : ink.translated(place.topLeft());
}

// What does not fit on a window, each fault a line naming its control: a text wider than its
// control, a control that leaves its window or the outline round it, and two controls that
// overlap (the grid lies over the record area by design, and outlines are lines only).
QStringList faultsOf(QWidget* window) {
  QStringList faults;
  const QString where = window->objectName() + QStringLiteral(": ");
  const QList<QWidget*> controls = placedControls(window);
  const QRect area(QPoint(0, 0), window->isFullScreen() ? QSize(800, 600) : window->size());
  if (window->width() > window->screen()->geometry().width())
    faults << where + QStringLiteral("wider than the screen");
  for (QWidget* widget : controls) {
    const QRect place = drawnInWindow(widget);
    if (!area.contains(place))
      faults << where + nameOf(widget) + QStringLiteral(" leaves its window");
    QString text;
    int room = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      text = label->text();
      if (label->frameWidth() > 0 || label->autoFillBackground()) room -= 4;  // a line, a margin
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      text = button->text();
      room -= 6;  // its line and the space beside the caption
    }
    if (!text.isEmpty()) {
      const int wide = QFontMetrics(widget->font()).horizontalAdvance(shownText(text));
      if (wide > room)
        faults << where + nameOf(widget) +
                      QStringLiteral(" shows \"%1\" %2 px wide in %3 px")
                          .arg(text)
                          .arg(wide)
                          .arg(room);
    }
    for (QWidget* other : controls) {
      if (other == widget) continue;
      const QRect otherPlace = drawnInWindow(other);
      if (isOutline(other) && !isOutline(widget) && otherPlace.contains(place.center()) &&
          !otherPlace.contains(place))
        faults << where + nameOf(widget) + QStringLiteral(" leaves ") + nameOf(other) +
                      QStringLiteral(" (%1,%2 %3 x %4 in %5,%6 %7 x %8)")
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height())
                          .arg(otherPlace.x())
                          .arg(otherPlace.y())
                          .arg(otherPlace.width())
                          .arg(otherPlace.height());
      if (isOutline(other) || isOutline(widget) || widget->isAncestorOf(other) ||
          other->isAncestorOf(widget))
        continue;
      if (other->objectName() == QLatin1String("MSHFlexGrid1") ||
          widget->objectName() == QLatin1String("MSHFlexGrid1"))
        continue;
      // Each pair once, named in the same order in every language.
      if (nameOf(widget) > nameOf(other) || (nameOf(widget) == nameOf(other) && widget > other))
        continue;
      if (place.intersects(otherPlace))
        faults << where + nameOf(widget) + QStringLiteral(" overlaps ") + nameOf(other);
    }
  }
  return faults;
}

// Every message of a catalogue: its context, its source and its translation.
struct Message {
  QString context, source, translation;
};
std::vector<Message> catalogue(const QString& language) {
  QFile file(QStringLiteral(TARVELLO_SOURCE_DIR "/translations/tarvello_%1.ts").arg(language));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no catalogue for %s", qPrintable(language));
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      message = {context, xml.readElementText(), {}};
    } else if (xml.name() == QLatin1String("translation")) {
      message.translation = xml.readElementText();
      messages.push_back(message);
    }
  }
  return messages;
}

// A text as it shows with its blanks filled: a number where it names one.
// Each fault on a line of its own, then the test fails when there was one.
#define report(faults)                                                     \
  do {                                                                     \
    for (const QString& fault : faults) qWarning("%s", qPrintable(fault)); \
    QVERIFY2(faults.isEmpty(), "see the faults above");                    \
  } while (false)

QString filled(QString text) {
  return text.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral("12345"));
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;

  void useLanguage(const QString& code) {
    frame::useLanguage(code);
    QGuiApplication::setLayoutDirection(data::language::rightToLeft(code) ? Qt::RightToLeft
                                                                          : Qt::LeftToRight);
  }

  // Every window's faults in the language.
  QStringList faultsIn(const QString& language) {
    useLanguage(language);
    QStringList faults;
    for (const QString& name : windowtest::allWindows()) {
      QWidget* window = windowtest::open(name);
      if (!window) qFatal("%s did not open", qPrintable(name));
      faults += faultsOf(window);
      windowtest::closeAll();
    }
    return faults;
  }

  // Where each control of the window stands on its surface (the window, or the splash box's
  // frame), by its name among the window's controls, with the surface's width.
  struct Place {
    QRect place;
    int within;
  };
  static std::map<QString, Place> places(QWidget* window) {
    std::map<QString, Place> places;
    std::map<QString, int> seen;
    for (QWidget* widget : placedControls(window)) {
      QString key = nameOf(widget);
      key += QStringLiteral(" #%1").arg(seen[key]++);
      places[key] = {widget->geometry(), widget->parentWidget()->width()};
    }
    return places;
  }

 private slots:
  void initTestCase() {
    windowtest::registerAllScreens();
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
    folder_->exec(QStringLiteral(
        "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
        "Redstd, spstd, Deluxstd, qty) values ('1', 'Enamel', 'Paint', 'P-101', '1L', 10, 12, 8, "
        "5, 40), ('2', 'Brush', 'Tools', 'T-002', '2in', 0, 0, 0, 0, 5)"));
    folder_->exec(QStringLiteral(
        "insert into sale (sDate, cname, caddress, itemgroup, itemname, itemSize, price, qty, "
        "totalamount) values ('2026-12-01', 'Asha Traders', 'Station Road', 'Paint', 'Enamel', "
        "1, 37.5, 4, 150)"));
  }
  void cleanup() {
    windowtest::closeAll();
    useLanguage(QStringLiteral("en"));
  }

  // Each text, at the font of the control that shows it, fits the control's width, and no
  // control leaves its window or outline or runs into another where it does not in English.
  void everyTextFitsItsControl() {
    const QStringList english = faultsIn(QStringLiteral("en"));
    QStringList faults;
    for (const QString& language : kTranslated) {
      for (const QString& fault : faultsIn(language))
        if (!english.contains(fault)) faults << language + QStringLiteral(" ") + fault;
    }
    report(faults);
  }

  // What the status line shows (hints, refusals, outcomes) fits its one line in every language:
  // every text whose English fits it does.
  void statusTextsFitTheStatusLine() {
    frame::FrameSettings settings;
    settings.name = QStringLiteral("Saleentry");
    settings.layout = frame::Layout::Entry;
    frame::Screen screen(settings);
    const QLabel* status = screen.statusLine();
    const QFontMetrics metrics(status->font());
    const int room = status->width() - 4;
    QStringList faults;
    for (const QString& language : kTranslated) {
      for (const Message& message : catalogue(language)) {
        // The set-up tool's lines go to a terminal and the engine's errors to message boxes,
        // which wrap them.
        if (message.context == QLatin1String("tarvello-admin") ||
            message.context == QLatin1String("Engine"))
          continue;
        if (metrics.horizontalAdvance(filled(message.source)) > room) continue;
        const int wide = metrics.horizontalAdvance(filled(message.translation));
        if (wide > room)
          faults << QStringLiteral("%1 %2 \"%3\": %4 px in %5 px")
                        .arg(language, message.context, filled(message.translation))
                        .arg(wide)
                        .arg(room);
      }
    }
    report(faults);
  }

  // The printed bill's headings fit their places at the bill's fonts.
  void billHeadingsFit() {
    QStringList faults;
    for (const QString& language : kTranslated) {
      useLanguage(language);
      report::Rows rows;
      rows.columns =
          QStringList{"ItemGroup", "ItemName", "ItemSize", "Price", "Qty", "TotalAmount"};
      const report::Document bill =
          report::layOut(report::billLayout(), rows, QGuiApplication::layoutDirection());
      for (const report::PageItem& item : bill.pages.front().items) {
        if (item.kind != report::PageItem::Kind::Text || item.text.isEmpty()) continue;
        const int wide = QFontMetrics(report::twipFont(item.font)).horizontalAdvance(item.text);
        if (wide > item.place.width())
          faults << QStringLiteral("%1 %2 \"%3\": %4 twips in %5")
                        .arg(language, item.control, item.text)
                        .arg(wide)
                        .arg(item.place.width());
      }
    }
    report(faults);
  }

  // Right to left (Arabic, or -reverse), each control of each window stands where its English
  // place is mirrored: as far from the right edge as it stands from the left in English, at the
  // same height and of the same size. With the English texts, so that the sizes are the same.
  void everyPlaceMirrors_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : windowtest::allWindows()) QTest::newRow(qPrintable(name)) << name;
  }
  void everyPlaceMirrors() {
    QFETCH(QString, window);
    useLanguage(QStringLiteral("en"));
    QWidget* english = windowtest::open(window);
    const std::map<QString, Place> leftToRight = places(english);
    windowtest::closeAll();

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget* mirrored = windowtest::open(window);
    const std::map<QString, Place> rightToLeft = places(mirrored);
    QCOMPARE(rightToLeft.size(), leftToRight.size());
    for (const auto& [name, english] : leftToRight) {
      QVERIFY2(rightToLeft.count(name), qPrintable(name));
      const QRect shown = rightToLeft.at(name).place;
      const QRect place = english.place;
      QCOMPARE(shown.size(), place.size());
      QCOMPARE(shown.top(), place.top());
      QVERIFY2(shown.left() == english.within - place.left() - place.width(),
               qPrintable(QStringLiteral("%1 at %2, English at %3 of %4")
                              .arg(name)
                              .arg(shown.left())
                              .arg(place.left())
                              .arg(english.within)));
    }
  }

  // Tab walks a window's controls in the same order in Arabic as in English: on the mirrored
  // window it goes from right to left where English goes from left to right.
  void keyboardFollowsMirroredOrder_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"frmLogin", "Itementry", "Purchaseentry", "Saleentry", "Billentry",
                             "DailyExpense", "Itemdetails", "Saledetails", "Reorder"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void keyboardFollowsMirroredOrder() {
    QFETCH(QString, window);
    const auto walk = [&](const QString& language) {
      useLanguage(language);
      QWidget* shown = windowtest::open(window);
      QList<QPair<QString, int>> stops;  // each control reached, with the middle of its place
      for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        // A control's own part (the text of a combo box) stands for the control.
        while (focus->parentWidget() && focus->parentWidget() != shown &&
               focus->parentWidget()->objectName() != QLatin1String("Frame1"))
          focus = focus->parentWidget();
        stops << qMakePair(nameOf(focus), inWindow(focus).center().x());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      windowtest::closeAll();
      return stops;
    };
    const auto english = walk(QStringLiteral("en"));
    const auto arabic = walk(QStringLiteral("ar"));
    QCOMPARE(arabic.size(), english.size());
    QVERIFY(english.size() > 3);
    for (int i = 0; i < english.size(); ++i) {
      QCOMPARE(arabic[i].first, english[i].first);
      if (i == 0) continue;
      const int englishStep = english[i].second - english[i - 1].second;
      const int arabicStep = arabic[i].second - arabic[i - 1].second;
      if (std::abs(englishStep) > 2)
        QVERIFY2((englishStep > 0) == (arabicStep < 0),
                 qPrintable(english[i - 1].first + QStringLiteral(" to ") + english[i].first));
    }
  }

  // A sale, then a bill of two lines and its printed bill, in Arabic as in English, both in an
  // Egyptian regional setting: the same rows and stock, the boxes and the status line in Arabic,
  // and the printed bill mirrored, each of its numbers as the English one shows it.
  void saleAndBillWorkInArabic() {
    const testsupport::RegionalSetting egypt(QStringLiteral("ar_EG"));
    struct Outcome {
      QStringList boxes, status, sales, bill;
      QString stock;
      std::vector<report::PageItem> printed;
      int width = 0;
    };
    const auto run = [&](const QString& language) {
      useLanguage(language);
      Outcome outcome;
      testsupport::ProgramFolder folder;
      testsupport::MessageLog boxes;
      folder.exec(QStringLiteral(
          "insert into itemmaster (serial_no, itemname, groupname, codeno, itemSize, whitestd, "
          "Redstd, spstd, Deluxstd, qty) values ('1', 'Enamel', 'Paint', 'P-101', '1L', 10, 12, "
          "8, 5, 40)"));
      const auto fill = [](QWidget* screen, const QStringList& texts) {
        const char* names[] = {"txtcname", "cmbgroup", "cmbitemname", "cmbsize",
                               "txtprice", "txtqty",   "txttamount"};
        for (int i = 0; i < texts.size(); ++i) {
          QWidget* box = control(screen, names[i]);
          if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
          box->setFocus();
          QTest::keyClicks(box, texts[i]);
        }
        QTest::mouseClick(control(screen, "cmdSubmitEnquiry"), Qt::LeftButton);
      };
      QWidget* sale = windowtest::open(QStringLiteral("Saleentry"));
      fill(sale, {"Asha", "Paint", "Enamel", "1L", "2.5", "4", "10"});
      outcome.status << qobject_cast<frame::Screen*>(sale)->status();
      windowtest::closeAll();
      QWidget* bill = windowtest::open(QStringLiteral("Billentry"));
      fill(bill, {"Ravi", "Paint", "Enamel", "1L", "37.5", "2", "75"});
      fill(bill, {"", "Paint", "Enamel", "1L", "12.25", "3", "36.75"});
      outcome.status << qobject_cast<frame::Screen*>(bill)->status();
      QTest::mouseClick(control(bill, "Command2"), Qt::LeftButton);
      auto* printed = bill->findChild<report::ReportWindow*>();
      if (!printed) qFatal("Print Bill showed no bill");
      outcome.printed = printed->document().pages.front().items;
      outcome.width = report::billLayout().width;
      windowtest::closeAll();
      outcome.boxes = boxes.texts;
      for (const QString& table : {QStringLiteral("sale"), QStringLiteral("Bill")}) {
        const data::Value rows = folder.scalar(
            QStringLiteral("select group_concat(cname || '|' || itemname || '|' || price || '|' "
                           "|| qty || '|' || totalamount, ';') from %1")
                .arg(table));
        (table == QLatin1String("sale") ? outcome.sales : outcome.bill)
            << data::textForm(rows).value_or(QString());
      }
      outcome.stock = data::textForm(folder.scalar(QStringLiteral("select qty from itemmaster")))
                          .value_or(QString());
      return outcome;
    };
    const Outcome english = run(QStringLiteral("en"));
    const Outcome arabic = run(QStringLiteral("ar"));

    QCOMPARE(arabic.sales, english.sales);
    QCOMPARE(arabic.bill, english.bill);
    QCOMPARE(arabic.stock, english.stock);
    QCOMPARE(english.stock, QStringLiteral("31"));
    // What the boxes and the status line said, each in the Arabic of its English text.
    std::map<QString, QString> inArabic;
    for (const Message& message : catalogue(QStringLiteral("ar")))
      inArabic[message.source] = message.translation;
    QCOMPARE(english.boxes, QStringList{QString::fromUtf8(entry::msg::kQtyUpdated)});
    QCOMPARE(arabic.boxes.size(), english.boxes.size());
    for (int i = 0; i < english.boxes.size(); ++i)
      QCOMPARE(arabic.boxes[i], inArabic.at(english.boxes[i]));
    for (int i = 0; i < english.status.size(); ++i)
      QCOMPARE(arabic.status[i], inArabic.at(english.status[i]));

    QCOMPARE(arabic.printed.size(), english.printed.size());
    for (std::size_t i = 0; i < english.printed.size(); ++i) {
      const report::PageItem& left = english.printed[i];
      const report::PageItem& right = arabic.printed[i];
      QCOMPARE(right.control, left.control);
      QCOMPARE(right.place.top(), left.place.top());
      QCOMPARE(right.place.size(), left.place.size());
      QCOMPARE(right.place.left(), english.width - left.place.left() - left.place.width());
      if (left.section == QLatin1String("Section1") || left.section == QLatin1String("Section5"))
        if (!left.control.startsWith(QLatin1String("Label"))) QCOMPARE(right.text, left.text);
    }
  }

  // The set-up tool writes the shop's language where every till reads it, keeps what else the
  // file holds, takes it out again for English, and refuses a language the program does not
  // speak with nothing written; the program then starts in the language the file names.
  void theShopChoosesTheLanguage() {
    testsupport::ProgramFolder folder;
    const QString ini = data::settingsFileOf(folder.path());
    const auto tool = [&](const QString& code) {
      return testsupport::runTool({"language", code, "--folder", folder.path()});
    };
    const auto text = [&] {
      QFile file(ini);
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QCOMPARE(app::shopLanguage(), QString());
    QCOMPARE(tool("de").exitCode, 0);
    QCOMPARE(data::ShopSettings::of(folder.path()).language(), QStringLiteral("de"));
    QCOMPARE(app::shopLanguage(), QStringLiteral("de"));

    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write("# kept as written\n[tills]\ncounter = 1\n");
    file.close();
    QCOMPARE(tool("ar").exitCode, 0);
    QCOMPARE(text(),
             QStringLiteral("[shop]\nlanguage = ar\n# kept as written\n[tills]\ncounter = 1\n"));

    const QString before = text();
    const testsupport::ToolRun wrong = tool("xx");
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(wrong.err.contains(" xx"));  // said in Arabic, the shop's language now
    QCOMPARE(text(), before);

    QCOMPARE(tool("en").exitCode, 0);
    QCOMPARE(data::ShopSettings::of(folder.path()).language(), QString());
    QVERIFY(
        testsupport::runTool({"language", "--folder", folder.path()}).out.contains("English (en)"));
  }

  // The language is written as every settings file is: a new file readable by the folder's
  // group whatever the umask, a file that is there with the rights it has (a file only its owner
  // may read keeps so), a file others may change refused with nothing written, and a file root
  // writes in a shop keeper's folder left the shop keeper's.
  void theLanguageIsWrittenAsTheSettingsAre_data() {
    QTest::addColumn<int>("rights");  // of the file there before, -1 for none
    QTest::addColumn<bool>("othersFolder");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("written");  // the rights after, -1 for the file unchanged
    QTest::newRow("a new file") << -1 << false << 0 << 0640;
    QTest::newRow("its owner's alone") << 0600 << false << 0 << 0600;
    QTest::newRow("readable by all") << 0644 << false << 0 << 0644;
    QTest::newRow("changeable by all") << 0666 << false << 1 << -1;
    QTest::newRow("by root in a shop keeper's folder") << -1 << true << 0 << 0640;
  }
  void theLanguageIsWrittenAsTheSettingsAre() {
    QFETCH(int, rights);
    QFETCH(bool, othersFolder);
    QFETCH(int, exitCode);
    QFETCH(int, written);
    if (othersFolder && ::geteuid() != 0) QSKIP("needs root, to write for another user");
    testsupport::ProgramFolder folder;
    const QByteArray ini = QFile::encodeName(data::settingsFileOf(folder.path()));
    const QByteArray before = "# the shop's own\n[shop]\n";
    if (rights >= 0) {
      QFile file(QString::fromLocal8Bit(ini));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(before);
      file.close();
      QCOMPARE(::chmod(ini.constData(), mode_t(rights)), 0);
    }
    if (othersFolder)
      QCOMPARE(::chown(QFile::encodeName(folder.path()).constData(), testsupport::kNobody,
                       testsupport::kNobody),
               0);
    const mode_t umask = ::umask(0);
    const testsupport::ToolRun run =
        testsupport::runTool({"language", "fr", "--folder", folder.path()});
    ::umask(umask);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    struct stat status {};
    QCOMPARE(::stat(ini.constData(), &status), 0);
    QFile file(QString::fromLocal8Bit(ini));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    if (written < 0) {
      QCOMPARE(text, before);
      QCOMPARE(int(status.st_mode & 0777), rights);
      return;
    }
    QCOMPARE(int(status.st_mode & 0777), written);
    QVERIFY2(text.endsWith("language = fr\n"), text.constData());
    if (rights >= 0) QVERIFY(text.startsWith(before));
    if (othersFolder) {
      QCOMPARE(status.st_uid, uid_t(testsupport::kNobody));
      QCOMPARE(status.st_gid, gid_t(testsupport::kNobody));
    }
    QCOMPARE(data::ShopSettings::of(folder.path()).language(), QStringLiteral("fr"));
  }

  // The lines of a settings file besides the one set stay as they were.
  void settingsKeepTheirOtherLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("a new file") << ""
                                << "de"
                                << "[shop]\nlanguage = de\n";
    QTest::newRow("beside the server")
        << "# comment\n[shop]\nserver = postgresql://shop@h/shop\n"
        << "fr"
        << "# comment\n[shop]\nserver = postgresql://shop@h/shop\nlanguage = fr\n";
    QTest::newRow("another language, in another case") << "[Shop]\nLanguage = de\nserver = x\n"
                                                       << "es"
                                                       << "[Shop]\nlanguage = es\nserver = x\n";
    QTest::newRow("taken out") << "[shop]\nlanguage = de\nserver = x\n"
                               << ""
                               << "[shop]\nserver = x\n";
    QTest::newRow("before the next section")
        << "[shop]\nserver = x\n\n[other]\nlanguage = no\n"
        << "hi"
        << "[shop]\nserver = x\nlanguage = hi\n\n[other]\nlanguage = no\n";
    QTest::newRow("a file without [shop]") << "[other]\nk = v\n"
                                           << "ar"
                                           << "[other]\nk = v\n[shop]\nlanguage = ar\n";
  }
  void settingsKeepTheirOtherLines() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(data::settingsWith(text, QStringLiteral("language"), value), written);
  }

  // A machine set to German, with no language chosen by the shop, shows the program's English.
  void theSystemLanguageAloneChangesNothing() {
    const testsupport::RegionalSetting german(QStringLiteral("de_DE"));
    qputenv("LANGUAGE", "de");
    frame::useLanguage(app::shopLanguage());
    qunsetenv("LANGUAGE");
    QCOMPARE(data::language::chosen(), QStringLiteral("en"));
    QWidget* screen = windowtest::open(QStringLiteral("Itementry"));
    QCOMPARE(control<QLabel>(screen, "Label1")->text(), QStringLiteral("ITEM MASTER"));
    QCOMPARE(control<QPushButton>(screen, "cmdRefresh")->text(), QStringLiteral("Refresh"));
    QVERIFY(!screen->isRightToLeft());
  }

  // Qt's own texts (a text box's menu, the buttons of a box) follow a chosen language where Qt
  // brings a translation; Hindi has none, and they stay in English there.
  void qtTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");  // the first entry of a text box's menu
    QTest::newRow("en") << "en"
                        << "&Undo";
    QTest::newRow("de") << "de"
                        << "&Rückgängig";
    QTest::newRow("fr") << "fr"
                        << "&Annuler";
    QTest::newRow("es") << "es"
                        << "&Deshacer";
    QTest::newRow("hi") << "hi"
                        << "&Undo";
    QTest::newRow("ar") << "ar"
                        << "&تراجع";
  }
  void qtTextsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, undo);
    useLanguage(language);
    QLineEdit box;
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
  }

  // The set-up tool says what it did in the shop's language, or in the one asked for this run;
  // the shop that chose none reads the tool's English.
  void theToolSpeaksTheShopsLanguage() {
    testsupport::ProgramFolder folder;
    const auto tool = [&](QStringList arguments, const QByteArray& input = {}) {
      return testsupport::runTool(arguments << "--folder" << folder.path(), input);
    };
    QCOMPARE(tool({"adduser", "Asha"}, "secret\n").out, QStringLiteral("Added the user Asha.\n"));
    QCOMPARE(tool({"language", "de"}).exitCode, 0);
    QCOMPARE(tool({"adduser", "Ravi"}, "secret\n").out,
             QStringLiteral("Der Benutzer Ravi wurde angelegt.\n"));
    QCOMPARE(tool({"passwd", "Nobody"}, "x\n").err,
             QStringLiteral("tarvello-admin: Es gibt keinen Benutzer Nobody.\n"));
    QCOMPARE(tool({"case-rule"}).out,
             QStringLiteral("Der Laden vergleicht seine Texte ohne Rücksicht auf Groß- und "
                            "Kleinschreibung nach dieser Regel: die allgemeine Regel (I mit i; İ "
                            "und ı getrennt).\n"));
    QCOMPARE(tool({"deluser", "Ravi", "--language", "es"}).out,
             QStringLiteral("Se eliminó el usuario Ravi.\n"));
    const testsupport::ToolRun wrong = tool({"users", "surplus"});
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY2(wrong.err.contains("users nimmt keine Argumente."), qPrintable(wrong.err));
  }

  // What the tool's work on the shop's file says, down to the parts it puts together (a column's
  // name inside a line's fault, a rule inside a sentence), is in the language asked for.
  void theToolsWorkSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");  // FILE stands for a file in the folder
    QTest::addColumn<QByteArray>("file");        // what FILE holds; empty for no file
    QTest::addColumn<QString>("said");
    QTest::newRow("a backup that is not there")
        << "de" << QStringList{"restore", "FILE"} << QByteArray()
        << "tarvello-admin: Die Sicherung %1 wurde nicht gefunden.\n";
    QTest::newRow("a line without its quantity")
        << "fr" << QStringList{"import-items", "FILE"}
        << QByteArray("itemname,groupname,qty\nEnamel,Paint,\nBrush,Tools,x\n")
        << "tarvello-admin: Rien n'a été importé de %1 :\n  ligne 2 : la quantité manque.\n  "
           "ligne 3 : la quantité \"x\" n'est pas un nombre.\n";
    QTest::newRow("a rule the program has not")
        << "es" << QStringList{"case-rule", "greek"} << QByteArray()
        << "tarvello-admin: la regla es general, turkish o azerbaijani, no greek.\n"
           "Ejecute 'tarvello-admin case-rule --help' para ver su uso.\n";
    QTest::newRow("a file that is there")
        << "ar" << QStringList{"export", "sale", "FILE"} << QByteArray("kept\n")
        << "tarvello-admin: الملف %1 موجود من قبل وتُرك كما "
           "هو؛ أعطِ --force لاستبداله.\n";
  }
  void theToolsWorkSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(QString, said);
    testsupport::ProgramFolder folder;
    const QString path = folder.path() + QStringLiteral("/items.csv");
    if (!file.isEmpty()) {
      QFile written(path);
      QVERIFY(written.open(QIODevice::WriteOnly));
      written.write(file);
    }
    arguments.replaceInStrings(QStringLiteral("FILE"), path);
    const testsupport::ToolRun run =
        testsupport::runTool(arguments << QStringLiteral("--language") << language
                                       << QStringLiteral("--folder") << folder.path());
    QVERIFY(run.exitCode != 0);
    QCOMPARE(run.err, said.contains(QLatin1String("%1")) ? said.arg(data::shownPath(path)) : said);
  }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
