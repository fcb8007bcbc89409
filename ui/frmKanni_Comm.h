// The COM port dialog: shown modally during start-up when the port fails or no adapter answers.
// "はい" takes the chosen port for the next try; "いいえ" ends the program. Both programs show it,
// each with its own lines.
#pragma once

#include "core/forms/window_texts.h"
#include "ui/screen_frame.h"

namespace r5 {

class OptionGroup;

class frmKanni_Comm : public ScreenFrame {
    Q_OBJECT
  public:
    frmKanni_Comm(R5Core& core, QWidget* opener, const CommDialogTexts& texts);

  protected:
    void Form_Fill() override;
    // Closed by the window manager, the dialog answers as "いいえ" does.
    void Form_Unload() override;

  private:
    void optCommPort_Click(int index);
    void cmdYES_Click();
    void cmdNO_Click();

    OptionGroup* optCommPort_;
    bool answered_ = false;  // one of the two buttons closed the dialog
};

}  // namespace r5
