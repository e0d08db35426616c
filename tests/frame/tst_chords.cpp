// Chords of Alt, Ctrl and Meta type nothing into any kind of box, while what AltGr gives on a
// regional keyboard is typed, and access keys and editing shortcuts keep working.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "frame/memobox.h"
#include "frame/screen.h"

namespace {

class ChordScreen : public frame::Screen {
 public:
  ChordScreen() : frame::Screen(settings()) {
    txtname = addTextBox(QStringLiteral("txtname"), {3600, 3480, 2415, 345}, 40);
    addCaption(QStringLiteral("&Name"), 1560, 3480, txtname);
    txtaddress = addMemoBox(QStringLiteral("txtaddress"), {3600, 4000, 2415, 900}, 40);
    cmbgroup = addComboBox(QStringLiteral("cmbgroup"), {3600, 5000, 2415, 315});
    setTabOrder({txtname, txtaddress, cmbgroup, escapeButton()});
    setActivationFocus(txtname);
  }
  QLineEdit* txtname;
  frame::MemoBox* txtaddress;
  QComboBox* cmbgroup;

 private:
  static frame::FrameSettings settings() {
    frame::FrameSettings settings;
    settings.name = QStringLiteral("Saleentry");
    settings.layout = frame::Layout::Entry;
    settings.title = QStringLiteral("SALE MASTER");
    settings.titleTwips = {4650, 1440, 2820, 450};
    settings.ownsConnection = false;
    settings.previewKeys = true;
    return settings;
  }
};

QString boxText(QWidget* box) {
  if (auto* memo = qobject_cast<frame::MemoBox*>(box)) return memo->text();
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return static_cast<QLineEdit*>(box)->text();
}

// The widget that takes the keys of a box.
QWidget* keyTarget(QWidget* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return box;
}

void typePlain(QWidget* box, const QString& text) {
  for (const QChar c : text) QTest::keyClick(keyTarget(box), c.toLatin1());
}

}  // namespace

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class ChordsTest : public QObject {
  Q_OBJECT

  ChordScreen* screen_ = nullptr;

  QWidget* box(const QString& name) { return screen_->findChild<QWidget*>(name); }

 private slots:
  void init() {
    screen_ = frame::open<ChordScreen>();
    QVERIFY(QTest::qWaitForWindowActive(screen_));
  }
  void cleanup() {
    screen_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Each key press as a platform delivers it: its key, its modifiers and the text it carries.
  void keyInEveryKindOfBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");

    const Qt::KeyboardModifiers alt = Qt::AltModifier, ctrl = Qt::ControlModifier,
                                meta = Qt::MetaModifier, shift = Qt::ShiftModifier,
                                altGr = Qt::GroupSwitchModifier;
    const struct {
      const char* name;
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
      const char* typed;
    } keys[] = {
        {"Alt+S", Qt::Key_S, alt, "s", ""},
        {"Alt+R", Qt::Key_R, alt, "r", ""},
        {"Alt+X", Qt::Key_X, alt, "x", ""},
        {"Alt+U, an access key of the login", Qt::Key_U, alt, "u", ""},
        {"Alt+Shift+S", Qt::Key_S, alt | shift, "S", ""},
        {"Alt+1", Qt::Key_1, alt, "1", ""},
        {"Alt+Shift+1", Qt::Key_Exclam, alt | shift, "!", ""},
        {"Ctrl+Alt+S", Qt::Key_S, ctrl | alt, "s", ""},
        {"Ctrl+Alt+S as X delivers it", Qt::Key_S, ctrl | alt, "\x13", ""},
        {"Ctrl+S", Qt::Key_S, ctrl, "s", ""},
        {"Ctrl+Shift+S", Qt::Key_S, ctrl | shift, "S", ""},
        {"Meta+S", Qt::Key_S, meta, "s", ""},
        {"Alt+Meta+S", Qt::Key_S, alt | meta, "s", ""},
        {"Ctrl+AltGr+Q", Qt::Key_At, ctrl | altGr, "@", ""},
        {"Alt+é", Qt::Key_Eacute, alt, "é", ""},
        {"AltGr+Q as X delivers it", Qt::Key_At, altGr, "@", "@"},
        {"AltGr+E as X delivers it", 0x20ac, altGr, "€", "€"},
        {"AltGr+Shift as X delivers it", Qt::Key_Backslash, altGr | shift, "\\", "\\"},
        {"AltGr+Q as Windows delivers it", Qt::Key_Q, ctrl | alt, "@", "@"},
        {"AltGr+Q as Windows delivers it, by its character", Qt::Key_At, ctrl | alt, "@", "@"},
        {"AltGr+E as Windows delivers it", Qt::Key_E, ctrl | alt, "€", "€"},
        {"AltGr+8 as Windows delivers it", Qt::Key_8, ctrl | alt, "[", "["},
        {"AltGr+L on a Polish keyboard", Qt::Key_L, ctrl | alt, "ł", "ł"},
        {"a key of its own", Qt::Key_S, Qt::NoModifier, "s", "s"},
        {"Shift", Qt::Key_S, shift, "S", "S"},
        {"a joiner with Ctrl+Shift", Qt::Key_2, ctrl | shift, "\u200c", "\u200c"},
    };
    for (const char* box : {"txtname", "txtaddress", "cmbgroup"})
      for (const auto& key : keys)
        QTest::addRow("%s, %s", box, key.name)
            << QString::fromLatin1(box) << key.key << key.modifiers << QString::fromUtf8(key.text)
            << QString::fromUtf8(key.typed);
  }
  void keyInEveryKindOfBox() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QWidget* target = box == QLatin1String("cmbgroup") ? keyTarget(this->box(box)) : this->box(box);
    QTest::mouseClick(box == QLatin1String("txtaddress") ? screen_->txtaddress->viewport() : target,
                      Qt::LeftButton);
    typePlain(this->box(box), QStringLiteral("Gloss"));
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
    QCOMPARE(boxText(this->box(box)), QStringLiteral("Gloss") + typed);
    QCOMPARE(QApplication::focusWidget(), this->box(box));
  }

  // Alt with a caption's access key moves the focus there and types nothing, from every kind of
  // box; the box it left keeps its text.
  void accessKeyMovesTheFocus_data() {
    QTest::addColumn<QString>("from");
    for (const char* from : {"txtaddress", "cmbgroup"})
      QTest::newRow(from) << QString::fromLatin1(from);
  }
  void accessKeyMovesTheFocus() {
    QFETCH(QString, from);
    typePlain(screen_->txtname, QStringLiteral("Gloss"));
    QWidget* start = keyTarget(box(from));
    start->setFocus();
    typePlain(box(from), QStringLiteral("ab"));
    QTest::keyClick(start, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), screen_->txtname);
    QCOMPARE(boxText(box(from)), QStringLiteral("ab"));
    QTest::keyClick(screen_->txtname, Qt::Key_End);
    typePlain(screen_->txtname, QStringLiteral("y"));
    QCOMPARE(screen_->txtname->text(), QStringLiteral("Glossy"));
  }

  // The shortcuts that insert nothing of their own keep their work; pasting still pastes.
  void editingShortcutsKeepWorking() {
    QLineEdit* name = screen_->txtname;
    typePlain(name, QStringLiteral("Gloss"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(name->selectedText(), QStringLiteral("Gloss"));
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gloss"));
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(name->text(), QString());
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("Gloss"));

    frame::MemoBox* address = screen_->txtaddress;
    QTest::mouseClick(address->viewport(), Qt::LeftButton);
    QTest::keyClick(address, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(address->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gloss"));

    // Alt+Down still opens the list of a combo box.
    screen_->cmbgroup->addItems({QStringLiteral("Paint"), QStringLiteral("Putty")});
    screen_->cmbgroup->setCurrentIndex(-1);
    QTest::keyClick(keyTarget(screen_->cmbgroup), Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(screen_->cmbgroup->view()->isVisible());
    screen_->cmbgroup->hidePopup();
    QCOMPARE(screen_->cmbgroup->currentText(), QString());
  }
};

QTEST_MAIN(ChordsTest)
#include "tst_chords.moc"
