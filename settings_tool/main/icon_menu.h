// The twin icon-bar menus of the detailed settings and of the information screens: an icon bar
// whose entries open screens, switch to the other menu or go back to the main window, and the
// main window's menus. The main window stays hidden while a menu is open. Nothing here starts
// while the adapter is busy.
#pragma once

#include <QRgb>
#include <functional>
#include <span>

#include "ui/screen_frame.h"

namespace r5 {

class IconMenu : public ScreenFrame {
    Q_OBJECT
  public:
    // Makes a screen opened by `opener`; null when it is not to be opened.
    using OpenScreen = ScreenFrame* (*)(R5Core& core, QWidget* opener);

    enum class Action {
        Open,      // a screen, which hides the menu while it is open
        SwitchTo,  // the other menu, in place of this one
        Back,      // the main window
    };

    struct Entry {
        const char* caption;
        char key;          // Latin access key
        const char* kana;  // half-width kana access key
        QRgb colour;       // of the icon
        Action action;
        OpenScreen open;  // for Open and SwitchTo
    };

    struct Config {
        const char* name;       // object name
        const char* areaTitle;  // after the product title in the caption
        std::span<const Entry> entries;
    };

    // `mainWindow` is hidden while the menu is open.
    IconMenu(R5Core& core, QWidget* mainWindow, const Config& config);

    void picCommand_GotFocus(int index);
    void menu_HelpInfo_Click();
    void menu_Version_Click();
    void menu_Syokika_Click();

    // Runs the version window, modal; tests answer it here.
    std::function<void(ScreenFrame&)> Exec_Modal;

  protected:
    void Form_Unload() override;

  private:
    const Config& config_;
    bool switching_ = false;  // closing for the other menu: the main window stays hidden
};

}  // namespace r5
