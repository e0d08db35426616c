// Where a shop's data lives: tarvello.ini read once for a program folder, and the places a
// password may stand in a server URI, which is never shown, written or let through unnoticed.

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "data/serveruri.h"
#include "data/shopsettings.h"
#include "tests/data/expect_error.h"

class ShopSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void passwordsOfAUri_data() {
    QTest::addColumn<QString>("uri");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("without");
    const QString plain = "postgresql://shop@counter1/shop";
    QTest::newRow("none") << plain << false << plain << plain;
    QTest::newRow("after the user") << "postgresql://shop:S3cr3t@counter1/shop" << true
                                    << "postgresql://shop:****@counter1/shop" << plain;
    QTest::newRow("empty, after the user") << "postgresql://shop:@counter1/shop" << false
                                           << "postgresql://shop:@counter1/shop" << plain;
    QTest::newRow("scheme in capitals")
        << "POSTGRES://shop:S3cr3t@counter1/shop" << true << "POSTGRES://shop:****@counter1/shop"
        << "POSTGRES://shop@counter1/shop";
    QTest::newRow("a parameter among others")
        << "postgresql:///shop?host=/run/pg&password=S3cr3t&user=shop" << true
        << "postgresql:///shop?host=/run/pg&password=****&user=shop"
        << "postgresql:///shop?host=/run/pg&user=shop";
    QTest::newRow("the only parameter") << "postgresql://counter1/shop?password=S3cr3t" << true
                                        << "postgresql://counter1/shop?password=****"
                                        << "postgresql://counter1/shop";
    QTest::newRow("a parameter's name percent-encoded")
        << "postgresql://counter1/shop?pass%77ord=S3cr3t&sslmode=require" << true
        << "postgresql://counter1/shop?pass%77ord=****&sslmode=require"
        << "postgresql://counter1/shop?sslmode=require";
    QTest::newRow("user and parameter")
        << "postgresql://shop:a@counter1/shop?password=b" << true
        << "postgresql://shop:****@counter1/shop?password=****" << plain;
    QTest::newRow("key = value") << "host=counter1 dbname=shop password=S3cr3t user=shop" << true
                                 << "host=counter1 dbname=shop password=**** user=shop"
                                 << "host=counter1 dbname=shop user=shop";
    QTest::newRow("key = value, quoted with blanks")
        << "host=counter1 password = 'S3 c\\'r3t' user=shop" << true
        << "host=counter1 password = **** user=shop"
        << "host=counter1 user=shop";
    QTest::newRow("key = value, first")
        << "password=S3cr3t host=counter1" << true << "password=**** host=counter1"
        << "host=counter1";
    QTest::newRow("a URI as the dbname of key = value")
        << "dbname='postgresql://shop:S3cr3t@counter1/shop'" << true
        << "dbname='postgresql://shop:****@counter1/shop'"
        << "dbname='postgresql://shop@counter1/shop'";
    QTest::newRow("key = value, none")
        << "host=counter1 dbname=shop" << false << "host=counter1 dbname=shop"
        << "host=counter1 dbname=shop";
  }
  void passwordsOfAUri() {
    QFETCH(QString, uri);
    QFETCH(bool, holds);
    QFETCH(QString, shown);
    QFETCH(QString, without);
    QCOMPARE(data::uriHoldsPassword(uri), holds);
    QCOMPARE(data::shownUri(uri), shown);
    QCOMPARE(data::withoutPassword(uri), without);
    QVERIFY(!data::uriHoldsPassword(data::withoutPassword(uri)));
  }

  void uriThatLibpqCannotRead_data() {
    QTest::addColumn<QString>("uri");
    QTest::newRow("unknown key") << "host=counter1 colour=blue";
    QTest::newRow("unclosed quote") << "host='counter1";
    QTest::newRow("line break") << "postgresql://shop@counter1/shop\nhost=elsewhere";
  }
  void uriThatLibpqCannotRead() {
    QFETCH(QString, uri);
    QString why;
    QVERIFY(!data::validUri(uri, &why));
    QVERIFY(!why.isEmpty());
  }

  // What a program folder's tarvello.ini says, or why it is refused.
  void settingsOfAFolder_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no settings file
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("server");   // expected; empty for a file shop
    QTest::addColumn<QString>("refusal");  // part of the expected error's text
    QTest::addColumn<QString>("till");     // expected, where the file names one
    const QByteArray server("[shop]\nserver = postgresql://shop@counter1/shop\n");
    const QByteArray password("[shop]\nserver = postgresql://shop:S3cr3t@counter1/shop\n");
    QTest::newRow("no file") << QByteArray() << 0600 << ""
                             << ""
                             << "";
    QTest::newRow("a server") << server << 0644 << "postgresql://shop@counter1/shop"
                              << ""
                              << "";
    QTest::newRow("comments, another section")
        << QByteArray("# a note\n; another\n[other]\nserver = postgresql://x@y/z\n") << 0644 << ""
        << ""
        << "";
    QTest::newRow("section and key in any case")
        << QByteArray("[Shop]\r\nSERVER=postgresql://shop@counter1/shop\r\n") << 0644
        << "postgresql://shop@counter1/shop"
        << ""
        << "";
    QTest::newRow("a line that is no setting") << QByteArray("[shop]\nserver\n") << 0644 << ""
                                               << "holds a line that is not KEY = VALUE"
                                               << "";
    QTest::newRow("a server libpq cannot read")
        << QByteArray("[shop]\nserver = host=counter1 colour=blue\n") << 0644 << ""
        << "names a server in a form that cannot be read"
        << "";
    QTest::newRow("a password others may read")
        << password << 0644 << ""
        << "holds a password and other users of this machine can read it"
        << "";
    QTest::newRow("a password only its owner reads")
        << password << 0600 << "postgresql://shop:S3cr3t@counter1/shop"
        << ""
        << "";
    QTest::newRow("others may change it")
        << server << 0666 << ""
        << "can be changed by every user of this machine, who could send the tills to a server of "
           "their own; it was not used. Let only its owner change it: chmod 640 "
        << "";
    QTest::newRow("its group may change it") << server << 0664 << "postgresql://shop@counter1/shop"
                                             << ""
                                             << "";
    QTest::newRow("the till it names")
        << QByteArray(server + "till = 1b9d-till\n") << 0640 << "postgresql://shop@counter1/shop"
        << ""
        << "1b9d-till";
  }
  void settingsOfAFolder() {
    QFETCH(QByteArray, contents);
    QFETCH(int, mode);
    QFETCH(QString, server);
    QFETCH(QString, refusal);
    QFETCH(QString, till);
    QTemporaryDir folder;
    if (!contents.isEmpty()) {
      QFile file(data::settingsFileOf(folder.path()));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(contents);
      file.close();
      QCOMPARE(::chmod(QFile::encodeName(file.fileName()), mode_t(mode)), 0);
    }
    try {
      const data::ShopSettings settings = data::ShopSettings::of(folder.path());
      QVERIFY2(refusal.isEmpty(), "the settings were not refused");
      QCOMPARE(settings.serverUri(), server);
      QCOMPARE(settings.engine(),
               server.isEmpty() ? data::EngineKind::File : data::EngineKind::Server);
      QVERIFY(!settings.shown().contains("S3cr3t"));
      if (!till.isEmpty()) QCOMPARE(settings.till(), till);
    } catch (const data::EngineError& error) {
      QVERIFY2(!refusal.isEmpty(), qPrintable(error.message()));
      QCOMPARE(error.number(), data::err::BadConnectionText);
      QVERIFY2(error.text().contains(refusal), qPrintable(error.text()));
      QVERIFY2(error.text().contains(data::settingsFileOf(folder.path())),
               qPrintable(error.text()));
      QVERIFY(!error.text().contains("S3cr3t"));
    }
  }

  // Where a move onto a server was stopped, nothing opens the folder's shop: the file it left,
  // or the server it was not yet named on.
  void aStoppedMoveKeepsTheFolderShut() {
    QTemporaryDir folder;
    data::writeSettingsFile(data::movingSettingsFileOf(folder.path()),
                            data::settingsText("postgresql://shop@counter1/shop"));
    QVERIFY(data::ShopSettings::stoppedMove(folder.path()).has_value());
    EXPECT_ENGINE_ERROR(data::ShopSettings::of(folder.path()), data::err::BadConnectionText);
    try {
      data::ShopSettings::of(folder.path());
    } catch (const data::EngineError& error) {
      QVERIFY2(error.text().contains("The move of the shop to postgresql://shop@counter1/shop was "
                                     "stopped before it ended") &&
                   error.text().contains("nothing was opened"),
               qPrintable(error.text()));
    }
    // Once tarvello.ini names the server the move has ended; a language alone does not end it.
    data::writeSettingsFile(data::settingsFileOf(folder.path()), "[shop]\nlanguage = de\n");
    QVERIFY(data::ShopSettings::stoppedMove(folder.path()).has_value());
    data::writeSettingsFile(
        data::settingsFileOf(folder.path()),
        data::settingsWith(data::settingsText("postgresql://shop@counter1/shop"), "till",
                           "till-1"));
    QVERIFY(!data::ShopSettings::stoppedMove(folder.path()).has_value());
    QCOMPARE(data::ShopSettings::of(folder.path()).till(), QString("till-1"));
    QVERIFY(data::newTill() != data::newTill());
  }
};

QTEST_GUILESS_MAIN(ShopSettingsTest)
#include "tst_shopsettings.moc"
