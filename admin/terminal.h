#pragma once
// The set-up tool on the terminal: passwords typed without echo, a progress line for long runs,
// and Ctrl+C, which stops a long run cleanly.

#include <QString>

#include "data/upkeep/progress.h"

namespace admin::terminal {

using data::upkeep::Progress;

// A line on standard error telling how far a long run is, rewritten in place, at most a few
// times a second; only when standard error is a terminal. The line is ended when the object
// goes. Its progress returns false once Ctrl+C (or a request to terminate) has come, so the
// run stops and cleans up after itself.
class ProgressLine {
 public:
  // "Copying database.mdb", counting "pages".
  ProgressLine(const QString& what, const QString& unit);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  Progress progress();

 private:
  bool show(qint64 done, qint64 total);

  QString what_;
  QString unit_;
  bool shown_ = false;
  qint64 startMs_;
  qint64 lastShownMs_ = 0;
  qint64 lastShownDone_ = -1;
  bool terminal_;
};

// A password from the terminal without echo (asked twice), or one line from standard input when
// that is no terminal. False, with the reason on standard error, when none was given.
bool askPassword(QString& password);
// A line that may hold a secret (a server URI with its password): from the terminal without
// echo, after prompt, or as one line of standard input. False when none was given.
bool askSecretLine(const QString& prompt, QString& line);

}  // namespace admin::terminal
