// The cable hints of the error window, modal; "はい" goes back to it.
#pragma once

#include "updater/updater_window.h"

namespace r5 {

class frmLoadHelp : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadHelp(UpdaterCore& core, QWidget* owner);
};

}  // namespace r5
