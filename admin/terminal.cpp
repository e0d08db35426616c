#include "admin/terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <iostream>
#include <string>

namespace admin::terminal {

namespace {

volatile sig_atomic_t stopAsked = 0;

// The first Ctrl+C asks the run to stop; a second one ends the tool at once.
void askToStop(int signal) {
  stopAsked = 1;
  ::signal(signal, SIG_DFL);
}

qint64 clockMs() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock.elapsed();
}

termios savedTerminal{};

// Ctrl+C at the password prompt must not leave the terminal without echo.
void restoreTerminalAndQuit(int) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  _exit(130);
}

// One line from the terminal with echo off, or from standard input as it comes.
bool readLine(const char* prompt, std::string& line) {
  const bool terminal = isatty(STDIN_FILENO);
  if (terminal) {
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &savedTerminal);
    signal(SIGINT, restoreTerminalAndQuit);
    signal(SIGTERM, restoreTerminalAndQuit);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const bool read = bool(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    std::cerr << "\n";
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return read;
}

// Clears what held a password before its memory is given back.
void wipe(std::string& secret) {
  volatile char* bytes = secret.data();
  for (size_t i = 0; i < secret.size(); ++i) bytes[i] = 0;
  secret.clear();
}

}  // namespace

ProgressLine::ProgressLine(const QString& what, const QString& unit)
    : what_(what), unit_(unit), startMs_(clockMs()), terminal_(isatty(STDERR_FILENO)) {
  stopAsked = 0;
  signal(SIGINT, askToStop);
  signal(SIGTERM, askToStop);
}

ProgressLine::~ProgressLine() {
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  if (shown_) std::cerr << "\n" << std::flush;
}

Progress ProgressLine::progress() {
  return [this](qint64 done, qint64 total) { return show(done, total); };
}

bool ProgressLine::show(qint64 done, qint64 total) {
  if (terminal_) {
    // Shown once the run has taken a moment, then at most five times a second, and at its end.
    const qint64 now = clockMs();
    const bool finished = total >= 0 && done >= total;
    const bool due = shown_ ? now - lastShownMs_ >= 200 || finished : now - startMs_ >= 300;
    if (due && !(shown_ && done == lastShownDone_)) {
      lastShownMs_ = now;
      lastShownDone_ = done;
      QString line = total >= 0
                         ? QCoreApplication::translate("tarvello-admin", "%1: %2 of %3 %4 (%5%)")
                               .arg(what_)
                               .arg(done)
                               .arg(total)
                               .arg(unit_)
                               .arg(total > 0 ? done * 100 / total : 100)
                         : QStringLiteral("%1: %2 %3").arg(what_).arg(done).arg(unit_);
      // Back to the start of the line, the new text, and the rest of the old one cleared.
      std::cerr << "\r" << line.toStdString() << "\x1b[K" << std::flush;
      shown_ = true;
    }
  }
  return !stopAsked;
}

bool askPassword(QString& password) {
  std::string first;
  if (!readLine(QCoreApplication::translate("tarvello-admin", "Password: ").toStdString().c_str(),
                first)) {
    std::cerr
        << "tarvello-admin: "
        << QCoreApplication::translate("tarvello-admin", "no password was given.").toStdString()
        << "\n";
    return false;
  }
  if (isatty(STDIN_FILENO)) {
    std::string again;
    readLine(
        QCoreApplication::translate("tarvello-admin", "Password again: ").toStdString().c_str(),
        again);
    const bool same = again == first;
    wipe(again);
    if (!same) {
      wipe(first);
      std::cerr << "tarvello-admin: "
                << QCoreApplication::translate("tarvello-admin",
                                               "the two passwords differ; nothing was changed.")
                       .toStdString()
                << "\n";
      return false;
    }
  }
  password = QString::fromStdString(first);
  wipe(first);
  return true;
}

bool askSecretLine(const QString& prompt, QString& line) {
  std::string read;
  const bool given = readLine(prompt.toStdString().c_str(), read) && !read.empty();
  line = QString::fromStdString(read).trimmed();
  wipe(read);
  return given && !line.isEmpty();
}

}  // namespace admin::terminal
