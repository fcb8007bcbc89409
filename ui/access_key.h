// Access keys beyond a caption's "&" letter. Captions carry a Latin letter and a half-width kana;
// Qt takes one mnemonic per caption, so the other key is a window shortcut.
#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace r5 {

// Alt + `key` runs `activate` while `owner` is visible in the active window. Hidden with its
// owner, the key does nothing.
void Add_AccessKey(QWidget* owner, const QString& key, std::function<void()> activate);

// Alt + `kana` presses `button` as its "&" letter would; nothing while it is disabled.
void Add_KanaAccessKey(QAbstractButton* button, const QString& kana);

// Alt + `kana` opens `menu` of `bar` as its "&" letter would.
void Add_KanaAccessKey(QMenuBar* bar, QMenu* menu, const QString& kana);

// `kana` typed while `menu` is open chooses `action`, as its "&" letter does.
void Add_KanaAccessKey(QMenu* menu, QAction* action, const QString& kana);

}  // namespace r5
