// On a shop's machine whose regional setting is German or Arabic, and no language chosen by the
// shop: Qt's own texts (here a text box's menu) speak the setting's language, as the machine's
// other programs do, while the program's own texts stay as they are written and its boxes keep
// their direction. CTest starts this test in the setting (LC_ALL, with the build's locales), as
// the desktop starts the program; TARVELLO_SETTING names it.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <clocale>
#include <memory>

#include "app/login.h"
#include "frame/language.h"
#include "tests/app/apptest.h"

using apptest::control;

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString setting = qEnvironmentVariable("TARVELLO_SETTING");
    QCOMPARE(QLocale::system().name(), setting);
    // The C library's locale is the setting's too, as Qt's start took it from the environment.
    QVERIFY2(QByteArray(std::setlocale(LC_ALL, nullptr)).startsWith(setting.toLatin1()),
             std::setlocale(LC_ALL, nullptr));
    // What the program does before its first window, with no language chosen.
    frame::useLanguage({});
  }

  void qtSpeaksTheSettingTheProgramItsOwnTexts() {
    const QString setting = qEnvironmentVariable("TARVELLO_SETTING");
    const QString undo = setting == "de_DE" ? u"&Rückgängig"_qs : u"&تراجع"_qs;
    app::Login login;
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    auto* name = control<QLineEdit>(&login, "txtUserName");
    const std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
    QVERIFY2(menu->actions().value(0) && menu->actions().first()->text().startsWith(undo),
             qPrintable(menu->actions().value(0)->text()));

    QStringList captions;
    for (QLabel* label : login.findChildren<QLabel*>("lblLabels")) captions << label->text();
    QCOMPARE(captions, QStringList({"&User Name:", "&Password:"}));
    QCOMPARE(control<QPushButton>(&login, "cmdOK")->text(), QString("OK"));
    QCOMPARE(control<QPushButton>(&login, "cmdCancel")->text(), QString("Cancel"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(login.isLeftToRight());
  }
};

QTEST_MAIN(QtTextsTest)
#include "tst_qttexts.moc"
