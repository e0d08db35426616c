#pragma once
// Where a shop's data lives: the database file beside the program (the default), or a PostgreSQL
// server that tarvello.ini in the program's folder names, shared by every till of the shop.
//
//   [shop]
//   server = postgresql://shop@counter1/shop
//
// No password belongs there: libpq's password file, or the server's peer or certificate
// authentication, supplies it.

#include <QString>

namespace data {

inline constexpr char kSettingsFileName[] = "tarvello.ini";

// The server URI the folder's tarvello.ini names, or empty when there is no such file or it names
// no server. A file that cannot be read or holds no [shop] section's server line in the expected
// form is an EngineError (BadConnectionText) naming the file; so is a file that holds a password
// (written there by hand) and can be read or written by anyone but its owner.
QString serverUri(const QString& folder);

// The text of a tarvello.ini naming the server.
QString settingsText(const QString& uri);

// The URI as it may be shown or logged: its password, if it holds one, replaced by "****".
QString shownUri(const QString& uri);
// True when the URI (or connection string) carries a password.
bool uriHoldsPassword(const QString& uri);
// True when libpq can read the text as a connection URI or string; why not in *why.
bool validUri(const QString& uri, QString* why = nullptr);

}  // namespace data
