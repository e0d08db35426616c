// The longest text a user may type into a text box: typed and pasted text is held to it, a
// character outside the basic plane is never halved, and a text the program sets is never cut.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "frame/typinglimit.h"

namespace {

// Types each character as a key that produces it, as a keyboard or an input method does.
void typeText(QWidget* box, const QString& text) {
  // Going by code point keeps a surrogate pair in one key event: "😀" is two UTF-16 units in a
  // QString but arrives as a single press, not as two halves.
  for (const char32_t codePoint : text.toUcs4()) {
    const QString character = QString::fromUcs4(&codePoint, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(box, &release);
  }
}

}  // namespace

class TypingLimitTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs typing() once for each row, with a limit of 5 counted in UTF-16 units.
  void typing_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("fits") << ""
                          << "abc"
                          << "abc";
    QTest::newRow("stops at the limit") << ""
                                        << "abcdefg"
                                        << "abcde";
    // Three units and the emoji's two fill the limit exactly.
    QTest::newRow("emoji that fits") << "abc"
                                     << "😀"
                                     << "abc😀";
    // Four units leave room for one, so the emoji is dropped whole, and the "x" after it still
    // takes the fifth place.
    QTest::newRow("emoji one unit short is left out") << "abcd"
                                                      << "😀x"
                                                      << "abcdx";
    QTest::newRow("program text longer than the limit stays") << "abcdefgh"
                                                              << "x"
                                                              << "abcdefgh";
  }
  void typing() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QLineEdit box;
    new frame::TypingLimit(5, &box);
    // Set with the limit already in place, so the eight-unit row shows that setText passes it
    // uncut.
    box.setText(before);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setFocus();
    // False moves the cursor without selecting, so typed text is appended and replaces nothing.
    box.end(false);
    typeText(&box, typed);
    QCOMPARE(box.text(), after);
  }

  // Backspace must work although its result, five units, is still over the limit of 3; the "z" is
  // then refused.
  void longProgramTextShortensButDoesNotGrow() {
    QLineEdit box;
    new frame::TypingLimit(3, &box);
    box.setText(QStringLiteral("abcdef"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("abcde"));
    typeText(&box, QStringLiteral("z"));
    QCOMPARE(box.text(), QStringLiteral("abcde"));
  }

  // "ab" leaves room for four of 6: five characters are refused whole, not cut to fit, while four
  // go in.
  void pasteBeyondTheRoomLeftIsRefused() {
    QLineEdit box;
    new frame::TypingLimit(6, &box);
    box.setText(QStringLiteral("ab"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The second paste relies on this position too, so the refused one must leave the cursor
    // between "a" and "b".
    box.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    box.paste();
    QCOMPARE(box.text(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    box.paste();
    QCOMPARE(box.text(), QStringLiteral("a1234b"));
  }
};

QTEST_MAIN(TypingLimitTest)
#include "tst_typinglimit.moc"
