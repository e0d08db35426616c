#pragma once
// The program's message boxes: modal, one OK button, no icon, caption "Tarvello". Tests replace
// the box with a hook that receives its text, so they can check what was shown and when.

#include <QString>
#include <functional>

class QWidget;

namespace data {
class EngineError;
}

namespace frame {

inline constexpr char kAppTitle[] = "Tarvello";

class MessageBox {
 public:
  // Shows the text and waits until the user closes the box.
  static void show(QWidget* parent, const QString& text);
  // An engine error, as "Error <number>: <text>".
  static void showError(QWidget* parent, const data::EngineError& error);

  // In tests: while a hook is set, show() calls it instead of opening a box.
  using Hook = std::function<void(const QString& text)>;
  static void setTestHook(Hook hook);
};

}  // namespace frame
