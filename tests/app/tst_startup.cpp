// Start-up and login: the splash box gives way to the login box once, the login accepts exactly
// the names and passwords of userlog, and the result box leads to the main menu or to the end.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/login.h"
#include "app/shell.h"
#include "app/splash.h"
#include "app/welcome.h"
#include "data/password.h"
#include "data/upkeep/setup.h"
#include "tests/app/apptest.h"
#include "tests/support/messagelog.h"
#include "tests/support/programfolder.h"

using apptest::control;
using apptest::window;
using apptest::windowCount;

namespace {

// A user row as the set-up tool makes it, or a raw row put straight into userlog.
struct UserRow {
  QString name;
  QString password;
  // The kind decides how login() writes the row. Tool stores a hash of the password, RawText
  // stores the password as it stands, and NullName and NullPassword put an empty data::Value in
  // that column and ignore the text given here. Tool is the default, so a row of two items such as
  // {"admin", "Secret 1"} is a hashed one.
  enum Kind { Tool, RawText, NullName, NullPassword } kind = Tool;
};

}  // namespace

// QFETCH and addColumn carry values as meta types, so the list must be declared as one. The macro
// specialises a Qt template and has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(UserRow)
Q_DECLARE_METATYPE(QList<UserRow>)

class StartupTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ProgramFolder> folder_;
  // Collects the texts of message boxes, so a test can check which were shown, or that none was.
  std::unique_ptr<testsupport::MessageLog> boxes_;

  // The box deletes itself once it closes, so a test that expects it to go holds the result in a
  // QPointer. A box that does not become active gives only a warning here: QVERIFY returns without
  // a value and cannot stand in a function that returns one.
  app::Login* openLogin() {
    auto* login = new app::Login;
    login->showCentred();
    if (!QTest::qWaitForWindowActive(login)) qWarning("the login box did not become active");
    return login;
  }
  // Types as a keyboard does, a key press and release for each character.
  static void type(QWidget* box, const QString& text) {
    // The character travels as the event's text with an unknown key code, so "пароль ✓" is typed
    // as easily as "admin" and needs no key of its own.
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
      QApplication::sendEvent(box, &release);
    }
  }
  // Reading both boxes back shows a lost or altered character here rather than as a puzzling
  // refusal later. A failed QCOMPARE leaves only this helper: the test is marked as failed, but
  // its next lines still run.
  void typeLogin(app::Login* login, const QString& name, const QString& password) {
    type(control<QLineEdit>(login, "txtUserName"), name);
    type(control<QLineEdit>(login, "txtPassword"), password);
    QCOMPARE(control<QLineEdit>(login, "txtUserName")->text(), name);
    QCOMPARE(control<QLineEdit>(login, "txtPassword")->text(), password);
  }
  QString resultText() {
    QWidget* result = window("frmwelcome");
    return result ? control<QLabel>(result, "Label1")->text() : QString("(no result box)");
  }

 private slots:
  // Runs before each test function and again before each data row, so the users added for one row
  // are not there for the next.
  void init() {
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    boxes_ = std::make_unique<testsupport::MessageLog>();
  }
  // The windows go first, while the message log and the program folder they may still use exist.
  void cleanup() {
    apptest::closeAll();
    boxes_.reset();
    folder_.reset();
  }

  void splashGivesWayAtTheThirdTick() {
    // The splash deletes itself, and the QPointer turns null when that happens.
    QPointer<app::Splash> splash = new app::Splash;
    splash->showCentred();
    QCOMPARE(splash->timer()->interval(), 1000);
    QVERIFY(splash->timer()->isActive());
    // The ticks are called by hand, so the test need not wait three real seconds. No events are
    // handled between these calls, so the running timer cannot slip in a tick of its own and spoil
    // the count.
    splash->tick();
    splash->tick();
    QCOMPARE(splash->ticks(), qint16(2));
    QVERIFY(!window("frmLogin"));
    splash->tick();
    // The deletion comes through the event loop, which QTRY_VERIFY keeps running until the pointer
    // is null or the time is up.
    QTRY_VERIFY(!splash);
    QCOMPARE(windowCount("frmLogin"), 1);
    // With no name given, windows of any name count: the login box is the only one left.
    QCOMPARE(windowCount(), 1);
    QVERIFY(!app::programHasEnded());
  }

  void aKeyBeforeTheFirstTickOpensTheLoginOnce_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("a letter") << int(Qt::Key_A);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
  }
  void aKeyBeforeTheFirstTickOpensTheLoginOnce() {
    QFETCH(int, key);
    QPointer<app::Splash> splash = new app::Splash;
    splash->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    QTest::keyClick(splash, Qt::Key(key));
    QCOMPARE(windowCount("frmLogin"), 1);
    // Straight after the key the splash may be gone already or only hidden and waiting for its
    // deletion. Both are right, and the null test keeps the second half from using a deleted
    // splash.
    QVERIFY(!splash || !splash->isVisible());
    QVERIFY(!splash || !splash->timer()->isActive());
    // Should the timer still fire, it opens no second login box.
    if (splash) {
      // Three ticks are what opens the login box when no key is pressed, so fewer would prove
      // nothing here.
      for (int i = 0; i < 3; ++i) splash->tick();
    }
    QTRY_VERIFY(!splash);
    QCOMPARE(windowCount("frmLogin"), 1);
    QVERIFY(!app::programHasEnded());
  }

  void aKeyWithoutACharacterIsNoKeyPress() {
    auto* splash = new app::Splash;
    splash->showCentred();
    // Shift and F2 give no character at all, and Alt+X is a chord. None of the three may count as
    // the key press that opens the login box.
    QTest::keyClick(splash, Qt::Key_Shift);
    QTest::keyClick(splash, Qt::Key_F2);
    QTest::keyClick(splash, Qt::Key_X, Qt::AltModifier);
    QVERIFY(!window("frmLogin"));
    QVERIFY(splash->isVisible());
  }

  void login_data() {
    QTest::addColumn<QList<UserRow>>("rows");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    const QList<UserRow> admin = {{"admin", "Secret 1"}};
    // "shop" stands twice with another user between, so the check cannot stop at the first row of
    // a name: "second" is accepted only if the third row is looked at too. "first" belongs to shop
    // and must not let clerk in.
    const QList<UserRow> twoRowsOneName = {{"shop", "first"}, {"clerk", "x"}, {"shop", "second"}};
    QTest::newRow("exact name and password") << admin << "admin"
                                             << "Secret 1" << true;
    QTest::newRow("name in other case") << admin << "Admin"
                                        << "Secret 1" << false;
    QTest::newRow("password in other case") << admin << "admin"
                                            << "secret 1" << false;
    QTest::newRow("password with a trailing blank") << admin << "admin"
                                                    << "Secret 1 " << false;
    QTest::newRow("name with a trailing blank") << admin << "admin "
                                                << "Secret 1" << false;
    QTest::newRow("name with a leading blank") << admin << " admin"
                                               << "Secret 1" << false;
    QTest::newRow("unknown name") << admin << "nobody"
                                  << "Secret 1" << false;
    QTest::newRow("another user's password") << twoRowsOneName << "clerk"
                                             << "first" << false;
    QTest::newRow("two rows, first password") << twoRowsOneName << "shop"
                                              << "first" << true;
    QTest::newRow("two rows, second password") << twoRowsOneName << "shop"
                                               << "second" << true;
    QTest::newRow("two rows, neither password") << twoRowsOneName << "shop"
                                                << "third" << false;
    // Empty boxes against an empty table: finding no row has to mean refusal.
    QTest::newRow("empty userlog") << QList<UserRow>{} << ""
                                   << "" << false;
    QTest::newRow("empty boxes, no empty name") << admin << ""
                                                << "" << false;
    // The empty password in this row is not stored. The column gets no value, which must not be
    // taken for an empty password.
    QTest::newRow("a password of no value never matches")
        << QList<UserRow>{{"ghost", "", UserRow::NullPassword}} << "ghost"
        << "" << false;
    // The stored text equals the typed one, yet the login is refused, because what is stored is
    // not a hash of it.
    QTest::newRow("a password in the clear never matches")
        << QList<UserRow>{{"plain", "plain", UserRow::RawText}} << "plain"
        << "plain" << false;
    QTest::newRow("an empty stored password in the clear never matches")
        << QList<UserRow>{{"plain", "", UserRow::RawText}} << "plain"
        << "" << false;
    // The first row has the empty name but a stored password that cannot match; the second holds
    // the hash of "pw". The login is accepted only if the search goes on past the first.
    QTest::newRow("an empty name matches an empty name")
        << QList<UserRow>{{"", "", UserRow::RawText}, {"", "pw", UserRow::Tool}} << ""
        << "pw" << true;
    // The password would match, so the refusal rests on the name alone: a column of no value is
    // not the same as an empty name.
    QTest::newRow("an empty name never matches a name of no value")
        << QList<UserRow>{{"", "pw", UserRow::NullName}} << ""
        << "pw" << false;
    QTest::newRow("text beyond Latin") << QList<UserRow>{{"Zoë", "пароль ✓"}} << "Zoë"
                                       << "пароль ✓" << true;
  }
  void login() {
    QFETCH(QList<UserRow>, rows);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    for (const UserRow& row : rows) {
      switch (row.kind) {
        case UserRow::Tool:
          // A row with an empty name is written directly with the same kind of hash; only rows
          // with a name go through addUser.
          if (row.name.isEmpty()) {
            folder_->exec("insert into userlog (Name, password) values (?, ?)",
                          {row.name, data::hashPassword(row.password)});
          } else {
            data::upkeep::addUser(folder_->path(), row.name, row.password);
          }
          break;
        case UserRow::RawText:
          folder_->exec("insert into userlog (Name, password) values (?, ?)",
                        {row.name, row.password});
          break;
        case UserRow::NullName:
          folder_->exec("insert into userlog (Name, password) values (?, ?)",
                        {data::Value(), data::hashPassword(row.password)});
          break;
        case UserRow::NullPassword:
          folder_->exec("insert into userlog (Name, password) values (?, ?)",
                        {row.name, data::Value()});
          break;
      }
    }
    QPointer<app::Login> login = openLogin();
    typeLogin(login, name, password);
    QTest::mouseClick(control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
    // The box closes after one attempt whether it was accepted or refused; the outcome shows only
    // in the result box.
    QTRY_VERIFY(!login);
    QCOMPARE(windowCount(), 1);
    // Both sides must be of one type for QCOMPARE, hence the QString around the constant.
    QCOMPARE(resultText(), QString(accepted ? app::kLoginAccepted : app::kLoginRefused));
    QVERIFY(boxes_->texts.isEmpty());
  }

  void tabOrderAndAccessKeys() {
    app::Login* login = openLogin();
    auto* name = control<QLineEdit>(login, "txtUserName");
    auto* password = control<QLineEdit>(login, "txtPassword");
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClick(password, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(login, "cmdOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(login, "cmdCancel"));
    // The key goes to the Cancel button, which has the focus, so this also shows that the access
    // keys work from outside the two text boxes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), name);
  }

  // A chord in either box types nothing, so the one attempt is not spent on a name that was never
  // typed; Alt+U and Alt+P still move between the boxes, and what AltGr gives is typed.
  void chordsTypeNothingInTheLogin() {
    // The name and password both hold @ and the euro sign, the characters typed below with AltGr.
    // The login at the end succeeds only if these arrive and the chords leave nothing behind.
    data::upkeep::addUser(folder_->path(), QString::fromUtf8("asha@\u20ac"),
                          QString::fromUtf8("pw\u20ac@"));
    QPointer<app::Login> login = openLogin();
    auto* name = control<QLineEdit>(login, "txtUserName");
    auto* password = control<QLineEdit>(login, "txtPassword");
    // Sends Alt, Ctrl+Alt, Meta and Alt+Shift chords to one box. P and U are left out of the Alt
    // keys, as they would move the focus.
    auto chords = [](QWidget* box) {
      for (const Qt::Key key : {Qt::Key_S, Qt::Key_R, Qt::Key_X, Qt::Key_O})
        QTest::keyClick(box, key, Qt::AltModifier);
      for (const Qt::Key key : {Qt::Key_S, Qt::Key_Period, Qt::Key_Minus, Qt::Key_Comma})
        QTest::keyClick(box, key, Qt::ControlModifier | Qt::AltModifier);
      QTest::keyClick(box, Qt::Key_S, Qt::MetaModifier);
      QTest::keyClick(box, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    };
    const QString euro = QString::fromUtf8("\u20ac");
    type(name, "asha");
    chords(name);
    QTest::keyClick(name, '@', Qt::GroupSwitchModifier);
    // The euro sign lies outside Latin-1, so it cannot be passed as a char like '@' above; key
    // code and text are given separately. GroupSwitchModifier is Qt's name for AltGr.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key(0x20ac), euro, Qt::GroupSwitchModifier);
    QTest::keyClick(name, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), password);
    type(password, "pw");
    chords(password);
    QTest::sendKeyEvent(QTest::Click, password, Qt::Key(0x20ac), euro, Qt::GroupSwitchModifier);
    // A chord between two typed characters: the text must still read "pw€@" at the end, with no q
    // in it.
    QTest::keyClick(password, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(password, '@', Qt::GroupSwitchModifier);
    QTest::keyClick(password, Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), name);
    QCOMPARE(name->text(), QString::fromUtf8("asha@\u20ac"));
    QCOMPARE(password->text(), QString::fromUtf8("pw\u20ac@"));
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(!login);
    QCOMPARE(resultText(), QString(app::kLoginAccepted));
  }

  void enterActsAsOk() {
    data::upkeep::addUser(folder_->path(), "admin", "pw");
    QPointer<app::Login> login = openLogin();
    typeLogin(login, "admin", "pw");
    QTest::keyClick(control<QLineEdit>(login, "txtPassword"), Qt::Key_Return);
    QTRY_VERIFY(!login);
    QCOMPARE(resultText(), QString(app::kLoginAccepted));
  }

  void escapeActsAsCancelAndEndsTheProgram() {
    data::upkeep::addUser(folder_->path(), "admin", "pw");
    // The name and password are right, so an Escape that submitted them would show up as a result
    // box instead of no window at all.
    QPointer<app::Login> login = openLogin();
    typeLogin(login, "admin", "pw");
    QTest::keyClick(control<QLineEdit>(login, "txtPassword"), Qt::Key_Escape);
    QTRY_VERIFY(!login);
    QCOMPARE(windowCount(), 0);
    QVERIFY(app::programHasEnded());
  }

  // An engine error is shown; the login box stays for the user to mend it and try again.
  void anEngineErrorKeepsTheLoginBoxOpen_data() {
    QTest::addColumn<bool>("withDatabase");
    QTest::addColumn<QString>("error");
    QTest::newRow("no database file") << false << "Error 3024";
    QTest::newRow("no table userlog") << true << "Error 3078";
  }
  void anEngineErrorKeepsTheLoginBoxOpen() {
    QFETCH(bool, withDatabase);
    QFETCH(QString, error);
    folder_.reset();  // one program folder at a time
    folder_ = std::make_unique<testsupport::ProgramFolder>(withDatabase);
    // The database file is there but lacks the table, which gives a different engine error from a
    // missing file.
    if (withDatabase) folder_->exec("drop table userlog");
    app::Login* login = openLogin();
    // A password that no temporary folder named in the message can hold by chance.
    typeLogin(login, "admin", "pw!-#");
    QTest::mouseClick(control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
    QCOMPARE(boxes_->texts.size(), 1);
    QVERIFY2(boxes_->texts[0].startsWith(error), qPrintable(boxes_->texts[0]));
    QVERIFY2(!boxes_->texts[0].contains("pw!-#"), "no password in an error");
    // Lets the event loop run once, so that a box already marked for deletion would be gone before
    // the next check.
    QTest::qWait(1);
    QCOMPARE(window("frmLogin"), login);
    QVERIFY(!window("frmwelcome"));
    QVERIFY(!app::programHasEnded());

    // Mended, the same box logs in.
    folder_.reset();
    // The folder is replaced while the login box stays open, so the second click has to work with
    // the folder as it is now and not with anything kept from the failed attempt.
    folder_ = std::make_unique<testsupport::ProgramFolder>();
    data::upkeep::addUser(folder_->path(), "admin", "pw!-#");
    // Only now is the box expected to go, so only now is a guarded pointer needed.
    QPointer<app::Login> still = login;
    QTest::mouseClick(control<QPushButton>(login, "cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!still);
    QCOMPARE(resultText(), QString(app::kLoginAccepted));
  }

  void resultBoxAfterAnAcceptedLoginOpensTheMainMenu() {
    auto* result = new app::Welcome(true);
    result->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(result));
    QTest::keyClick(result, Qt::Key_Escape);  // no cancel button: nothing happens
    QVERIFY(result->isVisible());
    QTest::keyClick(control<QPushButton>(result, "cmdOK"), Qt::Key_Return);
    QTRY_VERIFY(window("MainScreen"));
    // The result box is gone as well, and the main menu stands alone.
    QCOMPARE(windowCount(), 1);
    QVERIFY(!app::programHasEnded());
  }

  void resultBoxAfterARefusedLoginEndsTheProgram() {
    auto* result = new app::Welcome(false);
    result->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(result));
    QCOMPARE(control<QLabel>(result, "Label1")->text(), QString(app::kLoginRefused));
    QTest::keyClick(result, Qt::Key_Escape);
    QVERIFY(result->isVisible());
    // A refused login ends the program only when OK is clicked, not when the result box appears or
    // Escape is pressed.
    QVERIFY(!app::programHasEnded());
    QTest::mouseClick(control<QPushButton>(result, "cmdOK"), Qt::LeftButton);
    QTRY_COMPARE(windowCount(), 0);
    QVERIFY(app::programHasEnded());
    QVERIFY(!window("MainScreen"));
  }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
