// The chooser of the port whose last dialled number is wanted; its reference button opens the
// screen that shows it.
#pragma once

#include "ui/screen_frame.h"

class QLabel;

namespace r5 {

class OptionGroup;

class frmJoho_HassinNoChk : public ScreenFrame {
    Q_OBJECT
  public:
    frmJoho_HassinNoChk(R5Core& core, QWidget* opener);

  private:
    void optPort_Click(int index);
    void cmdSansho_Click();

    OptionGroup* optPort_;
    QLabel* lblXport_;  // the chosen port: "D", "A", "B" or "C"
};

}  // namespace r5
