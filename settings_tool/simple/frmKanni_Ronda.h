// The first step of common-address registration when the adapter has the number-distinction
// service: whether Ronda is used. "次へ" leads to the Ronda numbers or, without Ronda, to the
// common addresses; nothing is sent here.
#pragma once

#include "ui/option_binding.h"
#include "ui/screen_frame.h"

namespace r5 {

class frmKanni_Ronda : public ScreenFrame {
    Q_OBJECT
  public:
    frmKanni_Ronda(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;
    void Form_Unload() override;

  private:
    OptionBinding groups_;
    // 1 once "次へ" was pressed: the unload opens the next screen instead of showing the main
    // window.
    int m_Next = 0;
};

}  // namespace r5
