// The data port: caller-number notification, and the way to the data port's number screens.
#pragma once

#include "ui/option_binding.h"
#include "ui/screen_frame.h"

class QGroupBox;
class QPushButton;

namespace r5 {

class frmKanni_Data : public ScreenFrame {
    Q_OBJECT
  public:
    static ScreenFrame* Create(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;

  private:
    frmKanni_Data(R5Core& core, QWidget* opener);

    void cmdAdd_Click();

    OptionBinding groups_;
    QGroupBox* frameAddrSet;
    QPushButton* cmdAdd;
};

}  // namespace r5
