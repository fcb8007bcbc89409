// One forwarding entry: the incoming number that is forwarded and the number it goes to,
// registered at once.
#pragma once

#include "ui/screen_frame.h"

class QComboBox;
class QLineEdit;

namespace r5 {

class frmKanni_Dialin : public ScreenFrame {
    Q_OBJECT
  public:
    // `entry` 0 (the subscriber line, or Ronda number 1), 1 or 2.
    frmKanni_Dialin(R5Core& core, QWidget* opener, int entry);

  protected:
    void Form_Fill() override;
    void Form_Unload() override;

  private:
    void cmdAdd_Click();
    bool Ronda() const;

    const int m_Entry;
    QComboBox* cmbMotoAdd;
    QLineEdit* txtSakiAdd;
};

}  // namespace r5
