// Bandwidth on demand: resource BOD, throughput BOD and the four parameters of throughput BOD.
// After sending, the screen reads the parameters back from the adapter and stores what it
// reports.
#pragma once

#include <QString>
#include <array>

#include "core/model/bod_readback.h"
#include "settings_tool/detailed/detail_screen.h"
#include "ui/option_binding.h"

class QGroupBox;
class QLineEdit;

namespace r5 {

class frmShosai_BOD : public DetailScreen {
    Q_OBJECT
  public:
    frmShosai_BOD(R5Core& core, QWidget* opener);

  protected:
    void Form_Fill() override;
    void cmdAdd_Click() override;

  private:
    using Texts = std::array<QString, kBODParams>;

    void optThroughput_Click(int index);
    // False after the messages of the boxes whose values the adapter does not take; those are
    // emptied and the first of them gets the focus.
    bool Check_Input();
    // What the adapter now holds for each parameter: the values of the read-back "AT$M0"; for a
    // parameter it does not give, the value sent when that command was accepted, else the
    // earlier one.
    std::array<std::string, kBODParams> Read_BODSetting(const Texts& sent,
                                                        const CmdOutcomes& outcomes,
                                                        std::size_t firstParam);
    void Save_Setting(const OptionBinding::Choices& choices,
                      const std::array<std::string, kBODParams>& values);

    OptionBinding groups_;
    QGroupBox* frameParam_;
    std::array<QLineEdit*, kBODParams> boxes_{};
};

}  // namespace r5
