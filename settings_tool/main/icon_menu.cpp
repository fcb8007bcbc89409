/*
 * Builds an icon-bar menu from a Config and acts on its entries. Entries are laid out in two
 * columns. picCommand_GotFocus either opens a screen over the menu, closes the menu and opens
 * another one over the main window, or just closes it. The switching_ flag links
 * picCommand_GotFocus and Form_Unload, so that closing in order to switch skips the base unload.
 */
#include "settings_tool/main/icon_menu.h"

#include <QBoxLayout>
#include <QMenuBar>
#include <vector>

#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/main/factory_reset.h"
#include "settings_tool/main/main_menus.h"
#include "ui/frmVersion_disp.h"
#include "ui/icon_bar.h"

namespace r5 {
namespace {

// Two columns: the first four entries on the left, the rest on the right.
constexpr int kLeftColumn = 4;

}  // namespace

IconMenu::IconMenu(R5Core& core, QWidget* mainWindow, const Config& config)
    : ScreenFrame(core, mainWindow,
                  FrameConfig{.formTitle = {}, .areaTitle = QString::fromUtf8(config.areaTitle)}),
      config_(config) {
    setObjectName(QString::fromUtf8(config.name));
    // By default the version window is shown modally; the public member can be replaced.
    Exec_Modal = [](ScreenFrame& window) { window.Open_Modal(); };
    std::vector<IconEntry> entries;
    for (int i = 0; i < static_cast<int>(config.entries.size()); ++i) {
        const Entry& e = config.entries[i];
        // For example, index 5 goes to column 1, row 1, and index 2 to column 0, row 2.
        entries.push_back({QString::fromUtf8(e.caption), QChar(e.key), QString::fromUtf8(e.kana),
                           QColor(e.colour), i < kLeftColumn ? 0 : 1,
                           i < kLeftColumn ? i : i - kLeftColumn});
    }
    Body()->addWidget(new IconBar(
        entries, [this](int i) { picCommand_GotFocus(i); }, this));
    auto* bar = new QMenuBar(this);
    Add_MainMenus(bar, {[this] { menu_HelpInfo_Click(); }, [this] { menu_Version_Click(); },
                        [this] { menu_Syokika_Click(); }});
    // setMenuBar puts the bar above the layout's contents.
    layout()->setMenuBar(bar);
}

void IconMenu::picCommand_GotFocus(int index) {
    if (index < 0 || index >= static_cast<int>(config_.entries.size())) return;
    if (core.Handlers_Blocked()) return;
    const Entry& e = config_.entries[index];
    switch (e.action) {
        case Action::Open:
            if (ScreenFrame* screen = e.open(core, this)) screen->Open();
            break;
        case Action::SwitchTo:
            // The other menu takes this one's place; the main window is not shown in between.
            switching_ = true;
            // close can be refused; the flag is then reset and nothing opens.
            if (!close()) {
                switching_ = false;
                return;
            }
            // The new menu is opened over the main window rather than over this closing menu.
            if (ScreenFrame* menu = e.open(core, Main_Window())) menu->Open();
            break;
        case Action::Back:
            close();
            break;
    }
}

void IconMenu::Form_Unload() {
    // While switching, the base unload is skipped, so the main window stays hidden.
    if (!switching_) ScreenFrame::Form_Unload();
}

void IconMenu::menu_HelpInfo_Click() {
    if (core.Handlers_Blocked()) return;
    core.toolkit.WinHelp(core.Help_Path, HELP_INDEX, 0);
}

void IconMenu::menu_Version_Click() {
    if (core.Handlers_Blocked()) return;
    Exec_Modal(*new frmVersion_disp(core, this, kSettingsToolVersionWindow));
}

void IconMenu::menu_Syokika_Click() {
    if (core.Handlers_Blocked()) return;
    Do_Initialize(core);
}

}  // namespace r5
