// The main window: the settings tool's start-up (connect, identify, read the adapter), its exit
// (save the files, store the settings in the adapter, restore its modes) and the icon bar that
// opens the settings screens.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string>

class QLabel;
class QToolButton;

namespace r5 {

struct R5Core;
class ScreenFrame;

class frmKanni_menu : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kEntries = 10;

    explicit frmKanni_menu(R5Core& core);

    // The start-up. True when the adapter was read and the window is to be shown; false when the
    // program ends (the window has then been unloaded without the exit question).
    bool Form_Load();
    // The exit. `cancel` comes back true when the window stays.
    void Form_Unload(bool& cancel);

    void picCommand_GotFocus(int index);
    void menu_HelpInfo_Click();
    void menu_Syokika_Click();
    void menu_Version_Click();

    // Runs a modal window (the COM port dialog, the version window); tests answer them here.
    std::function<void(ScreenFrame&)> Exec_Modal;

  signals:
    // The window has been unloaded: the program ends.
    void Unloaded();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void BuildIconBar();
    void BuildMenus();
    // The port in use, the notices of the command mode, the packet entry.
    void ShowReady();
    void Show_CommDialog();
    // Ends the program from the start-up: closes the port and unloads without the exit question.
    void EndStartup();
    // Whether the icon bar, the menus and closing are to be ignored now.
    bool Locked() const;

    R5Core& core_;
    bool unloaded_ = false;  // the window is gone for good
    std::array<QToolButton*, kEntries> picCommand{};
    std::array<QLabel*, kEntries> lblCommand{};
    QLabel* lblPortNo = nullptr;
    QLabel* lblAnalogPort = nullptr;
};

}  // namespace r5
