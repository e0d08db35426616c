#pragma once
// The server URI of a shop on a PostgreSQL server, and where a password may stand in it: the one
// reading of libpq's two forms of connection text that decides what is shown, what is written
// into tarvello.ini and what is refused.
//
//   postgresql://user:secret@host:5432/shop?sslmode=require&password=secret
//   host=counter1 dbname=shop user=shop password='secret'
//
// A password stands after the user's name in a URI ("user:secret@"), as a URI's parameter
// password=... (its name may be percent-encoded), as a key = value pair of the other form (the
// value quoted or not), or in either form inside a dbname that is itself a connection text.

#include <QString>

namespace data {

// True when the URI carries a password that is not empty, as libpq would read it.
bool uriHoldsPassword(const QString& uri);
// The URI as it may be shown or logged: every password replaced by "****".
QString shownUri(const QString& uri);
// The URI with every password taken out, the rest as written.
QString withoutPassword(const QString& uri);
// True when libpq can read the text as a connection URI or string, on one line; why not in *why.
bool validUri(const QString& uri, QString* why = nullptr);

}  // namespace data
