// Chords of Alt, Ctrl and Meta type nothing into any kind of box, whatever key they hold, while
// what AltGr gives on a regional keyboard is typed, by the rule of the X server and by the rule
// of Windows, and access keys and editing shortcuts keep working.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "frame/chords.h"
#include "frame/memobox.h"
#include "frame/screen.h"

namespace {

// A small screen with one box of each kind the tests type into: a text box, a memo box and a combo
// box. The boxes are public members, so the tests can reach them directly as well as by object
// name.
class ChordScreen : public frame::Screen {
 public:
  // settings() must be static because it supplies the base class argument, before the members of
  // this object exist.
  ChordScreen() : frame::Screen(settings()) {
    txtname = addTextBox(QStringLiteral("txtname"), {3600, 3480, 2415, 345}, 40);
    // The ampersand makes Alt+N the access key, which accessKeyMovesTheFocus depends on. The
    // caption takes the box it leads to, so txtname has to be created first.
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

// Reads the text of a box whatever its kind. A widget that is neither a memo box nor a combo box
// is taken for a QLineEdit without a check, so a new kind of box needs its own branch before the
// last line.
QString boxText(QWidget* box) {
  if (auto* memo = qobject_cast<frame::MemoBox*>(box)) return memo->text();
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return static_cast<QLineEdit*>(box)->text();
}

// The widget that takes the keys of a box.
QWidget* keyTarget(QWidget* box) {
  // An editable combo box edits its text in an inner line edit, so key events go there. The focus
  // is still reported on the combo box itself, which is why the tests compare focusWidget() with
  // the box and not with this target.
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return box;
}

// Types without modifiers, one click for each character. toLatin1() gives 0 for a character
// outside Latin-1, so other characters have to be sent with sendKeyEvent and their own text, as
// altGrCharactersType does.
void typePlain(QWidget* box, const QString& text) {
  for (const QChar c : text) QTest::keyClick(keyTarget(box), c.toLatin1());
}

}  // namespace

// Lets a test data column hold the modifiers; addColumn and QFETCH handle a column's type through
// the meta type system.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class ChordsTest : public QObject {
  Q_OBJECT

  ChordScreen* screen_ = nullptr;

  // Looks a box up by its object name, so a data row can name its box as plain text. The result is
  // null for a name the screen lacks.
  QWidget* box(const QString& name) { return screen_->findChild<QWidget*>(name); }

  // Clicks into the box as a user does; gives the widget that takes its keys.
  QWidget* clickInto(const QString& name) {
    // The mouse and the keys may need different widgets: a click in the memo box goes to its
    // viewport while its keys go to the box itself. For a combo box the click lands on the line
    // edit, not on the arrow, so the list stays closed.
    QWidget* target = keyTarget(box(name));
    QTest::mouseClick(
        name == QLatin1String("txtaddress") ? screen_->txtaddress->viewport() : target,
        Qt::LeftButton);
    return target;
  }

 private slots:
  // Each data row starts with a screen of its own. The wait matters because focusWidget() reports
  // a box only while its window is active.
  void init() {
    screen_ = frame::open<ChordScreen>();
    QVERIFY(QTest::qWaitForWindowActive(screen_));
  }
  // Deletions requested with deleteLater() wait for the event loop. Sending them here carries out
  // any that close() has posted, so an old screen does not linger into the next row.
  void cleanup() {
    screen_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Chords as the X server delivers them: the key, the modifiers, and the character the key
  // gives, which a chord of punctuation, digits or the number pad still carries. None types.
  void chordsTypeNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("texts");

    // On X11 AltGr is a modifier of its own. Alone it types, as altGrCharactersType shows, so it
    // appears in the chords below only together with Ctrl or Alt.
    const Qt::KeyboardModifiers alt = Qt::AltModifier, ctrl = Qt::ControlModifier,
                                meta = Qt::MetaModifier, shift = Qt::ShiftModifier,
                                altGr = Qt::GroupSwitchModifier, pad = Qt::KeypadModifier;
    const struct {
      const char* name;
      Qt::KeyboardModifiers modifiers;
    } chords[] = {
        {"Ctrl+Alt", ctrl | alt},
        {"Ctrl+Alt+Shift", ctrl | alt | shift},
        {"Alt", alt},
        {"Alt+Shift", alt | shift},
        {"Ctrl", ctrl},
        {"Ctrl+Shift", ctrl | shift},
        {"Meta", meta},
        {"Meta+Shift", meta | shift},
        {"Alt+Meta", alt | meta},
        {"Ctrl+AltGr", ctrl | altGr},
        {"Alt+AltGr", alt | altGr},
    };
    // The number pad reuses ordinary key codes and is told apart by its modifier, which is added
    // to the chord: Alt on the pad arrives as Alt plus Keypad. A rule that compares the modifiers
    // for equality would miss it.
    const struct {
      const char* name;
      QList<int> keys;
      // The lengths must match: past the end mid() gives an empty string, and a key sent without a
      // character would prove nothing.
      const char* texts;  // one character for each key
      Qt::KeyboardModifiers extra;
    } kinds[] = {
        {"letters", {Qt::Key_S, Qt::Key_R, Qt::Key_X, Qt::Key_U}, "srxu", {}},
        {"digits", {Qt::Key_1, Qt::Key_5, Qt::Key_0}, "150", {}},
        {"punctuation",
         {Qt::Key_Period, Qt::Key_Comma, Qt::Key_Minus, Qt::Key_Semicolon, Qt::Key_Apostrophe,
          Qt::Key_Slash, Qt::Key_Equal, Qt::Key_BracketLeft, Qt::Key_BracketRight,
          Qt::Key_Backslash, Qt::Key_QuoteLeft, Qt::Key_Exclam, Qt::Key_Question, Qt::Key_Colon,
          Qt::Key_Underscore, Qt::Key_Plus, Qt::Key_Less},
         ".,-;'/=[]\\`!?:_+<",
         {}},
        {"the number pad",
         {Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Plus,
          Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash},
         "150.,+-*/",
         pad},
    };
    // Three boxes, eleven chords and four kinds of key give 132 rows.
    for (const char* box : {"txtname", "txtaddress", "cmbgroup"})
      for (const auto& chord : chords)
        for (const auto& kind : kinds)
          QTest::addRow("%s, %s with %s", box, chord.name, kind.name)
              << QString::fromLatin1(box) << (chord.modifiers | kind.extra) << kind.keys
              << QString::fromLatin1(kind.texts);
  }
  // Sends the chords between "12" and "5". One that typed its period would leave "12.5" instead of
  // "125". The last digit also shows that the box still takes plain keys and that the cursor
  // stayed at the end.
  void chordsTypeNothing() {
    QFETCH(QString, box);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, keys);
    QFETCH(QString, texts);
    QWidget* target = clickInto(box);
    // The fetched name hides the method box(), hence this->box.
    typePlain(this->box(box), QStringLiteral("12"));
    for (int i = 0; i < keys.size(); ++i)
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(keys[i]), texts.mid(i, 1), modifiers);
    typePlain(this->box(box), QStringLiteral("5"));
    QCOMPARE(boxText(this->box(box)), QStringLiteral("125"));
    // A chord must not move the focus either. The one access key among the captions added here is
    // N, which is not among the keys sent.
    QCOMPARE(QApplication::focusWidget(), this->box(box));
  }

  // What AltGr gives on the common regional keyboards, as the X server delivers it (AltGr as a
  // modifier of its own, with Shift for the second character of a key), is typed as it stands;
  // so are the keys without a chord.
  void altGrCharactersType_data() {
    // Each character lies in the range that fits one QChar, which the test relies on when it sends
    // them one by one. The row without characters skips both loops and checks just the plain keys,
    // Shift+S and the non-joiner.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("shifted");  // the characters that AltGr gives with Shift
    const struct {
      const char* layout;
      const char* characters;
      const char* shifted;
    } layouts[] = {
        {"German", "@\u20ac{[]}\\~|\u00b5\u00b2\u00b3", "\u1e9e"},
        {"French", "~#{[|`\\^@]}\u20ac\u00a4", ""},
        {"Polish", "\u0105\u0107\u0119\u0142\u0144\u00f3\u015b\u017a\u017c\u20ac",
         "\u0104\u0106\u0118\u0141\u0143\u00d3\u015a\u0179\u017b"},
        {"Czech", "\\|\u20ac[]{}@#$&*<>\u0111\u0142\u00df\u00a4\u00f7\u00d7", "\u0110\u0141"},
        {"Nordic", "@\u00a3$\u20ac{[]}\\|\u00b5~", ""},
        {"Turkish", "@\u20ac\u20ba{[]}\\|~<>\u00e6\u00df", "\u00c6"},
        {"keys without a chord", "", ""},
    };
    for (const char* box : {"txtname", "txtaddress", "cmbgroup"})
      for (const auto& layout : layouts)
        QTest::addRow("%s, %s", box, layout.layout)
            << QString::fromLatin1(box) << QString::fromUtf8(layout.characters)
            << QString::fromUtf8(layout.shifted);
  }
  void altGrCharactersType() {
    QFETCH(QString, box);
    QFETCH(QString, characters);
    QFETCH(QString, shifted);
    QWidget* target = clickInto(box);
    typePlain(this->box(box), QStringLiteral("Gloss"));
    for (const QChar c : characters)
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::GroupSwitchModifier);
    // These are capitals already, so the code is used as it stands; Shift is added to AltGr.
    for (const QChar c : shifted)
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.unicode()), QString(c),
                          Qt::GroupSwitchModifier | Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_S, QStringLiteral("S"), Qt::ShiftModifier);
    // Ctrl+Shift with a digit types nothing in chordsTypeNothing, yet here the same modifiers must
    // let the character in. The modifiers alone therefore cannot decide; the character counts too.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_2, QString::fromUtf8("\u200c"),
                        Qt::ControlModifier | Qt::ShiftModifier);  // a non-joiner
    QCOMPARE(boxText(this->box(box)), QStringLiteral("Gloss") + characters + shifted +
                                          QStringLiteral("S") + QString::fromUtf8("\u200c"));
  }

  // Where AltGr arrives as Ctrl+Alt (Windows), Ctrl+Alt types what the key's AltGr level gives
  // on the regional keyboard, and nothing where the platform hands on the key's own character
  // because that level is empty.
  void altGrAsCtrlAlt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    // Comparing text with own separates most rows: "@" against "q" is AltGr typing, "." against
    // "." is a chord.
    QTest::addColumn<QString>("own");  // what the key gives alone on that keyboard
    QTest::addColumn<bool>("chord");
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Some rows show that the comparison is not enough. The control character \x13 differs from
    // "S" but is a chord, and so is "@" with Meta held. A plain "s" equals its own character and
    // still types. The two rows for German AltGr+Q differ just in key code and must agree.
    const struct {
      const char* name;
      int key;
      Qt::KeyboardModifiers modifiers;
      const char* text;
      const char* own;
      bool chord;
    } keys[] = {
        {"German AltGr+Q", Qt::Key_At, ctrlAlt, "@", "q", false},
        {"German AltGr+Q, by its letter", Qt::Key_Q, ctrlAlt, "@", "q", false},
        {"German AltGr+E", 0x20ac, ctrlAlt, "\u20ac", "e", false},
        {"German AltGr+7", Qt::Key_BraceLeft, ctrlAlt, "{", "7", false},
        {"German AltGr+\u00df", Qt::Key_Backslash, ctrlAlt, "\\", "\u00df", false},
        {"German AltGr+<", Qt::Key_Bar, ctrlAlt, "|", "<", false},
        {"French AltGr+\u00e9", Qt::Key_AsciiTilde, ctrlAlt, "~", "\u00e9", false},
        {"French AltGr+\u00e0", Qt::Key_At, ctrlAlt, "@", "\u00e0", false},
        {"Polish AltGr+L", 0x141, ctrlAlt, "\u0142", "l", false},
        {"Polish AltGr+Shift+L", 0x141, ctrlAlt | shift, "\u0141", "l", false},
        {"Czech AltGr+period", Qt::Key_Greater, ctrlAlt, ">", ".", false},
        {"Czech AltGr+minus", Qt::Key_Asterisk, ctrlAlt, "*", "-", false},
        {"Swedish AltGr+2", Qt::Key_At, ctrlAlt, "@", "2", false},
        {"Swedish AltGr+4", Qt::Key_Dollar, ctrlAlt, "$", "4", false},
        {"Turkish AltGr+Q", Qt::Key_At, ctrlAlt, "@", "q", false},
        {"Turkish AltGr+T", 0x20ba, ctrlAlt, "\u20ba", "t", false},
        {"a joiner with Ctrl+Shift", Qt::Key_2, Qt::ControlModifier | shift, "\u200c", "2", false},
        {"a key of its own", Qt::Key_S, {}, "s", "s", false},
        {"English Ctrl+Alt+period", Qt::Key_Period, ctrlAlt, ".", ".", true},
        {"English Ctrl+Alt+comma", Qt::Key_Comma, ctrlAlt, ",", ",", true},
        {"English Ctrl+Alt+minus", Qt::Key_Minus, ctrlAlt, "-", "-", true},
        {"English Ctrl+Alt+Shift+minus", Qt::Key_Minus, ctrlAlt | shift, "-", "-", true},
        {"English Ctrl+Alt+S", Qt::Key_S, ctrlAlt, "S", "S", true},
        {"English Ctrl+Alt+S, a control character", Qt::Key_S, ctrlAlt, "\x13", "S", true},
        {"English Ctrl+Alt+5", Qt::Key_5, ctrlAlt, "5", "5", true},
        {"English Ctrl+Alt and the number pad's 5", Qt::Key_5, ctrlAlt | Qt::KeypadModifier, "5",
         "5", true},
        {"German Ctrl+Alt+period", Qt::Key_Period, ctrlAlt, ".", ".", true},
        {"French Ctrl+Alt+1", Qt::Key_Ampersand, ctrlAlt, "&", "&", true},
        {"Alt+period", Qt::Key_Period, Qt::AltModifier, ".", ".", true},
        {"Ctrl+period", Qt::Key_Period, Qt::ControlModifier, ".", ".", true},
        {"Meta+period", Qt::Key_Period, Qt::MetaModifier, ".", ".", true},
        {"Ctrl+Alt+Meta with AltGr's @", Qt::Key_At, ctrlAlt | Qt::MetaModifier, "@", "q", true},
    };
    for (const auto& key : keys)
      QTest::newRow(key.name) << key.key << key.modifiers << QString::fromUtf8(key.text)
                              << QString::fromUtf8(key.own) << key.chord;
  }
  void altGrAsCtrlAlt() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, own);
    QFETCH(bool, chord);
    // The rule gets a constructed event and the key's own character as arguments, so this test
    // needs neither a Windows keyboard nor a particular layout.
    const QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(frame::isChordWhereAltGrIsCtrlAlt(&press, own), chord);
  }

  // Alt with a caption's access key moves the focus there and types nothing, from every kind of
  // box; the box it left keeps its text.
  void accessKeyMovesTheFocus_data() {
    // txtname is where the access key leads, so the start is one of the other two boxes.
    QTest::addColumn<QString>("from");
    for (const char* from : {"txtaddress", "cmbgroup"})
      QTest::newRow(from) << QString::fromLatin1(from);
  }
  void accessKeyMovesTheFocus() {
    QFETCH(QString, from);
    typePlain(screen_->txtname, QStringLiteral("Gloss"));
    QWidget* start = keyTarget(box(from));
    // For the combo box this is the inner line edit, which passes the focus on to the combo box.
    start->setFocus();
    typePlain(box(from), QStringLiteral("ab"));
    QTest::keyClick(start, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), screen_->txtname);
    QCOMPARE(boxText(box(from)), QStringLiteral("ab"));
    // Focus gained through a shortcut can select the whole text, and "y" would then replace it.
    // End drops the selection and puts the cursor last, so "Glossy" also shows that Alt+N added no
    // "n".
    QTest::keyClick(screen_->txtname, Qt::Key_End);
    typePlain(screen_->txtname, QStringLiteral("y"));
    QCOMPARE(screen_->txtname->text(), QStringLiteral("Glossy"));
  }

  // The shortcuts that insert nothing of their own keep their work; pasting still pastes.
  void editingShortcutsKeepWorking() {
    // The steps build on each other: Ctrl+A selects what Ctrl+C copies and Delete removes, and
    // Ctrl+Z brings it back. The copied "Gloss" stays on the clipboard for the memo box below.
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
    // Ctrl+Left moves the cursor away from the end; Ctrl+A selects the whole text from wherever
    // the cursor is, so the cut empties the box.
    QTest::keyClick(address, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(address, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(address->text(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Gloss"));

    // Alt+Down still opens the list of a combo box.
    screen_->cmbgroup->addItems({QStringLiteral("Paint"), QStringLiteral("Putty")});
    // Adding items to an empty combo box can make the first one current. Clearing the choice gives
    // the last check its meaning: opening and closing the list must leave the text empty.
    screen_->cmbgroup->setCurrentIndex(-1);
    QTest::keyClick(keyTarget(screen_->cmbgroup), Qt::Key_Down, Qt::AltModifier);
    // The list may take a few turns of the event loop to appear, so this check retries instead of
    // looking once.
    QTRY_VERIFY(screen_->cmbgroup->view()->isVisible());
    screen_->cmbgroup->hidePopup();
    QCOMPARE(screen_->cmbgroup->currentText(), QString());
  }
};

// Creates the QApplication that the widgets need and runs the private slots, with init() and
// cleanup() around each data row.
QTEST_MAIN(ChordsTest)
#include "tst_chords.moc"
