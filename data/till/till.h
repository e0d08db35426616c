#pragma once
// A till of a shop on a server that goes on selling while the server is away. The program's
// screens, login box and printed bill open the shop through openShop(): while the server answers,
// they work on it and the till's own file (data/till/tillfile.h) follows what the till stores;
// while it is away, they work on the till's file, where each sale, purchase, bill line and expense
// is kept, all or nothing, as one kept save. In the background the till looks for the server
// again, sends the kept saves in the order they were made, each once (data/till/sent.h), reads
// the shop anew, and then the program saves on the server again. The set-up tool never works on
// a till's file: it needs the server.
//
//   data::till::openShop(connection, data::screenConnectionText());
//   data::till::saveOrKeep(connection, [&] {
//     data::Transaction save(connection);
//     ...
//     save.commit();
//   });

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "data/database.h"
#include "data/till/tillfile.h"

namespace data::till {

// What a screen does while the server is away.
enum class Standing {
  Sells,        // an entry screen: it works on the till's file, and moves there at once when
                // the server goes while it is open
  Reads,        // the login box, the item browser, the reorder report: on the server while it
                // answers, else on the till's file (the users and items as the till knows them)
  NeedsServer,  // the lists of sales, purchases and expenses: they wait for the server
};

// Opens the shop for a screen, the login box or the printed bill (see Standing). A file shop opens
// as Connection::open() opens it. Throws EngineError: ServerGone saying why when neither the
// server nor the till's file can serve.
void openShop(Connection& connection, const QString& connectionText,
              Standing standing = Standing::Sells);

// Runs save, which makes one save on the connection (opens, fills and commits its own
// Transaction), as the program's rules make theirs. On a till, a save that finds the server gone
// before anything of it was stored is made again on the till's file, which keeps it; while the
// till keeps its saves (the server away, or saves kept earlier still waiting), it is made there
// at once, without waiting for the server. A save on the till's file while the server is back and
// nothing waits goes to the server again.
void saveOrKeep(Connection& connection, const std::function<void()>& save);

// An engine error ended a screen's handler: where it says the server is gone, the till keeps its
// saves from now on, and the connection of a screen that sells moves to the till's file now.
void serverLost(Connection& connection, const EngineError& error, Standing standing);

// How many saves the till keeps, for a connection on the till's file; -1 for any other.
int keptOn(Connection& connection);
// Why the first kept save could not be sent the last time it was tried (empty: it could, or the
// connection is not on a till's file).
QString troubleOn(Connection& connection);
// How many saves the program has kept on a till since it started.
quint64 keptSoFar();

class Till : public QObject {
  Q_OBJECT
 public:
  // The till of the shop's settings in this program, made at its first use, with its sending
  // begun.
  static Till& of(const ShopSettings& shop);
  // The tills this program has made.
  static std::vector<Till*> all();
  ~Till() override;

  const ShopSettings& shop() const { return shop_; }
  // The path of the till's own file.
  const QString& file() const { return file_; }

  // True while the program keeps its saves on the till: the server was found away, or saves kept
  // before still wait to be sent.
  bool keeping() const { return keeping_; }
  // The server was found gone: keep the saves, and look for it again.
  void serverAway();
  // Looks for the server, sends what is kept and reads the shop anew now, in the background.
  void lookNow();

  // What openShop, saveOrKeep and serverLost do on this till.
  void open(Connection& connection, const QString& connectionText, Standing standing);
  void save(Connection& connection, const std::function<void()>& save);
  void lost(Connection& connection, const EngineError& error, Standing standing);

  // What the connections the till opened tell it: a save was kept on its file; changes stored on
  // the server, for its file to follow; a user the server's login accepted.
  void kept();
  void followLater(std::vector<Followed> changes);
  void keepUserLater(const QString& name, const QString& hash);

  // Stops every till's sending and forgets them (the tests' program folders go).
  static void forgetAll();

 signals:
  // Every save the till kept is on the server, and the program saves there again.
  void allSent();
  // The till read the shop anew from its server (its items, users and stock as they are now).
  void shopRead();

 private:
  explicit Till(const ShopSettings& shop);

  // The connection on the server, the till's file following what it stores.
  void openOnServer(Connection& connection, const QString& connectionText);
  // The connection on the till's file, which keeps its saves; throws ServerGone saying why it
  // cannot (after what the server's error said, if there was one).
  void openAlone(Connection& connection, const QString& connectionText, const EngineError* why);
  // Why the till cannot sell while its server is away, read from its file (empty: it can).
  QString whyNotAlone(Connection& file) const;
  QString troubleAlone() const;
  QString notAlone() const;
  // No kept save waits on the till's file, so a save may go to the server.
  bool nothingWaits(Connection& connection) const;
  std::vector<Followed> takeFollowed();

  // The sending, on a thread of its own.
  void run();
  void sendAndRead(Connection& file, Connection& server);
  bool sendAll(Connection& file, Connection& server);
  void applyFollowed(Connection& file);
  bool waitToLook(int milliseconds);

  ShopSettings shop_;
  QString file_;
  std::atomic<bool> keeping_{false};  // saves go to the till's file
  std::atomic<bool> gone_{false};     // the server did not answer when last tried
  std::atomic<bool> waiting_{false};  // saves were kept since the sending last sent them all
  std::atomic<bool> keptSince_{
      false};  // saves were kept since the program last saved on the server

  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = false;
  bool stopping_ = false;
  std::vector<Followed> followed_;
  std::vector<std::pair<QString, QString>> users_;
  QElapsedTimer readAgain_;  // since the sending last read the shop (the sending's own)
  std::thread thread_;
};

}  // namespace data::till
