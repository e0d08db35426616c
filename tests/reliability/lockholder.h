#pragma once
// Another program that holds the shop's database for writing: the sqlite3 shell with a save of
// its own begun and not yet ended, or psql as another till in the middle of a save of a shop on a
// server, holding the rows that save changes.

#include <QProcess>
#include <QString>

namespace reliability {

class LockHolder {
 public:
  explicit LockHolder(const QString& databasePath);
  ~LockHolder();

  // Begins the other program's save (an expense row of its own) and waits until it holds the
  // write lock. With holdMs > 0 the other program ends its save by itself after that long.
  bool hold(int holdMs = 0);
  // On a server: another till in the middle of a sale of one item, whose row it holds.
  bool holdItem(const QString& serial);
  // Commits the other program's save and ends it.
  void release();

 private:
  bool holdOnServer(int holdMs, const QString& onlyItem = {});
  bool waitForTheLock() const;
  bool lockIsHeld() const;

  QString path_;
  QString server_;  // the shop's server, or empty for a file
  QProcess shell_;
};

// The expense row the other program writes.
inline constexpr char kOtherProgramsRow[] = "written by another program";

}  // namespace reliability
