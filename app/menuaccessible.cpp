/*
 * Answers accessibility questions about a menu entry from the live widget, so a changed caption,
 * hint or access key is found at the next query. Qt asks the installed factory for an interface by
 * class name; the press action then leads back to the entry's own press(). Kinds of text and
 * actions not handled here fall through to QAccessibleWidget.
 */
#include "app/menuaccessible.h"

#include <QAccessibleWidget>

#include "app/menu.h"

namespace app {
namespace {

class MenuEntryAccessible : public QAccessibleWidget {
 public:
  explicit MenuEntryAccessible(MenuEntry* entry)
      : QAccessibleWidget(entry, QAccessible::PushButton) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return entry()->text();
      case QAccessible::Description:
        return entry()->hint();
      // A null access key gives an empty string rather than a bare "Alt+"; keyBindingsForAction()
      // reads that as no binding of its own.
      case QAccessible::Accelerator:
        return entry()->accessKey().isNull() ? QString()
                                             : QStringLiteral("Alt+") + entry()->accessKey();
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction())
      entry()->press();
    else
      QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    const QString accelerator = text(QAccessible::Accelerator);
    if (action == pressAction() && !accelerator.isEmpty()) return {accelerator};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  MenuEntry* entry() const { return static_cast<MenuEntry*>(widget()); }
};

// Qt also tries the names of an object's base classes, and nullptr lets it go on looking. The cast
// rests on the name matching.
QAccessibleInterface* menuEntryInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("app::MenuEntry") && object && object->isWidgetType())
    return new MenuEntryAccessible(static_cast<MenuEntry*>(object));
  return nullptr;
}

}  // namespace

void installMenuEntryAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(menuEntryInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace app
