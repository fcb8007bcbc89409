// The line status: the ISDN layers, the data port's signal lines and the last disconnection's
// cause and location, read when the screen opens and on refresh.
#pragma once

#include <array>

#include "core/info/line_status.h"
#include "settings_tool/info/info_screen.h"

namespace r5 {

class StatusLamp;

class frmJoho_Status : public InfoScreen {
    Q_OBJECT
  public:
    frmJoho_Status(R5Core& core, QWidget* opener);

  protected:
    bool Get_Info() override;

  private:
    void Show(const LineStatus& status);

    std::array<StatusLamp*, kLamps> lamps_{};
    QLabel* lblInformation_;
    QLabel* lblSorce_;
};

}  // namespace r5
