/*
 * Relays bytes between TCP clients on the loopback and the server's unix socket, and breaks or
 * freezes that traffic on demand. One thread, run(), owns the connections; the other methods never
 * touch them but leave orders for it: the texts to watch for under mutex_, the states as atomic
 * flags. A cut sets down_, a stall sets stalled_, and both last until restore() clears them.
 */
#include "tests/reliability/cutproxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cstring>
#include <vector>

namespace reliability {

namespace {

struct Pair {
  int program;
  int server;          // -1 while a connection waits for the network
  QByteArray pending;  // what the program sent when the network stalled
};

int connectToServer(const QByteArray& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// One send() may take only part of the bytes. MSG_NOSIGNAL makes a closed peer an error result,
// where SIGPIPE would by default end the test program.
bool sendAll(int fd, const char* bytes, ssize_t size) {
  while (size > 0) {
    const ssize_t sent = ::send(fd, bytes, size_t(size), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    size -= sent;
  }
  return true;
}

}  // namespace

CutProxy::CutProxy(const QString& serverFolder)
    : socketPath_(QFile::encodeName(serverFolder + QStringLiteral("/.s.PGSQL.5432"))) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port stays 0, so the system picks a free one; getsockname() reads back which.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    qFatal("the proxy cannot listen on the loopback");
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { run(); });
}

CutProxy::~CutProxy() {
  // The thread polls listener_, so it must have ended before that is closed.
  stop_ = true;
  thread_.join();
  ::close(listener_);
}

void CutProxy::cutAt(const QByteArray& text, bool afterPassing) {
  std::lock_guard<std::mutex> guard(mutex_);
  cutText_ = text;
  cutAfter_ = afterPassing;
  passing_ = 0;
}

// On return the thread has closed all pairs, so the caller can rely on the network being down.
// cut_ is left alone: didCut() tells only of cuts made by a text.
void CutProxy::cut() {
  cutNow_ = true;
  // The proxy's next turn (within its 20 ms poll) closes what is open.
  while (cutNow_) std::this_thread::yield();
}

void CutProxy::stallAt(const QByteArray& text) {
  std::lock_guard<std::mutex> guard(mutex_);
  stallText_ = text;
}

void CutProxy::restore(const QByteArray& cutAgainAt, bool afterPassing, int passing) {
  std::lock_guard<std::mutex> guard(mutex_);
  cutText_ = cutAgainAt;
  cutAfter_ = afterPassing;
  passing_ = passing;
  stallText_.clear();
  cut_ = false;
  down_ = false;
  stalled_ = false;
}

void CutProxy::run() {
  std::vector<Pair> pairs;
  const auto closePair = [](const Pair& pair) {
    ::close(pair.program);
    if (pair.server >= 0) ::close(pair.server);
  };
  const auto closeAll = [&pairs, &closePair]() {
    for (const Pair& pair : pairs) closePair(pair);
    pairs.clear();
  };
  char buffer[65536];
  while (!stop_) {
    // Read once per turn: restore() may clear stalled_ from another thread meanwhile, and the list
    // built for poll() must match the count of pairs taken below.
    const bool stalled = stalled_;
    if (!stalled) {
      // Connections that waited through a stall go on; so does what was held.
      std::vector<Pair> ended;
      for (Pair& pair : pairs) {
        if (pair.server < 0) pair.server = connectToServer(socketPath_);
        if (pair.server < 0 ||
            (!pair.pending.isEmpty() &&
             !sendAll(pair.server, pair.pending.constData(), pair.pending.size())))
          ended.push_back(pair);
        pair.pending.clear();
      }
      for (const Pair& pair : ended) {
        closePair(pair);
        std::erase_if(pairs, [&pair](const Pair& p) { return p.program == pair.program; });
      }
    }
    // Entry 0 is the listener, then come two per pair: pair i has its program at 1 + 2i and its
    // server at 2 + 2i, so pair 1 sits at 3 and 4. During a stall the pairs are left out, and
    // their unread bytes wait in the sockets.
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    if (!stalled) {
      for (const Pair& pair : pairs) {
        watched.push_back({pair.program, POLLIN, 0});
        watched.push_back({pair.server, POLLIN, 0});
      }
    }
    const bool ready = ::poll(watched.data(), nfds_t(watched.size()), 20) > 0;
    if (cutNow_) {
      down_ = true;
      closeAll();
      cutNow_ = false;
      continue;
    }
    if (!ready) continue;
    // A connection accepted below joins pairs without an entry in watched, so the loop stops at
    // the count that was polled.
    const size_t polled = stalled ? 0 : pairs.size();
    if (watched[0].revents & POLLIN) {
      const int program = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      // While down, a new connection is closed at once; while stalled, it is kept with server -1
      // until the stall ends.
      const int server = down_ || stalled ? -1 : connectToServer(socketPath_);
      if (server < 0 && !stalled) {
        ::close(program);
      } else {
        pairs.push_back({program, server, {}});
      }
    }
    bool cutNow = false;
    std::vector<Pair> ended;
    for (size_t i = 0; i < polled && !cutNow && !stalled_; ++i) {
      for (const bool fromProgram : {true, false}) {
        const pollfd& entry = watched[1 + 2 * i + (fromProgram ? 0 : 1)];
        if (!(entry.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const int from = fromProgram ? pairs[i].program : pairs[i].server;
        const int to = fromProgram ? pairs[i].server : pairs[i].program;
        const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
        if (fromProgram && got > 0) {
          std::lock_guard<std::mutex> guard(mutex_);
          const QByteArray sent = QByteArray::fromRawData(buffer, got);
          // passing_ counts down only at a match: with 2, the first two matches see 2 and 1 and
          // pass, the third sees 0 and cuts.
          if (!cutText_.isEmpty() && sent.contains(cutText_) && passing_-- <= 0) {
            cutNow = true;
            // The server reads what reached its socket before it sees the cut, and does it;
            // its answer never comes back.
            if (cutAfter_) sendAll(to, buffer, got);
            break;
          }
          if (!stallText_.isEmpty() && sent.contains(stallText_)) {
            // A deep copy, as buffer is used again; the held bytes go out first once the stall is
            // over, without another search for the texts.
            pairs[i].pending = QByteArray(buffer, got);
            stallText_.clear();
            stalled_ = true;
            break;
          }
        }
        if (got <= 0 || !sendAll(to, buffer, got)) {
          ended.push_back(pairs[i]);
          break;
        }
      }
    }
    if (cutNow) {
      // As a cable pulled: nothing more passes, this way or that.
      down_ = true;
      cut_ = true;
      closeAll();
      continue;
    }
    for (const Pair& pair : ended) {
      closePair(pair);
      std::erase_if(pairs, [&pair](const Pair& p) { return p.program == pair.program; });
    }
  }
  closeAll();
}

}  // namespace reliability
