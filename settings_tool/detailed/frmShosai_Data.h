// The detailed settings of the data port: identified incoming, calls without a sub-address, the
// HLC value, answer averaging, the idle-line and forced-disconnect timers and the callback. Four
// of them are off, or on with a number in the box beside the choice.
#pragma once

#include <QString>
#include <array>

#include "settings_tool/detailed/detail_screen.h"
#include "ui/option_binding.h"

class QLabel;
class QLineEdit;

namespace r5 {

class frmShosai_Data : public DetailScreen {
    Q_OBJECT
  public:
    frmShosai_Data(R5Core& core, QWidget* opener);

    // The number groups, in the order of their boxes.
    enum Kind { HLC, Otou, Kansi, TusinKansi, kKinds };

  protected:
    void Form_Fill() override;
    void cmdAdd_Click() override;

  private:
    using Values = std::array<QString, kKinds>;

    // Enables the box of `kind` for choice 1 (with its default when empty), disables it for 0.
    void Set_TextEnable(int onoff, int kind);
    // False after the message of the first box whose value cannot be sent.
    bool Check_Values(const OptionBinding::Choices& choices);
    void Save_Setting(const OptionBinding::Choices& choices, const Values& values);

    OptionBinding groups_;
    std::array<QLineEdit*, kKinds> boxes_{};
    std::array<QLabel*, kKinds> units_{};  // none for HLC
};

}  // namespace r5
