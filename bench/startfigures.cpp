/*
 * Times the program's start-up and its login, each paired with a plain counterpart. For start-up,
 * probeMs runs this same executable again as a probe; runStartupProbe in that child shows one
 * window, waits for its first paint and prints the clock, and the parent subtracts its own reading
 * from before the launch. The login runs inside the bench process: loginFigure adds a user, then
 * drives the real windows by key from splash to main menu. The shop folder must be in use before
 * the screens open.
 */
#include "bench/startfigures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app/keypicture.h"
#include "app/shell.h"
#include "bench/drive.h"
#include "bench/rawsqlite.h"
#include "browse/screens.h"
#include "data/password.h"
#include "data/upkeep/setup.h"
#include "entry/screens.h"
#include "frame/look.h"

namespace bench {

namespace {

// This pair is both stored through addUser and typed into the login window, so the two uses must
// stay the same.
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("counter 7");

qint64 monotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Notes the first paint of any window.
class FirstPaint : public QObject {
 public:
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
      painted_ = true;
    // False lets the event go on to its widget; true would swallow it and the window would not
    // paint.
    return false;
  }

 private:
  bool painted_ = false;
};

// Milliseconds from starting a probe process to its first window painted.
double probeMs(const char* kind) {
  QProcess probe;
  probe.setProgram(QCoreApplication::applicationFilePath());
  probe.setArguments({QLatin1String(kStartupProbe), QLatin1String(kind)});
  // Read before start(), so that creating the process counts. The child's reading is subtracted
  // from this one, which needs a steady clock with one origin for all processes of the machine.
  const qint64 startNs = monotonicNs();
  probe.start();
  // The probe gives up by itself after 10 seconds, well inside these 30, so a window that stays
  // unpainted normally shows as an exit code.
  require(probe.waitForFinished(30000) && probe.exitCode() == 0,
          QStringLiteral("the start-up probe (%1) did not paint its window: %2")
              .arg(QLatin1String(kind), QString::fromLocal8Bit(probe.readAllStandardError())));
  const QList<QByteArray> words = probe.readAllStandardOutput().trimmed().split(' ');
  require(words.size() == 2 && words[0] == "painted",
          QStringLiteral("the start-up probe (%1) said nothing").arg(QLatin1String(kind)));
  // Nanoseconds to milliseconds: a start at 5,000,000,000 and a paint at 5,180,000,000 give 180.
  return double(words[1].toLongLong() - startNs) / 1e6;
}

// Hidden windows are passed over, since Qt's list of top-level widgets holds them too.
QWidget* topLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->objectName() == QLatin1String(name)) return widget;
  return nullptr;
}

// Lets the window system show what is pending and waits for the named window to be painted.
QWidget* paintedWindow(const char* name) {
  QWidget* window = topLevel(name);
  require(window != nullptr, QStringLiteral("%1 did not open").arg(QLatin1String(name)));
  // The watch must exist before settle(), or a paint that happens there would go unnoticed and be
  // forced a second time.
  PaintWatch watch(window);
  settle();
  if (!watch.painted()) paintNow(window);
  return window;
}

void loginFigure(const ShopFolder& shop, int repetitions, Report& report) {
  Figure f;
  f.series = QStringLiteral("login, typed password to the main menu (raw: the password check)");
  shop.use();
  data::upkeep::addUser(shop.path(), kUser, kPassword);
  QString stored;
  {
    raw::Db db(shop.databasePath());
    // Takes the first row without asking for the user by name, so it relies on the shop having no
    // other user.
    raw::Stmt hash(db, "select password from userlog");
    require(hash.step(), QStringLiteral("the user was not added"));
    stored = hash.text(0);
  }
  const Side ours = [&] {
    app::startProgram();
    QTest::keyClick(paintedWindow("frmSplash"), Qt::Key_Space);
    QWidget* login = paintedWindow("frmLogin");
    control<QLineEdit>(login, "txtUserName")->setText(kUser);
    auto* password = control<QLineEdit>(login, "txtPassword");
    password->setText(kPassword);
    QWidget* mainScreen = nullptr;
    // The clock starts with both fields filled, and covers the Return key, the welcome window and
    // the painting of the main menu.
    const double ms = timeMs([&] {
      QTest::keyClick(password, Qt::Key_Return);
      QTest::keyClick(paintedWindow("frmwelcome"), Qt::Key_Return);
      mainScreen = paintedWindow("MainScreen");
    });
    delete mainScreen;  // without its closing, which would end the program
    settle();
    return Sample{ms, 0};
  };
  // The hash was read beforehand, so only the check itself is timed.
  const Side raw =
      timed([&] { require(data::verifyPassword(stored, kPassword), QStringLiteral("bad hash")); });
  measurePairs(f, repetitions, ours, raw);
  report.add(f);
}

}  // namespace

int runStartupProbe(const QString& kind) {
  // Installed before any window is shown, so the first paint cannot be missed. The bare widget
  // stays hidden in the "program" case and so gets no paint event.
  FirstPaint firstPaint;
  qApp->installEventFilter(&firstPaint);
  QWidget bare;
  if (kind == QLatin1String("program")) {
    // As the program's own start: its name, icon, fonts and screens, then the splash box.
    QApplication::setApplicationName(QStringLiteral("Tarvello"));
    QApplication::setWindowIcon(QIcon(app::keyPicture()));
    frame::installFontSubstitutes();
    app::registerScreens();
    entry::registerScreens();
    browse::registerScreens();
    app::startProgram();
  } else {
    bare.resize(492, 283);  // the splash box's size
    bare.show();
  }
  QElapsedTimer waited;
  waited.start();
  while (!firstPaint.painted() && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (!firstPaint.painted()) return 1;
  std::printf("painted %lld\n", static_cast<long long>(monotonicNs()));
  // Output to a pipe is buffered; flushing hands the line to the parent however the process ends.
  std::fflush(stdout);
  return 0;
}

void runStartFigures(const ShopFolder& emptyShop, int repetitions, Report& report) {
  Figure start;
  start.series = QStringLiteral("start-up to the splash box (raw: a bare Qt window)");
  measurePairs(
      start, repetitions,
      [] {
        return Sample{probeMs("program"), 0};
      },
      [] {
        return Sample{probeMs("bare"), 0};
      });
  report.add(start);
  // Half the repetitions, but at least one: 5 gives 2, and 1 gives 1 instead of 0.
  loginFigure(emptyShop, std::max(1, repetitions / 2), report);
}

}  // namespace bench
