// The version window: the program's own name and version and, in the settings tool, the adapter's
// program version and product name, read when it opens. Modal; OK closes it.
#pragma once

#include "core/forms/window_texts.h"
#include "ui/screen_frame.h"

class QLabel;

namespace r5 {

class frmVersion_disp : public ScreenFrame {
    Q_OBJECT
  public:
    frmVersion_disp(R5Core& core, QWidget* opener, const VersionWindowTexts& texts);

  protected:
    void Form_Fill() override;

  private:
    void Clear_Version();
    // True on failure; fills what it got before the failure.
    bool Query_Version();

    const bool readsAdapter_;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblMaker_ = nullptr;
};

}  // namespace r5
