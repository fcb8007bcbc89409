// The common packet parameters (P30 to P62) on three tabs: facilities and call handling, packet
// and window sizes, and the own address, sub-address and answer information.
#pragma once

#include <QPointer>

#include "settings_tool/simple/packet_screen.h"
#include "ui/option_binding.h"
#include "ui/screen_frame.h"

class QLineEdit;

namespace r5 {

class frmKanni_DchPacket;

class frmKanni_DPacketKyotu : public ScreenFrame {
    Q_OBJECT
  public:
    // Opened by the chooser once it has read the common parameters.
    frmKanni_DPacketKyotu(R5Core& core, frmKanni_DchPacket& chooser);

  protected:
    void Form_Fill() override;

  private:
    // What registration sends and stores, taken when it starts.
    struct Values {
        OptionBinding::Choices calls, sizes, info;
        std::string myAddress, mySubAddress, answerInfo;
    };

    void cmdAdd_Click();
    // The answer information goes inside a command: printable IA5 characters only.
    bool Check_AnswerInfo();
    void Store_ToTable(const Values& values);
    // P61 and P62 exist in V.25bis command mode only.
    bool HasInfoGroups() const;

    QPointer<frmKanni_DchPacket> chooser_;
    PacketTabs tabs_;
    OptionBinding calls_;  // tab 1: P30 to P34
    OptionBinding sizes_;  // tab 2: P43 to P46
    OptionBinding info_;   // tab 2: P61, P62
    QLineEdit* txtMyAddress;
    QLineEdit* txtMySubaddress;
    QLineEdit* txtChakInform;
};

}  // namespace r5
