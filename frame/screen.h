#pragma once
// The frame every full-screen screen shares: the borderless window filling the screen with the
// 12000 x 9000 twip design at its top left, the product heading and screen title with their
// outlines, the status line lblMessage, the hidden Escape button Command1, the screen's own
// connection, the control focused on activation, field hints, and keys seen first.
//
// A screen derives from Screen, builds its controls in its constructor through the helpers
// below (each reads like a row of the screen's table of controls), does its load step in load(),
// and is opened with frame::open<T>() or frame::openScreen("Name").

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "data/database.h"
#include "data/till/till.h"
#include "frame/look.h"
#include "frame/memobox.h"
#include "frame/translate.h"
#include "frame/twips.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QKeyEvent;

namespace frame {

// The places of a screen's frame: the main menu's, the details menu's, an entry screen's or a
// list screen's. A screen whose title box or heading stands elsewhere says so in its settings.
enum class Layout { Menu, DetailsMenu, Entry, List };

// What the frame needs to know of a screen.
struct FrameSettings {
  QString name;  // the screen's object name: "Itementry"
  Layout layout;
  // The screen title in the program's English (menus: the maker line is fixed), shown in the
  // shop's language: the screen marks it QT_TRANSLATE_NOOP in its context, its name.
  QString title;
  QRect titleTwips;  // place and size of the title label (height 450)
  bool ownsConnection = true;
  // What the screen does on a till whose server is away (data/till/till.h).
  data::till::Standing standing = data::till::Standing::Sells;
  bool previewKeys = false;  // the screen sees every key before its controls
  // Exceptions to the layout's places, for the screens that have them.
  QRect titleBoxTwips;  // Shape5, when it differs from the layout's
  QRect headingTwips;   // the product heading, when it differs from the layout's
};

// A rectangle outline drawn on the screen (Shape1 ...).
class Outline : public QWidget {
 public:
  Outline(QWidget* parent, const QString& name, QRect twipsRect, int penPixels, QRgb colour);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int pen_;
  QRgb colour_;
};

class Screen : public QWidget {
  Q_OBJECT
 public:
  explicit Screen(const FrameSettings& settings, QWidget* parent = nullptr);
  ~Screen() override;

  // Runs the load step (under run(), so an engine error shows in a box and the screen still
  // opens), shows the screen filling the screen on top of the current one, and makes it active.
  void start();

  // The status line.
  void setStatus(const QString& text);
  QString status() const;
  QLabel* statusLine() const { return lblMessage_; }

  // The screen's own connection, opened by openConnection() in load() and closed when the
  // screen closes, with every result set on it. On a till of a shop on a server it works on the
  // till's own file while the server is away, as the screen's standing says.
  data::Connection& connection() { return connection_; }
  void openConnection();  // data::screenConnectionText()

  // Runs a handler: an engine error ends it and is shown in a message box; the program goes on.
  // Returns false when the handler ended on an error. A save the handler kept on the till while
  // the shop's server is away is told in a box of its own, with how many wait to be sent.
  bool run(const std::function<void()>& handler);

  // --- building controls, from the design's twips ---
  // Every twipsRect is QRect(left, top, width, height) in twips, as the screen's table gives it.
  QLabel* addLabel(const QString& name, const QString& text, QRect twipsRect, const QFont& font,
                   QRgb colour = qRgb(0, 0, 0), bool sizedToText = true,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
  // A field caption: MS Sans Serif 9.75 bold, transparent, sized to its text, at left,top.
  QLabel* addCaption(const QString& text, int left, int top, QWidget* buddy = nullptr);
  // A text box (default font MS Sans Serif 8.25); maxLength limits what the user types
  // (frame/typinglimit.h), 0 means no limit.
  QLineEdit* addTextBox(const QString& name, QRect twipsRect, int maxLength = 0,
                        bool readOnly = false);
  // A multi-line text box with both scroll bars; its text holds CR LF line breaks.
  MemoBox* addMemoBox(const QString& name, QRect twipsRect, int maxLength = 0,
                      bool readOnly = false);
  QComboBox* addComboBox(const QString& name, QRect twipsRect);
  // A flat push button with the frame's back colour and MS Sans Serif 9.75 bold caption.
  QPushButton* addButton(const QString& name, const QString& caption, QRect twipsRect);

  // The hint shown in lblMessage each time the control gets the focus.
  void setHint(QWidget* control, const QString& hint);
  // The control that gets the focus each time the screen becomes active (and shows its hint).
  void setActivationFocus(QWidget* control);
  // Tab order, first to last.
  void setTabOrder(std::initializer_list<QWidget*> order);

  QPushButton* escapeButton() const { return command1_; }

 signals:
  void closed();

 protected:
  // The screen's load step.
  virtual void load() {}
  // The screen's own part of the close step; the frame then closes the connection.
  virtual void closing() {}
  // With previewKeys: every key press on the screen comes here first. Return true to consume it
  // so the focused control does not get it.
  virtual bool previewKey(QKeyEvent* event);

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildFrame();
  void fillScreen();
  void activated();
  void closeStep();
  bool filterKeyPress(QWidget* target, QKeyEvent* event);
  QString hintFor(QWidget* widget) const;

  FrameSettings settings_;
  QLabel* lblMessage_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPointer<QWidget> activationFocus_;
  std::map<QWidget*, QString> hints_;
  data::Connection connection_;
  bool closedOnce_ = false;
  bool started_ = false;
  bool loading_ = false;
  // The key press being handed up from a control to its parents, so it is previewed once.
  const QEvent* keyOnItsWay_ = nullptr;
  QPointer<QWidget> keyLastSeenAt_;
};

// Controls of any window, placed from twips: what Screen::addLabel() and addButton() make.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect twipsRect,
                  const QFont& font, QRgb colour = qRgb(0, 0, 0), bool sizedToText = true,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect twipsRect, const QFont& font, QRgb backColour);

// Raises a window above the others and makes it the active one.
void bringToFront(QWidget* window);

// Runs a handler of any window the way Screen::run() does: an engine error (or any other failure)
// ends it and is shown in a message box over parent. Returns false when the handler failed.
bool runHandler(QWidget* parent, const std::function<void()>& handler);

// Opens a screen of type T (a new one each time: opening loads afresh).
template <class T, class... Args>
T* open(Args&&... args) {
  auto* screen = new T(std::forward<Args>(args)...);
  screen->start();
  return screen;
}

// Screens by name (frame/screennames.h), so the menus can open screens of other folders. A name
// with no screen registered opens nothing. The factory makes the screen;
// openScreen() starts it (a factory that started it already does no harm: starting a shown screen
// only brings it to the front).
using ScreenFactory = std::function<Screen*()>;
void registerScreen(const QString& name, ScreenFactory factory);
Screen* openScreen(const QString& name);  // nullptr when none is registered
bool hasScreen(const QString& name);

}  // namespace frame
