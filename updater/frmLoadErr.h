// The update failed: the error code, and "終了" (save and end), "再実行" (the whole transfer
// again) and "ＨＥＬＰ" (the cable hints).
#pragma once

#include <string>

#include "updater/updater_window.h"

namespace r5 {

class UpdateFlow;

class frmLoadErr : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadErr(UpdaterCore& core, QWidget* owner, UpdateFlow& flow, const std::string& code);

    // lblErr: "(エラー 0100)".
    void Set_Code(const std::string& code);

  protected:
    // While its retry sends the image.
    bool Locked() const override;
    // Saves "R5.INI", closes the port and ends the updater.
    void Form_Unload() override;

  private:
    void cmdRetry_Click();
    void cmdHelp_Click();

    UpdateFlow& flow_;
    QLabel* lblErr_;
};

}  // namespace r5
