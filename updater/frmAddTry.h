// Shown while the saved settings are written back into the adapter: the new program's version
// over its placeholder, and no controls. It cannot be closed: the attempt's end removes it.
#pragma once

#include <string>

#include "core/updater/reregistration.h"
#include "updater/updater_window.h"

class QLabel;

namespace r5 {

class frmAddTry : public UpdaterWindow, public ReRegistrationView {
    Q_OBJECT
  public:
    frmAddTry(UpdaterCore& core, QWidget* owner);

    void Show_Version(const std::string& label) override;

  protected:
    bool Locked() const override { return true; }

  private:
    QLabel* lblVerDisp_;
};

}  // namespace r5
