// One abbreviated number: its name, number and sub-address, registered in the adapter and kept
// in the abbreviated-number list.
#pragma once

#include "settings_tool/simple/frmKanni_TelNum.h"
#include "ui/screen_frame.h"

class QLineEdit;
class QPushButton;

namespace r5 {

class frmKanni_TelNumSub : public ScreenFrame {
    Q_OBJECT
  public:
    using Mode = frmKanni_TelNum::EntryMode;

    // Edits entry `entry` (0 to 9) of `list`, which opened it.
    frmKanni_TelNumSub(R5Core& core, frmKanni_TelNum& list, Mode mode, int entry);

  protected:
    void Form_Fill() override;

  private:
    void cmdAdd_Click();
    void Check_TelNumInput();

    frmKanni_TelNum& list_;
    const Mode mode_;
    const int m_SelIndex;
    QLineEdit* txtYouName;
    QLineEdit* txtYouAddress;
    QLineEdit* txtYouSubAddress;
    QPushButton* cmdAdd;
};

}  // namespace r5
