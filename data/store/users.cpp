/*
 * Checks logins against userlog and maintains its rows. Passwords pass through hashPassword before
 * they are stored, and accepts compares by verifyPassword, so the stored text is never matched
 * directly with the typed one. The changing methods each make their own save, and accepts tells
 * the till how a login ended.
 */
#include "data/store/users.h"

#include "data/engine/engine.h"
#include "data/password.h"
#include "data/till/side.h"

namespace data::users {

bool accepts(Connection& connection, const QString& name, const QString& password) {
  Recordset users;
  users.openTable({QStringLiteral("userlog")}, connection);
  for (; !users.eof(); users.moveNext()) {
    const Value storedName = users.field(QStringLiteral("Name"));
    const Value storedPassword = users.field(QStringLiteral("password"));
    // The name must match exactly, case included. A wrong password does not end the loop, so a
    // later row with the same name can still be accepted.
    if (storedName.isText() && storedName.text() == name && storedPassword.isText() &&
        verifyPassword(storedPassword.text(), password)) {
      // The till is given the stored hash, not the password typed.
      if (till::Side* till = connection.till()) till->loggedIn(name, storedPassword.text());
      return true;
    }
  }
  if (till::Side* till = connection.till()) till->loginRefused(connection, name);
  return false;
}

void add(Connection& connection, const QString& name, const QString& password) {
  // Hashed before the Transaction opens, so the save spans only the insert.
  const QString hash = hashPassword(password);
  Transaction save(connection);
  const engine::Dialect& sql = connection.dialect();
  connection.execute(QStringLiteral("insert into userlog (Name, password) values (%1, %2)")
                         .arg(sql.parameter(1), sql.parameter(2)),
                     {name, hash});
  save.commit();
}

bool setPassword(Connection& connection, const QString& name, const QString& password) {
  const QString hash = hashPassword(password);
  Transaction save(connection);
  const engine::Dialect& sql = connection.dialect();
  // A count of 0 means no such name; the method then returns without commit(). Otherwise each row
  // with the name gets the new hash.
  if (connection.execute(QStringLiteral("update userlog set password = %1 where Name = %2")
                             .arg(sql.parameter(1), sql.parameter(2)),
                         {hash, name}) == 0)
    return false;
  save.commit();
  return true;
}

bool remove(Connection& connection, const QString& name) {
  Transaction save(connection);
  // As in setPassword, false means that no row had the name, and nothing is committed.
  if (connection.execute(QStringLiteral("delete from userlog where Name = %1")
                             .arg(connection.dialect().parameter(1)),
                         {name}) == 0)
    return false;
  save.commit();
  return true;
}

QStringList names(Connection& connection) {
  Recordset rows;
  rows.openWhole(QStringLiteral("select Name from userlog"), connection);
  QStringList list;
  for (; !rows.eof(); rows.moveNext()) {
    const Value name = rows.field(0);
    // Rows whose Name is null or not text are passed over, as accepts does.
    if (name.isText()) list << name.text();
  }
  return list;
}

}  // namespace data::users
