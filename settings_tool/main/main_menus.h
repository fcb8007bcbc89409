// The menus that the main window and the two icon-bar menus carry: "ヘルプ" with the help index
// and the version window, "初期化" with the reset to factory values.
#pragma once

#include <functional>

class QMenuBar;

namespace r5 {

struct MainMenuActions {
    std::function<void()> helpInfo;  // menu_HelpInfo
    std::function<void()> version;   // menu_Version
    std::function<void()> syokika;   // menu_Syokika
};

void Add_MainMenus(QMenuBar* bar, const MainMenuActions& actions);

}  // namespace r5
