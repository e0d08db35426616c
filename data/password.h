#pragma once
// Passwords of userlog are kept as salted slow hashes (Argon2id strings), never in the clear.

#include <QString>

namespace data {

// A new Argon2id hash string of the password (a fresh salt each time).
QString hashPassword(const QString& password);
// True when the typed text is the password the hash was made from. A null, empty or malformed
// hash never matches. Case and blanks count.
bool verifyPassword(const QString& hash, const QString& typed);

// Tests only: hashes made from now on use libsodium's least work and memory, so a test that
// makes many users stays quick. Verifying reads the limits from the hash itself.
void setFastPasswordHashingForTesting(bool fast);

}  // namespace data
