#pragma once
// A loopback proxy between the program and the test server, the network of a till: it passes
// bytes both ways on a thread of its own, and cuts every connection at once when the program
// sends a statement that holds a given text (halfway through a save), or refuses every
// connection while the network is down. Or it stalls at such a statement, as a hung switch: the
// connections stay open, but nothing passes either way (nor does a new connection get through)
// until the network is back.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace reliability {

class CutProxy {
 public:
  // Passes 127.0.0.1:port() on to the server's unix socket in serverFolder.
  explicit CutProxy(const QString& serverFolder);
  ~CutProxy();
  CutProxy(const CutProxy&) = delete;
  CutProxy& operator=(const CutProxy&) = delete;

  int port() const { return port_; }
  // Cuts the connections when the program next sends text, and keeps the network down after:
  // before the server gets it, or (afterPassing) once it has passed, so that the server does what
  // it says and its answer is lost.
  void cutAt(const QByteArray& text, bool afterPassing = false);
  // Cuts every connection now and keeps the network down.
  void cut();
  // Stops passing anything when the program next sends text; the statement itself is held.
  void stallAt(const QByteArray& text);
  // The network is back: connections pass again, held bytes and connections go on, until the
  // program sends cutAgainAt if given (as cutAt), after letting the first passing statements that
  // hold it through.
  void restore(const QByteArray& cutAgainAt = {}, bool afterPassing = false, int passing = 0);
  bool didCut() const { return cut_; }
  bool stalled() const { return stalled_; }

 private:
  void run();

  QByteArray socketPath_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> down_{false};
  std::atomic<bool> cut_{false};
  std::atomic<bool> stalled_{false};
  std::atomic<bool> cutNow_{false};
  std::mutex mutex_;
  QByteArray cutText_;
  QByteArray stallText_;
  bool cutAfter_ = false;
  int passing_ = 0;
  std::thread thread_;
};

}  // namespace reliability
