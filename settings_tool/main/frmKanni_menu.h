// The main window: the settings tool's start-up (connect, identify, read the adapter), its exit
// (save the files, store the settings in the adapter, restore its modes) and the icon bar that
// opens the settings screens.
#pragma once

#include <array>

#include "ui/main_window_base.h"

class QLabel;
class QToolButton;

namespace r5 {

class frmKanni_menu : public MainWindowBase {
    Q_OBJECT

  public:
    static constexpr int kEntries = 10;

    explicit frmKanni_menu(R5Core& core);

    // The start-up. True when the adapter was read and the window is to be shown; false when the
    // program ends (the window has then been unloaded without the exit question).
    bool Form_Load();
    // The exit. `cancel` comes back true when the window stays.
    void Form_Unload(bool& cancel) override;

    void picCommand_GotFocus(int index);
    void menu_HelpInfo_Click();
    void menu_Syokika_Click();
    void menu_Version_Click();

  private:
    void BuildIconBar();
    void BuildMenus();
    // The port in use, the notices of the command mode, the packet entry.
    void ShowReady();
    void Show_CommDialog();
    // Ends the program from the start-up: closes the port and unloads without the exit question.
    void EndStartup();

    R5Core& core_;
    std::array<QToolButton*, kEntries> picCommand{};
    std::array<QLabel*, kEntries> lblCommand{};
    QLabel* lblPortNo = nullptr;
    QLabel* lblAnalogPort = nullptr;
};

}  // namespace r5
