// Passwords are kept as Argon2id hashes; the typed text must match exactly.

#include <QTest>

#include "data/password.h"

class PasswordTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first test. The cheaper hashing stays on for the whole class, except
  // where shippedLimitsAreInteractive() turns it off.
  void initTestCase() { data::setFastPasswordHashingForTesting(true); }

  void typedTextMustMatchExactly_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << "Secret1"
                          << "Secret1" << true;
    QTest::newRow("other case") << "Secret1"
                                << "secret1" << false;
    // Blanks count on both sides: this row and the next fail if either the stored or the typed
    // text is trimmed.
    QTest::newRow("trailing blank typed") << "Secret1"
                                          << "Secret1 " << false;
    QTest::newRow("trailing blank stored") << "Secret1 "
                                           << "Secret1 " << true;
    // An empty password is hashed like any other and matches empty input, unlike an empty stored
    // text, which noHashNeverMatches() expects to match nothing.
    QTest::newRow("empty password") << ""
                                    << "" << true;
    QTest::newRow("empty typed") << "x"
                                 << "" << false;
    QTest::newRow("non-ASCII") << QString::fromUtf8("p\xc3\xa4ss \xf0\x9f\x94\x91")
                               << QString::fromUtf8("p\xc3\xa4ss \xf0\x9f\x94\x91") << true;
  }
  void typedTextMustMatchExactly() {
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    const QString hash = data::hashPassword(password);
    QVERIFY(hash.startsWith("$argon2id$"));
    QCOMPARE(data::verifyPassword(hash, typed), matches);
  }

  // Equal passwords give different hashes, so two hashes can't be compared to check a password;
  // verifyPassword() has to work from the salt kept in the stored text.
  void freshSaltEachTime() {
    const QString first = data::hashPassword("pw");
    const QString second = data::hashPassword("pw");
    QVERIFY(first != second);
    QVERIFY(data::verifyPassword(first, "pw") && data::verifyPassword(second, "pw"));
  }

  void shippedLimitsAreInteractive() {
    data::setFastPasswordHashingForTesting(false);
    const QString hash = data::hashPassword("pw");
    // Back on before the checks, which return from the function when they fail and would leave the
    // later tests with the slow hashing.
    data::setFastPasswordHashingForTesting(true);
    // The hash text carries its own cost: m is in KiB, so 65536 is 64 MiB, and t=2 is two passes.
    // That is why the hash still verifies with the fast setting back on.
    QVERIFY2(hash.contains("$m=65536,t=2,"), qPrintable(hash));
    QVERIFY(data::verifyPassword(hash, "pw"));
  }

  void noHashNeverMatches_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("null") << QString() << "";
    QTest::newRow("empty") << ""
                           << "";
    // Stored text that isn't a hash must not be compared as a plain password, even when both are
    // equal.
    QTest::newRow("password in the clear") << "pw"
                                           << "pw";
    QTest::newRow("other hash kind") << "$argon2i$v=19$m=4096,t=3,p=1$c2FsdA$aGFzaA"
                                     << "pw";
    QTest::newRow("broken hash") << "$argon2id$v=19$m=8,t=1,p=1$broken"
                                 << "pw";
    // Passes a check of the prefix alone but has no parameters, salt or hash after it.
    QTest::newRow("prefix alone") << "$argon2id$"
                                  << "";
    QTest::newRow("very long") << "$argon2id$" + QString(500, 'a') << "pw";
  }
  // A malformed hash has to come back as false; an exception from verifyPassword() would fail the
  // test too.
  void noHashNeverMatches() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QVERIFY(!data::verifyPassword(stored, typed));
  }
};

QTEST_GUILESS_MAIN(PasswordTest)
#include "tst_password.moc"
