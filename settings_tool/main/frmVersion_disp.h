// The version window: the adapter's program version and product name, read when it opens, and
// the tool's own name and version. Modal; OK closes it.
#pragma once

#include "ui/screen_frame.h"

class QLabel;

namespace r5 {

class frmVersion_disp : public ScreenFrame {
    Q_OBJECT
  public:
    frmVersion_disp(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;

  private:
    void Clear_Version();
    // True on failure; fills what it got before the failure.
    bool Query_Version();

    QLabel* lblVersion_;
    QLabel* lblMaker_;
};

}  // namespace r5
