#pragma once
// A till of a shop on a server for the tests of several tills: a program folder of its own whose
// tarvello.ini names the shop's server, and a shop keeper (tarvello-shopper) saving on it in a
// process of its own. The test reads what the shop keeper tells as it goes.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <map>

namespace reliability {

class Till {
 public:
  // A folder of its own naming the server by uri (through a proxy, or both servers of a pair), a
  // till that does not sell while the server is away.
  explicit Till(const QString& uri);
  ~Till();
  Till(const Till&) = delete;
  Till& operator=(const Till&) = delete;

  QString folder() const { return dir_.path(); }
  // Starts the shop keeper: saves of KINDS on ITEMS from the save number firstId on, until the
  // till is stopped (tarvello-shopper's arguments).
  void start(const QString& shopper, qint64 firstId, const QString& kinds, const QString& items);
  // Ends the shop keeper at once, as a till switched off, and reads what it told before.
  void stop();
  bool stopped() const { return stopped_; }

  // Reads what the shop keeper has told so far, without waiting.
  void read();
  const QStringList& lines() const { return lines_; }
  // The lines told from line number from on that begin with prefix ("saved ", "box ").
  QStringList linesFrom(qsizetype from, const QString& prefix) const;
  QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }
  bool running() const { return process_.state() == QProcess::Running; }

 private:
  QTemporaryDir dir_;
  QProcess process_;
  QStringList lines_;
  bool stopped_ = false;
};

// How often each tag (a customer's or a dealer's name) is stored in the shop's sales and
// purchases, read at once.
std::map<QString, int> storedTags(const QString& folder);

// Reads every till until done() holds, for at most waitMs; false when it did not come to hold
// or a till not stopped ended by itself. What a test waits for comes from the tills, never from a
// clock.
bool readUntil(const std::vector<Till*>& tills, const std::function<bool()>& done, int waitMs);

}  // namespace reliability
