#include "frame/screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "frame/chords.h"
#include "frame/dialogfocus.h"
#include "frame/language.h"
#include "frame/layouts.h"
#include "frame/messagebox.h"
#include "frame/translate.h"
#include "frame/typinglimit.h"

namespace frame {
namespace {

// The shown screens, first opened first: closing the top one makes the one beneath active.
std::vector<QPointer<Screen>>& shownScreens() {
  static std::vector<QPointer<Screen>> screens;
  return screens;
}

// The screen that was last active among the program's screens. A screen that becomes active again
// straight after itself (back from a message box or from another program) is not "activated".
QPointer<Screen>& lastActiveScreen() {
  static QPointer<Screen> screen;
  return screen;
}

// The design's width of every full-screen screen.
constexpr int kDesignWidth = 12000;

// The screen in front hears when a till has sent every save it kept.
void watchTills() {
  static std::vector<QPointer<data::till::Till>> watched;
  for (data::till::Till* till : data::till::Till::all()) {
    if (std::find(watched.begin(), watched.end(), till) != watched.end()) continue;
    watched.emplace_back(till);
    QObject::connect(till, &data::till::Till::allSent, till, [] {
      auto& screens = shownScreens();
      for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (!*it) continue;
        (*it)->setStatus(translate(
            "Screen",
            "The shop's server is back: every save kept on this till has been sent to it."));
        return;
      }
    });
  }
}

}  // namespace

void bringToFront(QWidget* window) {
  // The offscreen platform of the tests has no stacking order.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  window->activateWindow();
}

bool runHandler(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const data::EngineError& error) {
    MessageBox::showError(parent, error);
  } catch (const std::exception& error) {
    MessageBox::show(parent, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    MessageBox::show(parent, translate("Screen", "An unexpected error ended this step."));
  }
  return false;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect twipsRect,
                  const QFont& font, QRgb colour, bool sizedToText, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setFont(font);
  label->setAlignment(align);
  setTextColour(label, colour);
  if (sizedToText) {
    // Keeps its left and top; takes its text's size.
    placeSized(label, twipsRect.topLeft());
  } else {
    place(label, twipsRect);
  }
  return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect twipsRect, const QFont& font, QRgb backColour) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFont(font);
  place(button, twipsRect);
  // A flat button: its back colour, a thin line round it, sunk while pressed.
  const QColor back(backColour);
  button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; "
                                       "border: 1px solid #404040; padding: 0px; } "
                                       "QPushButton:focus { border: 2px solid black; } "
                                       "QPushButton:pressed { background-color: %2; } "
                                       "QPushButton:disabled { color: #808080; }")
                            .arg(back.name(), back.darker(115).name()));
  return button;
}

Screen::Screen(const FrameSettings& settings, QWidget* parent)
    : QWidget(parent), settings_(settings) {
  setObjectName(settings.name);
  setDesignWidth(this, kDesignWidth);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QString::fromLatin1(kAppTitle));
  setAutoFillBackground(true);
  // The back colour, and the default text colour of the captions drawn on it.
  setColours(this, bgr(colour::screenBack), bgr(colour::windowText));
  buildFrame();
  keepChordsFromTyping();
  watchDialogs();
  // Keys for this screen's controls pass here first (previewed keys, Escape), and so do focus
  // changes (hints).
  qApp->installEventFilter(this);
}

Screen::~Screen() {
  auto& screens = shownScreens();
  screens.erase(std::remove(screens.begin(), screens.end(), QPointer<Screen>(this)), screens.end());
  connection_.close();
}

void Screen::buildFrame() {
  const detail::FramePlaces places = detail::framePlaces(settings_);
  // The title is the screen's own text, looked up in the screen's context.
  const bool menu = settings_.layout == Layout::Menu || settings_.layout == Layout::DetailsMenu;
  const QByteArray title = menu ? QByteArray(detail::kMakerLine) : settings_.title.toUtf8();
  const QByteArray context = menu ? "Screen" : settings_.name.toUtf8();
  const auto centred = Qt::AlignHCenter | Qt::AlignTop;

  // Outlines first, so that labels and controls lie above them.
  new Outline(this, QStringLiteral("Shape5"), places.titleBox, 1, qRgb(0, 0, 0));
  new Outline(this, QStringLiteral("Shape3"), places.headingOuter, 1, qRgb(0, 0, 0));
  new Outline(this, QStringLiteral("Shape4"), places.headingInner, 1, qRgb(0, 0, 0));
  new Outline(this, QStringLiteral("Shape1"), places.panel, 3, bgr(colour::white));
  new Outline(this, QStringLiteral("Shape2"), places.statusBox, 3, qRgb(0, 0, 0));

  for (const detail::LabelPlace* label : {&places.title, &places.heading}) {
    const bool isTitle = label == &places.title;
    const char* source = isTitle ? title.constData() : detail::kProductHeading;
    const QString shown =
        QCoreApplication::translate(isTitle ? context.constData() : "Screen", source);
    QLabel* made = addLabel(label->name, shown, label->place, arial(label->points, true),
                            label->colour, true, centred);
    // The design's places were measured for its own texts; another text keeps their centre.
    if (shown != QString::fromUtf8(source)) placeCentred(made, label->place);
  }

  lblMessage_ = new QLabel(this);
  lblMessage_->setObjectName(QStringLiteral("lblMessage"));
  place(lblMessage_, places.status);
  // A thin single line round it, whatever the colour of its text.
  lblMessage_->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
  lblMessage_->setTextFormat(Qt::PlainText);
  lblMessage_->setAlignment(Qt::AlignCenter);
  lblMessage_->setWordWrap(false);
  lblMessage_->setFont(arial(10.5, true));
  setTextColour(lblMessage_, bgr(colour::headingRed));

  if (!places.escape.isNull()) {
    command1_ = new QPushButton(this);
    command1_->setObjectName(QStringLiteral("Command1"));
    place(command1_, places.escape);
    command1_->setFlat(true);
    command1_->setAccessibleName(translate("Screen", "Close"));
    connect(command1_, &QPushButton::clicked, this, &QWidget::close);
  }
}

void Screen::fillScreen() {
  // Where no window manager maximises a window (as under a bare X server), the screen's own
  // geometry does it.
  QScreen* display = QGuiApplication::primaryScreen();
  if (auto* active = QApplication::activeWindow(); active && active->screen())
    display = active->screen();
  if (display) setGeometry(display->geometry());
}

void Screen::start() {
  if (started_) {
    bringToFront(this);
    return;
  }
  started_ = true;
  // A new bill the bill screen begins as it opens is kept without a word: nobody saved anything.
  loading_ = true;
  run([this] { load(); });
  loading_ = false;
  watchTills();
  fillScreen();
  shownScreens().push_back(this);
  showFullScreen();
  bringToFront(this);
}

void Screen::setStatus(const QString& text) {
  lblMessage_->setText(text);
}

QString Screen::status() const {
  return lblMessage_->text();
}

void Screen::openConnection() {
  data::till::openShop(connection_, data::screenConnectionText(), settings_.standing);
  watchTills();
}

bool Screen::run(const std::function<void()>& handler) {
  const quint64 keptBefore = data::till::keptSoFar();
  const bool done = runHandler(this, [this, &handler] {
    try {
      handler();
    } catch (const data::EngineError& error) {
      data::till::serverLost(connection_, error, settings_.standing);
      throw;
    }
  });
  if (data::till::keptSoFar() != keptBefore && !loading_ && connection_.isOpen()) {
    QString text = translate("Screen",
                             "The shop's server cannot be reached, so this save is kept on this "
                             "till; it is sent when the server is back. Saves waiting to be "
                             "sent: %1.")
                       .arg(data::till::keptOn(connection_));
    if (const QString trouble = data::till::troubleOn(connection_); !trouble.isEmpty())
      text += QLatin1Char(' ') +
              translate("Screen", "The first of them could not be sent yet: %1").arg(trouble);
    MessageBox::show(this, text);
  }
  return done;
}

QLabel* Screen::addLabel(const QString& name, const QString& text, QRect twipsRect,
                         const QFont& font, QRgb colour, bool sizedToText, Qt::Alignment align) {
  return makeLabel(this, name, text, twipsRect, font, colour, sizedToText, align);
}

QLabel* Screen::addCaption(const QString& text, int left, int top, QWidget* buddy) {
  auto* label = new QLabel(this);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setFont(msSansSerif(9.75, true));
  if (buddy) label->setBuddy(buddy);
  placeSized(label, {left, top});
  return label;
}

QLineEdit* Screen::addTextBox(const QString& name, QRect twipsRect, int maxLength, bool readOnly) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setFont(msSansSerif(8.25));
  place(box, twipsRect);
  alignToReading(box);
  if (maxLength > 0) new TypingLimit(maxLength, box);
  box->setReadOnly(readOnly);
  return box;
}

MemoBox* Screen::addMemoBox(const QString& name, QRect twipsRect, int maxLength, bool readOnly) {
  auto* box = new MemoBox(this);
  box->setObjectName(name);
  box->setFont(msSansSerif(8.25));
  place(box, twipsRect);
  alignToReading(box);
  box->setMaxLength(maxLength);
  box->setReadOnly(readOnly);
  return box;
}

QComboBox* Screen::addComboBox(const QString& name, QRect twipsRect) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(name);
  combo->setFont(msSansSerif(8.25));
  combo->setEditable(true);
  // The text stays as typed: no completion from the list, no adding to it on Enter.
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  place(combo, twipsRect);
  alignToReading(combo);
  return combo;
}

QPushButton* Screen::addButton(const QString& name, const QString& caption, QRect twipsRect) {
  QPushButton* button =
      makeButton(this, name, caption, twipsRect, msSansSerif(9.75, true), bgr(colour::buttonBack));
  // Enter on a focused button clicks it, as Space does.
  button->setAutoDefault(true);
  return button;
}

void Screen::setHint(QWidget* control, const QString& hint) {
  hints_[control] = hint;
}

void Screen::setActivationFocus(QWidget* control) {
  activationFocus_ = control;
}

void Screen::setTabOrder(std::initializer_list<QWidget*> order) {
  QWidget* previous = nullptr;
  for (QWidget* widget : order) {
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

QString Screen::hintFor(QWidget* widget) const {
  // A control's own parts (the text part of a combo box) show the control's hint.
  for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
    if (auto it = hints_.find(w); it != hints_.end()) return it->second;
  }
  return {};
}

bool Screen::previewKey(QKeyEvent*) {
  return false;
}

void Screen::activated() {
  if (lastActiveScreen() == this) return;
  lastActiveScreen() = this;
  if (activationFocus_) {
    activationFocus_->setFocus(Qt::OtherFocusReason);
  } else if (!focusWidget()) {
    // The first control of the tab order, as a user entering the screen would find it.
    focusNextPrevChild(true);
  }
  if (QWidget* focus = focusWidget()) {
    const QString hint = hintFor(focus);
    if (!hint.isNull()) setStatus(hint);
  }
}

bool Screen::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) activated();
  return QWidget::event(event);
}

void Screen::closeEvent(QCloseEvent* event) {
  closeStep();
  event->accept();
}

void Screen::closeStep() {
  if (closedOnce_) return;
  closedOnce_ = true;
  run([this] { closing(); });
  run([this] { connection_.close(); });
  emit closed();

  auto& screens = shownScreens();
  const bool wasOnTop = !screens.empty() && screens.back() == this;
  screens.erase(std::remove(screens.begin(), screens.end(), QPointer<Screen>(this)), screens.end());
  screens.erase(std::remove(screens.begin(), screens.end(), QPointer<Screen>()), screens.end());
  if (wasOnTop && !screens.empty()) {
    // Nothing else may give the focus back (a bare X server has no window manager).
    QPointer<Screen> beneath = screens.back();
    bringToFront(beneath);
  }
  deleteLater();
}

bool Screen::filterKeyPress(QWidget* target, QKeyEvent* event) {
  // A key press a control leaves alone is handed on to its parent: preview it only once.
  const bool handedUp =
      event == keyOnItsWay_ && keyLastSeenAt_ && keyLastSeenAt_->parentWidget() == target;
  keyOnItsWay_ = event;
  keyLastSeenAt_ = target;
  if (handedUp) return false;

  if (settings_.previewKeys) {
    bool consumed = false;
    run([&] { consumed = previewKey(event); });
    if (consumed || closedOnce_) return true;
  }
  if (command1_ && event->key() == Qt::Key_Escape &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Command1 is the screen's cancel button: Escape anywhere on the screen clicks it.
    command1_->click();
    return true;
  }
  return false;
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (widget->window() == this) return filterKeyPress(widget, static_cast<QKeyEvent*>(event));
      break;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      if (widget->window() == this) keyOnItsWay_ = nullptr;
      break;
    case QEvent::FocusIn: {
      if (widget->window() != this) break;
      // Coming back to the window (from a message box) or from a drop-down list is no new
      // entry into the control.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      const QString hint = hintFor(widget);
      if (!hint.isNull()) setStatus(hint);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace frame
