#pragma once
// Where a shop's data lives, read once when the shop is opened: the database file beside the
// program (the default), or a PostgreSQL server that the shop's tarvello.ini names, shared by
// every till of the shop.
//
//   [shop]
//   server = postgresql://shop@counter1/shop
//   language = de
//   till = 5f0c3e2a-...
//   offline days = 7
//
// The language line names the language the shop chose for its screens (tarvello-admin language);
// without one they speak the program's English. The till line names this till of the shop (made
// by the set-up tool when it names the server there, once for each installation). The offline
// days line says how long a till sells on what it knows of the shop while its server is away.
//
// No password belongs there: libpq's password file, or the server's peer or certificate
// authentication, supplies it. What a server URI may hold is in data/serveruri.h.
//
// This is the one place that reads tarvello.ini: the program's connections, the set-up tool and
// its upkeep all ask ShopSettings::of(folder) which engine holds the shop.

#include <sys/types.h>

#include <QString>
#include <optional>

namespace data {

inline constexpr char kSettingsFileName[] = "tarvello.ini";
// How many days a till sells on what it knows of the shop while its server is away, unless the
// settings say otherwise.
inline constexpr int kDefaultOfflineDays = 7;

// The engine that holds a shop's data.
enum class EngineKind { File, Server };

class ShopSettings {
 public:
  // The settings of the shop of the program folder, read and checked now. No settings file: the
  // shop is the folder's database file. A file that cannot be read, or holds no [shop] section's
  // server line in the expected form, is an EngineError (BadConnectionText) naming the file; so
  // is a file that holds a password (written there by hand) and can be read or written by anyone
  // but its owner, a file that others may change (they could send every till to a server of
  // their own), one that belongs to another user than the folder's owner or root, and a folder
  // where a move onto a server was stopped (stoppedMove).
  static ShopSettings of(const QString& folder);

  EngineKind engine() const { return serverUri_.isEmpty() ? EngineKind::File : EngineKind::Server; }
  bool onServer() const { return engine() == EngineKind::Server; }
  // The program folder the settings belong to, as it was named.
  const QString& folder() const { return folder_; }
  // The settings file that was read, or would be (settingsFileOf): it need not be there.
  const QString& file() const { return file_; }
  // The server a shop on a server lives on; empty for a file shop.
  const QString& serverUri() const { return serverUri_; }
  // The shop as messages name it: its database file, or "the shop on " the server, without any
  // password.
  QString shown() const;
  // Which till of the shop this program folder is: on a server each till keeps its own customer
  // bill. The till tarvello.ini names; for a file written before tills were named there, the
  // host's name and the folder.
  QString till() const;
  // The language the shop chose for its screens, as the file names it ("de"); empty when it
  // chose none. Whether the program speaks it is the program's to say (data/language.h).
  const QString& language() const { return language_; }

  // The settings a move of the shop onto a server (migrate) was writing when it was stopped
  // (movingSettingsFileOf, left where the settings name no server yet), or nothing.
  // ShopSettings::of refuses such a folder until migrate has ended the move or undone it.
  static std::optional<ShopSettings> stoppedMove(const QString& folder);
  // How many days after it last read the shop from its server a till goes on selling while the
  // server is away ("offline days"; 0: it never sells without the server).
  int offlineDays() const { return offlineDays_; }

 private:
  static ShopSettings read(const QString& folder, const QString& file);
  QString folder_;
  QString file_;
  QString serverUri_;
  QString language_;
  QString till_;
  int offlineDays_ = kDefaultOfflineDays;
};

// The settings file of a program folder: tarvello.ini in it, or where a link of that name leads.
// A program folder of its own (built from the sources, or installed with cmake --install) keeps
// its settings beside the program; the package's program folder /usr/lib/tarvello holds a link
// to /etc/tarvello/tarvello.ini, the installed shop's settings, which the program and the set-up
// tool alike read and the tool writes there.
QString settingsFileOf(const QString& folder);

// Where a move onto a server keeps the settings it will give the folder until the move is whole:
// beside the settings file, hidden.
QString movingSettingsFileOf(const QString& folder);

// The text of a tarvello.ini naming the server.
QString settingsText(const QString& uri);

// The text of a tarvello.ini (text, empty for a new file) with the [shop] section's key set to
// value, or taken out where value is empty; every other line stays as it was.
QString settingsWith(const QString& text, const QString& key, const QString& value);

// A new till's name, made at random: no other installation of the program has it, whatever its
// host's name and folder (machines cloned from one image share both).
QString newTill();

// Writes text as the settings file at path (settingsFileOf or movingSettingsFileOf of a folder)
// in one step: made whole under a work name, on its disk, then renamed. It has the folder's group
// and the given rights whatever the umask: by default readable by that group, changeable by its
// owner alone (0640). Made by root in another user's folder, it is that user's. Throws
// EngineError.
void writeSettingsFile(const QString& path, const QString& text, mode_t rights = 0640);

}  // namespace data
