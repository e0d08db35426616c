// The multi-line text box: CR LF line breaks in and out, Enter breaks the line, and a length
// limit in which each line break counts as two characters, for typing and for pasting.

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "frame/memobox.h"

// Checks the multi-line box by setting, typing or pasting text and comparing what text() gives
// back. Most slots have a partner ending in _data that fills a table; Qt Test runs the slot once
// per row, each time with a new box, so no row depends on another. Where a limit matters,
// setMaxLength() comes before the text goes in. The later slots look past the text, at cursor,
// scroll bars and undo history after setText(), and at the box's fixed settings.
class MemoBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void lineBreaksInAndOut_data() {
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << "12 Main Road\r\nTown"
                           << "12 Main Road\r\nTown";
    // A bare LF comes back as CR LF, so text() need not equal the string given to setText().
    QTest::newRow("LF") << "12 Main Road\nTown"
                        << "12 Main Road\r\nTown";
    QTest::newRow("empty lines") << "a\r\n\r\nb\r\n"
                                 << "a\r\n\r\nb\r\n";
    QTest::newRow("one line") << "Town"
                              << "Town";
    QTest::newRow("blanks kept") << "  a  \r\n  "
                                 << "  a  \r\n  ";
  }
  void lineBreaksInAndOut() {
    QFETCH(QString, set);
    QFETCH(QString, text);
    frame::MemoBox box;
    box.setText(set);
    QCOMPARE(box.text(), text);
  }

  void typing_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("typed");  // "|" stands for Enter
    QTest::addColumn<QString>("text");
    QTest::newRow("no limit") << 0 << "ab|cd||e"
                              << "ab\r\ncd\r\n\r\ne";
    QTest::newRow("up to the limit") << 6 << "abcdefgh"
                                     << "abcdef";
    // "abc" takes 3 of the 5 characters and Enter the other 2, so "d" finds no room.
    QTest::newRow("a break counts two") << 5 << "abc|d"
                                        << "abc\r\n";
    // "abcd" leaves one character free, too little for a break. Enter is refused, but the "e"
    // typed after it still fits.
    QTest::newRow("no room for a break") << 5 << "abcd|e"
                                         << "abcde";
    QTest::newRow("breaks only") << 4 << "|||"
                                 << "\r\n\r\n";
  }
  void typing() {
    QFETCH(int, maxLength);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    frame::MemoBox box;
    box.setMaxLength(maxLength);
    box.show();
    for (const QChar c : typed) {
      if (c == '|')
        QTest::keyClick(&box, Qt::Key_Return);
      else
        QTest::keyClicks(&box, QString(c));
    }
    QCOMPARE(box.text(), text);
  }

  void aFullBoxStillTakesTypingOverASelection() {
    frame::MemoBox box;
    box.setMaxLength(4);
    // Two letters and a break count 4, which fills the box. The first typed letter fits only
    // because it replaces the selection.
    box.setText("ab\r\n");
    box.show();
    box.selectAll();
    QTest::keyClicks(&box, "wxyz");
    QCOMPARE(box.text(), QString("wxyz"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.text(), QString("wxy"));  // no room for the break's two characters
  }

  void pasteIsCutToTheRoomLeft_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("fits") << 10 << "ab"
                          << "cd"
                          << "abcd";
    QTest::newRow("cut") << 5 << "ab"
                         << "cdefg"
                         << "abcde";
    // "ab" leaves room for 3: "c" and the whole break fill it, and "d" is cut.
    QTest::newRow("break at the edge") << 5 << "ab"
                                       << "c\r\nd"
                                       << "abc\r\n";
    // Room for 2: "c" goes in and the break no longer fits. The paste ends there, although "d"
    // alone would fit; typing differs, as it goes on after a refused break.
    QTest::newRow("break not split") << 4 << "ab"
                                     << "c\r\nd"
                                     << "abc";
    QTest::newRow("no limit") << 0 << ""
                              << "x\ny"
                              << "x\r\ny";
  }
  void pasteIsCutToTheRoomLeft() {
    QFETCH(int, maxLength);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    frame::MemoBox box;
    box.setMaxLength(maxLength);
    box.setText(before);
    // setText() leaves the cursor at the start, so without this move the paste would land in front
    // of the old text.
    box.moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(pasted);
    box.paste();
    QCOMPARE(box.text(), text);
  }

  // A box a list screen fills over what the user typed and scrolled: the new text alone, the
  // cursor and the view at its start, nothing to undo, nothing changed by the user.
  void settingTheTextStartsAfresh() {
    frame::MemoBox box;
    box.resize(120, 60);
    box.show();
    QTest::keyClicks(&box, "A first line much wider than the box");
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(&box, Qt::Key_Return);
      QTest::keyClicks(&box, "more");
    }
    // These two checks prove there is a scrolled view and an undo step to clear; without them the
    // zero and false results below could pass by themselves.
    QVERIFY(box.verticalScrollBar()->value() > 0);
    QVERIFY(box.document()->isUndoAvailable());
    box.setText("7 Market Road\r\nTown");
    QCOMPARE(box.text(), QString("7 Market Road\r\nTown"));
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.textCursor().hasSelection());
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.horizontalScrollBar()->value(), 0);
    QVERIFY(!box.document()->isUndoAvailable());
    QVERIFY(!box.document()->isModified());
    // With no history left, undo must not bring back the typed text.
    box.undo();
    QCOMPARE(box.text(), QString("7 Market Road\r\nTown"));
    box.setText(QString());
    QCOMPARE(box.text(), QString());
  }

  // A new text over the one the box holds, sharing its start, its end or nothing with it.
  void aNewTextOverTheOld_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first line differs") << "12 Main Road\r\nTown"
                                        << "13 Main Road\r\nTown";
    QTest::newRow("a line more") << "12 Main Road"
                                 << "12 Main Road\r\nTown";
    QTest::newRow("a line less") << "12 Main Road\r\nTown"
                                 << "12 Main Road";
    QTest::newRow("break only changes") << "a\r\nb"
                                        << "ab";
    // The break moves one letter to the left; both texts begin with "aa" and end with "aaa".
    QTest::newRow("repeated letters") << "aaa\r\naaa"
                                      << "aa\r\naaaa";
    QTest::newRow("the same") << "x\r\ny"
                              << "x\r\ny";
    QTest::newRow("nothing in common") << "abc"
                                       << "\r\nxyz\r\n";
    QTest::newRow("to empty") << "abc\r\n"
                              << "";
  }
  void aNewTextOverTheOld() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    frame::MemoBox box;
    box.setText(before);
    // This second call is the one under test: however much the texts share, it must leave the
    // cursor at 0 and no undo step.
    box.setText(after);
    QCOMPARE(box.text(), after);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.document()->isUndoAvailable());
  }

  void scrollBarsAndTab() {
    frame::MemoBox box;
    QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the text.
    QVERIFY(box.tabChangesFocus());
  }
};

// Supplies main() with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MemoBoxTest)
#include "tst_memobox.moc"
