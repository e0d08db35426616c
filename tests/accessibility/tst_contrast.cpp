// Every text of every window reads under any desktop palette: each window is drawn under a light,
// a dark (as qt6ct's "darker" gives it) and a high-contrast palette, and each text's contrast
// against what lies behind it is measured on the drawn window itself. The window is drawn once as
// it is and once with that one text taken away; the pixels that differ are the text's, and the
// second drawing gives the background under each of them. The text's ratio (WCAG 2) is that of
// its strongest pixel. It must reach 4.5:1, or, for the few texts whose own colours give less, the
// ratio of those colours, whatever the palette. Controls that cannot be used are passed over.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "app/menu.h"
#include "frame/look.h"
#include "frame/screen.h"
#include "tests/accessibility/windows.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

namespace {

double luminance(QRgb colour) {
  auto channel = [](int value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
         0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// --- palettes ---

QPalette lightPalette() {
  return QApplication::style()->standardPalette();
}

// Roles in QPalette's order, as qt6ct keeps them in its colour schemes.
QPalette paletteOf(const QStringList& active, const QStringList& disabled) {
  QPalette palette;
  for (int role = 0; role < active.size() && role < QPalette::NColorRoles; ++role) {
    const auto r = QPalette::ColorRole(role);
    palette.setColor(QPalette::Active, r, QColor(active[role]));
    palette.setColor(QPalette::Inactive, r, QColor(active[role]));
    palette.setColor(QPalette::Disabled, r, QColor(disabled[role]));
  }
  return palette;
}

// qt6ct's "darker" colour scheme.
QPalette darkPalette() {
  const QStringList active = QStringLiteral(
                                 "#ffffff #424245 #979797 #5e5c5b #302f2e #4a4947 #ffffff #ffffff "
                                 "#ffffff #3d3d3d #222020 #e7e4e0 #12608a #f9f9f9 #0986d3 #a70b06 "
                                 "#5c5b5a #ffffff #3f3f36 #ffffff #ffffff")
                                 .split(u' ');
  QStringList disabled = active;
  for (int role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
    disabled[role] = QStringLiteral("#808080");
  return paletteOf(active, disabled);
}

// White on black, as a high-contrast desktop theme gives it.
QPalette highContrastPalette() {
  const QStringList active = QStringLiteral(
                                 "#ffffff #000000 #ffffff #c0c0c0 #ffffff #808080 #ffffff #ffffff "
                                 "#ffffff #000000 #000000 #ffffff #1aebff #000000 #ffff00 #00ff00 "
                                 "#000000 #ffffff #000000 #ffffff #c0c0c0")
                                 .split(u' ');
  QStringList disabled = active;
  for (int role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    disabled[role] = QStringLiteral("#00ff00");
  return paletteOf(active, disabled);
}

// --- the texts whose own colours fall short of 4.5:1 ---

constexpr QRgb kScreenBack = frame::bgr(frame::colour::screenBack);

struct OwnColours {
  QStringList windows;  // empty: any
  QString object;       // "hot entry": a menu entry in its red
  QRgb text;
  QRgb back;
};

const std::vector<OwnColours>& shortOfTheMark() {
  const QStringList greenTitles = {"MainScreen", "ViewAllDetails", "Itementry",   "Purchaseentry",
                                   "Saleentry",  "Billentry",      "DailyExpense"};
  static const std::vector<OwnColours> list = {
      {greenTitles, "Label1", frame::bgr(frame::colour::titleGreen), kScreenBack},
      {{}, "hot entry", frame::bgr(frame::colour::menuHover), frame::bgr(frame::colour::menuBack)},
      {{"frmSplash"}, "lblCompanyProduct", frame::bgr(0x000040C0), kScreenBack},
      {{"frmSplash"}, "lblProductName", frame::bgr(0x000000FF), kScreenBack},
  };
  return list;
}

// The ratio a text must reach.
double required(const QString& window, QWidget* widget) {
  auto* entry = qobject_cast<app::MenuEntry*>(widget);
  const QString object =
      entry && entry->isHot() ? QStringLiteral("hot entry") : widget->objectName();
  for (const OwnColours& own : shortOfTheMark())
    if (own.object == object && (own.windows.isEmpty() || own.windows.contains(window)))
      return std::min(4.5, contrast(own.text, own.back));
  return 4.5;
}

// --- measuring ---

// One text on a window: where it lies, and how to take it away and give it back.
struct Text {
  QWidget* widget;
  QWidget* area;  // where its pixels lie
  std::function<void()> takeAway;
  std::function<void()> giveBack;
};

void withPaletteText(Text& text, QWidget* owner, std::initializer_list<QPalette::ColorRole> roles) {
  auto saved = std::make_shared<QPalette>(owner->palette());
  text.takeAway = [owner, saved, roles = std::vector(roles)] {
    QPalette palette = *saved;
    for (QPalette::ColorRole role : roles)
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, Qt::transparent);
    owner->setPalette(palette);
  };
  text.giveBack = [owner, saved] { owner->setPalette(*saved); };
}

template <class W>
void withSetText(Text& text, W* widget) {
  const QString saved = widget->text();
  text.takeAway = [widget] { widget->setText(QString()); };
  text.giveBack = [widget, saved] { widget->setText(saved); };
}

// Whether another control lies over the middle of this one (the grid over the record boxes).
bool covered(QWidget* window, QWidget* widget) {
  QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
  return top && top != widget && !widget->isAncestorOf(top);
}

std::vector<Text> textsOf(QWidget* window) {
  std::vector<Text> texts;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) continue;
    // A control that cannot be used has no contrast to keep (WCAG 1.4.3): the bill's page
    // buttons while it has one page.
    if (!widget->isEnabled()) continue;
    if (!qobject_cast<QTableView*>(widget) && covered(window, widget)) continue;
    Text text{widget, widget, {}, {}};
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().trimmed().isEmpty()) continue;
      withSetText(text, label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().trimmed().isEmpty()) continue;
      withSetText(text, button);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      if (edit->text().trimmed().isEmpty()) continue;
      edit->deselect();
      withPaletteText(text, edit, {QPalette::Text});
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
      if (memo->toPlainText().trimmed().isEmpty()) continue;
      withPaletteText(text, memo, {QPalette::Text});
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
      if (header->orientation() != Qt::Horizontal || header->count() == 0) continue;
      withPaletteText(text, header, {QPalette::ButtonText});
    } else if (auto* table = qobject_cast<QTableView*>(widget)) {
      if (!table->model() || table->model()->rowCount() == 0) continue;
      text.area = table->viewport();
      withPaletteText(text, table, {QPalette::Text});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      if (combo->isEditable() || combo->currentText().isEmpty()) continue;
      withPaletteText(text, combo, {QPalette::ButtonText, QPalette::Text});
    } else {
      continue;
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

QImage drawn(QWidget* window, QWidget* area) {
  const QRect place(area->mapTo(window, QPoint(0, 0)), area->size());
  return window->grab(place & window->rect()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Measured {
  double ratio = 0;
  int pixels = 0;
  QRgb ink = 0;
  QRgb back = 0;
};

Measured measure(QWidget* window, Text& text) {
  const QImage with = drawn(window, text.area);
  text.takeAway();
  const QImage without = drawn(window, text.area);
  text.giveBack();
  Measured measured;
  for (int y = 0; y < with.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
    for (int x = 0; x < with.width(); ++x) {
      if (a[x] == b[x]) continue;
      ++measured.pixels;
      const double ratio = contrast(a[x], b[x]);
      if (ratio > measured.ratio) measured = {ratio, measured.pixels, a[x], b[x]};
    }
  }
  return measured;
}

QString describe(const Text& text, const Measured& m, double need) {
  return QStringLiteral("%1 %2:1 (ink %3 on %4, %5 pixels; needs %6)")
      .arg(text.widget->objectName().isEmpty()
               ? QString::fromLatin1(text.widget->metaObject()->className())
               : text.widget->objectName())
      .arg(m.ratio, 0, 'f', 2)
      .arg(QColor(m.ink).name(), QColor(m.back).name())
      .arg(m.pixels)
      .arg(need, 0, 'f', 2);
}

}  // namespace

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windowtest::registerAllScreens(); }
  void init();
  void cleanup();

  void everyTextReads_data();
  void everyTextReads();

 private:
  // Brings the window to a state that shows its texts: a menu with one entry under the mouse and
  // another chosen by keys, a text typed into the box with the focus, the grid shown.
  void showTexts(const QString& name, QWidget* window);

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  std::unique_ptr<testsupport::MessageLog> boxes_;
};

void ContrastTest::init() {
  folder_ = std::make_unique<testsupport::ProgramFolder>();
  folder_->exec(
      QStringLiteral("insert into itemmaster (serial_no, itemname, groupname, itemSize, qty) "
                     "values ('1', 'Brush', 'Paint', '18', 2)"));
  folder_->exec(
      QStringLiteral("insert into sale (sDate, cname, itemname, itemgroup, totalamount) values "
                     "('2024-01-02', 'Asha', 'Brush', 'Paint', 60)"));
  folder_->exec(
      QStringLiteral("insert into purchase (pDate, dealername, itemname, itemgroup, totalamount) "
                     "values ('2024-01-02', 'Ravi', 'Brush', 'Paint', 40)"));
  folder_->exec(
      QStringLiteral("insert into expense (edate, amount, detail) values "
                     "('2024-01-02', 15, 'Tea')"));
  boxes_ = std::make_unique<testsupport::MessageLog>();
}

void ContrastTest::cleanup() {
  windowtest::closeAll();
  QApplication::setPalette(lightPalette());
  boxes_.reset();
  folder_.reset();
}

void ContrastTest::showTexts(const QString& name, QWidget* window) {
  if (auto* menu = qobject_cast<app::Menu*>(window)) {
    QVERIFY(QTest::qWaitForWindowActive(menu));
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* hovered = menu->findChild<QWidget*>(QStringLiteral("Label3"));
    QTest::mouseMove(menu, hovered->geometry().center());
    return;
  }
  if (name == QLatin1String("frmLogin")) {
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtUserName")),
                     QStringLiteral("Asha"));
    QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtPassword")),
                     QStringLiteral("secret"));
    return;
  }
  if (auto* screen = qobject_cast<frame::Screen*>(window)) {
    QVERIFY(QTest::qWaitForWindowActive(screen));
    if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        box && box->text().isEmpty())
      QTest::keyClicks(box, QStringLiteral("Brush"));
    if (name.endsWith(QLatin1String(" grid"))) {
      QTest::mouseClick(screen->findChild<QWidget*>(QStringLiteral("cmdshowall")), Qt::LeftButton);
    }
    if (screen->status().isEmpty())
      screen->setStatus(QStringLiteral("Press Baskspace to return back"));
  }
}

void ContrastTest::everyTextReads_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QPalette>("palette");
  QStringList windows = windowtest::allWindows();
  windows << QStringLiteral("Saledetails grid") << QStringLiteral("Reorder grid");
  const std::pair<const char*, QPalette> palettes[] = {
      {"light", lightPalette()}, {"dark", darkPalette()}, {"high contrast", highContrastPalette()}};
  for (const auto& [paletteName, palette] : palettes)
    for (const QString& window : windows)
      QTest::addRow("%s, %s", qPrintable(window), paletteName) << window << palette;
}

void ContrastTest::everyTextReads() {
  QFETCH(QString, window);
  QFETCH(QPalette, palette);
  QApplication::setPalette(palette);
  const QString name = window.section(u' ', 0, 0) == QLatin1String("frmwelcome")
                           ? window
                           : window.section(u' ', 0, 0);
  QWidget* shown = windowtest::open(name);
  QVERIFY(shown);
  showTexts(window, shown);
  if (QTest::currentTestFailed()) return;

  const QString windowName = shown->objectName();
  std::vector<Text> texts = textsOf(shown);
  QVERIFY(!texts.empty());
  QStringList faults, shortOnes;
  for (Text& text : texts) {
    const Measured measured = measure(shown, text);
    const double need = required(windowName, text.widget);
    if (measured.pixels == 0 || measured.ratio < need - 0.05)
      faults << describe(text, measured, need);
    else if (measured.ratio < 4.5)
      shortOnes << describe(text, measured, need);
  }
  if (!shortOnes.isEmpty())
    qInfo("below 4.5:1 by their own colours: %s", qPrintable(shortOnes.join(u"; ")));
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
  QCOMPARE(boxes_->texts, QStringList());
}

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
