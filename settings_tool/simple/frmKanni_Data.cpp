/*
 * Edits the data port's caller-number notification as a single option group, and offers a button
 * that opens the number screen for the data port. In adapter modes 2 and 3, Form_Fill disables the
 * group, the number frame and the register button; in any other mode it loads the group from the
 * model. Registering sends the group's command and then stores the snapshot choice into the model
 * and the setting table.
 */
#include "settings_tool/simple/frmKanni_Data.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "settings_tool/simple/port_number_screen.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr const char* kNumTuchi[] = {"ＱＮＬネット６４申込内容に従う", "発信者番号通知設定する",
                                     "発信者番号通知設定しない"};

constexpr OptionField kFields[] = {
    {"frameNumTuchi", "発信者番号通知設定", "optNumTuchi", kNumTuchi,
     catalogue::DataPort_CallerIdNotify},
};
// Index of the only entry in kFields.
constexpr std::size_t kNumTuchiGroup = 0;

}  // namespace

ScreenFrame* frmKanni_Data::Create(R5Core& core, QWidget* opener) {
    return new frmKanni_Data(core, opener);
}

frmKanni_Data::frmKanni_Data(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("データポート登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 3}),
      groups_(kFields, catalogue::SimplePortSection(AdapterPort::Data), this, Body()) {
    setObjectName(QStringLiteral("frmKanni_Data"));

    frameAddrSet = new QGroupBox(this);
    frameAddrSet->setObjectName(QStringLiteral("frameAddrSet"));
    auto* numbers = new QHBoxLayout(frameAddrSet);
    auto* lblAddrSet = new QLabel(
        QStringLiteral("右のﾎﾞﾀﾝをｸﾘｯｸして発信/着信番号を設定して下さい｡"), frameAddrSet);
    lblAddrSet->setObjectName(QStringLiteral("lblAddrSet"));
    lblAddrSet->setWordWrap(true);
    auto* cmdAddrSet = new QPushButton(QStringLiteral("番号設定"), frameAddrSet);
    cmdAddrSet->setObjectName(QStringLiteral("cmdAddrSet"));
    cmdAddrSet->setAutoDefault(false);
    Connect_Guarded(cmdAddrSet, [this] {
        PortNumberScreen::Create(this->core, this, AdapterPort::Data)->Open();
    });
    numbers->addWidget(lblAddrSet, 1);
    numbers->addWidget(cmdAddrSet);
    Body()->addWidget(frameAddrSet);

    // Kept so Form_Fill can disable registration in modes 2 and 3.
    cmdAdd = Add_RegisterButtons([this] { cmdAdd_Click(); });
}

void frmKanni_Data::Form_Fill() {
    OptionGroup& numTuchi = groups_.Group(kNumTuchiGroup);
    // In V.25bis and X.28 PAD command mode the data port belongs to the packet side: nothing
    // here can be changed.
    if (core.TA_Mode() == 2 || core.TA_Mode() == 3) {
        numTuchi.SetEnabled(false);
        frameAddrSet->setEnabled(false);
        cmdAdd->setEnabled(false);
        // Returns before Fill, so in these modes the group is not loaded from the model.
        return;
    }
    groups_.Fill(core.model);
    // An adapter that does not report the setting has none to change: nothing is sent for it.
    if (numTuchi.Selected() == kNoChoice) numTuchi.SetEnabled(false);
}

void frmKanni_Data::cmdAdd_Click() {
    const OptionBinding::Choices choices = groups_.Snapshot();
    // The choices are captured by value, so what is stored is what was sent.
    Register(groups_.Commands(choices, core.model), [this, choices](const CmdOutcomes&) {
        groups_.Store(choices, core.model, core.Setting_Table);
    });
}

}  // namespace r5
