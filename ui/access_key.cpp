/*
 * Adds access keys besides a caption's mnemonic. An Alt shortcut is owned by a widget and acts
 * within its window; the button and menu-bar variants wrap that shortcut around a click or a menu
 * opening. Inside an open menu, an event filter compares typed text with a kana instead.
 */
#include "ui/access_key.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace r5 {

void Add_AccessKey(QWidget* owner, const QString& key, std::function<void()> activate) {
    if (key.isEmpty()) return;
    // Only the first character of the key counts, upper-cased, so "y" and "Y" both give Alt+Y; the
    // owner parents the shortcut, so it goes away with the owner.
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::ALT | Qt::Key(key.at(0).toUpper().unicode())), owner);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, owner, std::move(activate));
}

void Add_KanaAccessKey(QAbstractButton* button, const QString& kana) {
    Add_AccessKey(button, kana, [button] {
        if (button->isEnabled()) button->animateClick();
    });
}

void Add_KanaAccessKey(QMenuBar* bar, QMenu* menu, const QString& kana) {
    // The shortcut is owned by the bar's window rather than the bar, and the check on the bar
    // still lets a disabled bar ignore it.
    Add_AccessKey(bar->window(), kana, [bar, menu] {
        if (bar->isEnabled()) bar->setActiveAction(menu->menuAction());
    });
}

namespace {

// Chooses a menu's item when its kana is typed while the menu is open.
class MenuKanaKey : public QObject {
  public:
    MenuKanaKey(QMenu* menu, QAction* action, QString kana)
        : QObject(menu), action_(action), kana_(std::move(kana)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() != kana_ || !action_->isEnabled()) return false;
        // The menu closes before the action is triggered, and returning true keeps the menu from
        // also handling the key.
        static_cast<QMenu*>(watched)->close();
        action_->trigger();
        return true;
    }

  private:
    QAction* action_;
    QString kana_;
};

}  // namespace

void Add_KanaAccessKey(QMenu* menu, QAction* action, const QString& kana) {
    menu->installEventFilter(new MenuKanaKey(menu, action, kana));
}

}  // namespace r5
