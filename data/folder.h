#pragma once
// Where the shop's database lies, and the connection texts the screens build to reach it.

#include <QString>

namespace data {

// The folder that holds the running program, where database.mdb and the temporary files lie.
QString programFolder();
// For tests and the benchmark: use another folder as the program's folder.
void setProgramFolder(const QString& folder);

inline constexpr char kDatabaseFileName[] = "database.mdb";

// "provider=microsoft.jet.oledb.4.0; data source=<folder>\database.mdb" (the login box)
QString loginConnectionText();
// "provider=microsoft.jet.oledb.4.0;data source=<folder>/Database.mdb" (every data screen)
QString screenConnectionText();
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<folder>/database.mdb;Persist Security Info=False;"
QString reportConnectionText();

// The path of the file a connection text names: the "data source" part, with "\" and "/" both
// taken as separators, and the file name matched without regard to case in its folder (the text
// is returned as written when no entry of the folder matches). A name that is a link gives the
// path it leads to, also when nothing is there yet. Throws BadConnectionText when the text names
// no data source.
QString databasePath(const QString& connectionText);

}  // namespace data
