// The normal model's image was sent: the adapter restarts with its new program, and "終了" will
// write the saved settings back into it.
#pragma once

#include "updater/updater_window.h"

namespace r5 {

class frmLoadEnd : public UpdaterWindow {
    Q_OBJECT
  public:
    frmLoadEnd(UpdaterCore& core, QWidget* owner);
};

}  // namespace r5
