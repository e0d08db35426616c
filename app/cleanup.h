#pragma once
// The temporary files of the program's folder, deleted when the main menu closes. The names are
// taken once, when the main menu loads; files made later stay until the next run ends.

#include <QString>
#include <QStringList>

namespace app {

class TempFileCleanup {
 public:
  // Lists the folder's plain files: no hidden files, no directories, no links.
  void takeCandidates(const QString& folder);
  QStringList candidates() const { return names_; }

  // Deletes each candidate whose name qualifies, from that folder only, and never through a link.
  // A file made read-only stays. Every error is ignored.
  void deleteQualifying() const;

  // Whether the last three characters of the whole name are exactly "TMP", "tmp" or "Tmp".
  static bool qualifies(const QString& name);

 private:
  QString folder_;
  QStringList names_;
};

}  // namespace app
