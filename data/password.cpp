/*
 * Turns a password into an Argon2id text and checks a typed password against such a text. The text
 * carries its own salt and cost settings, so checking needs nothing else and works whichever cost
 * was in force at hashing. Both directions start libsodium before using it and wipe their UTF-8
 * copy of the password on leaving, also by an exception.
 */
#include "data/password.h"

#include <sodium.h>

#include <QCoreApplication>
#include <mutex>
#include <stdexcept>

#include "data/error.h"

namespace data {

namespace {

bool fastHashing = false;

void initSodium() {
  static std::once_flag once;
  // A throw leaves the flag unset, so the next call tries again; sodium_init gives 1, no failure,
  // when already started.
  std::call_once(once, [] {
    if (sodium_init() < 0)
      throw EngineError(
          err::Failed, QCoreApplication::translate("Engine", "The password library cannot start."));
  });
}

// The UTF-8 bytes of a password, wiped when they are no longer needed.
class SecretBytes {
 public:
  explicit SecretBytes(const QString& text) : bytes_(text.toUtf8()) {}
  ~SecretBytes() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
  const char* data() const { return bytes_.constData(); }
  unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

 private:
  QByteArray bytes_;
};

}  // namespace

void setFastPasswordHashingForTesting(bool fast) {
  fastHashing = fast;
}

QString hashPassword(const QString& password) {
  initSodium();
  const SecretBytes secret(password);
  char hash[crypto_pwhash_STRBYTES];
  const unsigned long long ops =
      fastHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const size_t mem = fastHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  if (crypto_pwhash_str_alg(hash, secret.data(), secret.size(), ops, mem,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw EngineError(err::Failed, QCoreApplication::translate(
                                       "Engine", "Not enough memory to protect the password."));
  // The salt is random: hashing one password twice gives different texts, so compare through
  // verifyPassword.
  return QString::fromLatin1(hash);
}

bool verifyPassword(const QString& hash, const QString& typed) {
  if (!hash.startsWith(QLatin1String("$argon2id$"))) return false;
  const QByteArray stored = hash.toLatin1();
  // The text must fit crypto_pwhash_STRBYTES with its closing zero; an inner zero would cut it
  // short.
  if (stored.size() >= qsizetype(crypto_pwhash_STRBYTES) || stored.contains('\0')) return false;
  initSodium();
  const SecretBytes secret(typed);
  return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

}  // namespace data
