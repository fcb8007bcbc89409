// Ronda in use: the telephone number of each Ronda and, per Ronda, the ports that ring for it.
// Registering switches Ronda on.
#pragma once

#include <array>
#include <string>

#include "ui/screen_frame.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace r5 {

class frmKanni_RondaInfo : public ScreenFrame {
    Q_OBJECT
  public:
    static constexpr int kRows = 3;
    static constexpr int kColumns = 4;  // ports A, B, C and the data port

    frmKanni_RondaInfo(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;

  private:
    void cmdAdd_Click();
    bool Validate_RondaInfo();
    // The rows the adapter has: two or three Ronda numbers, one when it reports none.
    int Rows() const;
    QCheckBox* Box(int column, int row) const { return chkRecvPortNo[kRows * column + row]; }

    std::array<QLabel*, kRows> lblPortNo{};
    std::array<QLineEdit*, kRows> txtNariwakeBango{};
    // Box 3 × column + row: the port of the column rings for the Ronda of the row.
    std::array<QCheckBox*, kRows * kColumns> chkRecvPortNo{};
};

}  // namespace r5
