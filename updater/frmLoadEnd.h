// The normal model's image was sent: the adapter restarts with its new program, and "終了" writes
// the saved settings back into it, then ends the updater. A failure leads to the retry window,
// while this window stays hidden until the updater ends.
#pragma once

#include "updater/updater_window.h"

namespace r5 {

class UpdateFlow;

class frmLoadEnd : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadEnd(UpdaterCore& core, QWidget* owner, UpdateFlow& flow);

    void cmdEnd_Click();
    // Closes it: "R5.INI" saved, the port closed, the updater ended.
    void Unload();

  protected:
    // Only "終了" leaves it: closed otherwise, the settings would stay unwritten in the adapter.
    void closeEvent(QCloseEvent* event) override;
    void Form_Unload() override;

  private:
    UpdateFlow& flow_;
    bool unloading_ = false;
};

}  // namespace r5
