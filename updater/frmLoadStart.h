// The updater's start and main window. Its loading finds the adapter and its fastest line speed
// and reads what the re-registration will need, behind the splash; then it waits for an image to
// be chosen ("ﾌｧｲﾙ(&F)") and the update to be started ("はい(&Y)"). It owns every other window of
// the updater, and every way out of the updater closes it.
#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "ui/main_window_base.h"
#include "updater/update_flow.h"

class QLabel;

namespace r5 {

struct UpdaterCore;
class frmSelFile;

class frmLoadStart : public MainWindowBase {
    Q_OBJECT

  public:
    explicit frmLoadStart(UpdaterCore& core);

    // The start-up. True when the window is to be shown; false when the updater ends (the
    // window has then been unloaded, "R5.INI" unwritten).
    bool Form_Load();

    void cmdYes_Click();
    void cmdNo_Click();
    void mnuFile_Click();
    void mnuVersion_Click();

    // The accepted image: its path, in capitals, in the file box, and the notice that the update
    // can begin.
    void Show_ChosenFile(const std::string& path);
    // Ends the updater from a window shown while this one is hidden: it is moved off the screen
    // first, so that it does not appear.
    void Unload_Hidden();

  protected:
    // While an image is being sent.
    bool Locked() const override { return flow_.Running(); }
    // Closes the port; "R5.INI" is not written here.
    void Form_Unload(bool& cancel) override;

  private:
    void BuildMenus();
    void Show_CommDialog();

    UpdaterCore& core_;
    UpdateFlow flow_;
    QPointer<frmSelFile> selFile_;
    std::array<QLabel*, 2> Label1{};  // the notice area
    QLabel* lblPortNo = nullptr;
    QLabel* lblSelFileName = nullptr;
};

}  // namespace r5
