#pragma once
// What the set-up tool does, as a library, so the tests and the benchmark make their databases
// with the tool's own code.

#include <QString>
#include <QStringList>

#include "data/casefold.h"

namespace data::upkeep {

// Creates database.mdb in the folder with the six tables, their columns and indexes, and returns
// its path. Where the folder's database.mdb is a link to a file not yet there (an installed
// program's folder), the database is made where the link leads. Refuses (throws
// data::EngineError) when the folder is missing or a database file is already there.
QString createDatabase(const QString& folder);
// The statements that make those tables and indexes in an empty database file, the item
// master's indexes folding its texts by the rule (data/casefold.h).
QStringList fileSchemaSql(data::CaseRule rule = data::CaseRule::General);
// Makes a new file at path (never one that is there) with the six tables and the tables that
// extraSql makes, given to the owner and group of its folder as the database is (groupReads: see
// data::giveToFolder). A file begun and not finished is removed. Throws data::EngineError.
void createShopFile(const QString& path, const QStringList& extraSql = {}, bool groupReads = false);

// Users of userlog. The password is stored as a hash (data/password.h).
void addUser(const QString& folder, const QString& name, const QString& password);
void setPassword(const QString& folder, const QString& name,
                 const QString& password);                    // unknown user: throws
void deleteUser(const QString& folder, const QString& name);  // unknown user: throws
QStringList users(const QString& folder);

// How the shop's texts compare without regard to case (data/casefold.h), on its file or server.
data::CaseRule caseRule(const QString& folder);
// The shop's texts compare by the rule from now on, on every till (data::Connection::
// setCaseRule). A file the program has open is refused (every screen would still compare by the
// old rule until opened again): close the program first.
void setCaseRule(const QString& folder, data::CaseRule rule);

}  // namespace data::upkeep
