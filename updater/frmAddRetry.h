// Writing the saved settings back failed: "登録" tries again, "終了" gives up and ends the updater
// with the settings file kept whole.
#pragma once

#include <QPointer>

#include "updater/updater_window.h"

namespace r5 {

class UpdateFlow;
class frmLoadEnd;

class frmAddRetry : public UpdaterWindow {
    Q_OBJECT
  public:
    frmAddRetry(UpdaterCore& core, QWidget* owner, UpdateFlow& flow, frmLoadEnd& loadEnd);

    void cmdAdd_Click();
    void cmdEnd_Click();

  protected:
    // Saves "R5.INI" and closes the port; the hidden end window then goes too, which ends the
    // updater. Closing it by the window manager is giving up as well.
    void Form_Unload() override;

  private:
    UpdateFlow& flow_;
    QPointer<frmLoadEnd> loadEnd_;
};

}  // namespace r5
