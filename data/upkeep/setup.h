#pragma once
// What the set-up tool does, as a library, so the tests and the benchmark make their databases
// with the tool's own code.

#include <QString>
#include <QStringList>

namespace data::upkeep {

// Creates database.mdb in the folder with the six tables, their columns and indexes, and returns
// its path. Where the folder's database.mdb is a link to a file not yet there (an installed
// program's folder), the database is made where the link leads. Refuses (throws
// data::EngineError) when the folder is missing or a database file is already there.
QString createDatabase(const QString& folder);
// The statements that make those tables and indexes in an empty database file.
QStringList fileSchemaSql();

// Users of userlog. The password is stored as a hash (data/password.h).
void addUser(const QString& folder, const QString& name, const QString& password);
void setPassword(const QString& folder, const QString& name,
                 const QString& password);                    // unknown user: throws
void deleteUser(const QString& folder, const QString& name);  // unknown user: throws
QStringList users(const QString& folder);

}  // namespace data::upkeep
