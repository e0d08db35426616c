#pragma once
// The store's operations on the users who may log in, userlog. Passwords are kept as hashes
// (data/password.h).

#include <QString>
#include <QStringList>

#include "data/database.h"

namespace data::users {

// True when a row holds exactly this name and a password hash the typed password matches.
// Rows are looked at in the order the database gives them; case and blanks count, and a row
// without a value matches nothing.
bool accepts(Connection& connection, const QString& name, const QString& password);

// The set-up tool's work, each as one save. The password is hashed here.
void add(Connection& connection, const QString& name, const QString& password);
// False when there is no user of that name; nothing is changed then.
bool setPassword(Connection& connection, const QString& name, const QString& password);
bool remove(Connection& connection, const QString& name);
QStringList names(Connection& connection);

}  // namespace data::users
