#include "settings_tool/simple/frmKanni_Kyotu.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/model/command_builder.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/frmKanni_Tenso.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr const char* kSanshatuwa[] = {"使用しない", "三者通話", "疑似三者通話"};
constexpr const char* kChakTenso[] = {"使用しない", "着信転送", "疑似着信転送"};
constexpr const char* kUseOrNot[] = {"使用する", "使用しない"};
constexpr const char* kYusenPort[] = {"指定しない", "Ａﾎﾟｰﾄ", "Ｂﾎﾟｰﾄ", "Ｃﾎﾟｰﾄ"};

constexpr OptionField kFields[frmKanni_Kyotu::kGroups] = {
    {"Frame1", "三者通話", "optSanshatuwa", kSanshatuwa, c::Common_ThreeWayCall},
    {"Frame2", "着信転送", "optChakTenso", kChakTenso, c::Common_CallTransfer},
    {"Frame3", "通信中転送", "optTusinchutenso", kUseOrNot, c::Common_TalkingTransfer},
    {"Frame4", "内線通話・転送", "optNaisenTuwa", kUseOrNot, c::Common_Extension},
    {"Frame5", "優先着信ﾎﾟｰﾄ指定", "optYusenPort", kYusenPort, c::Common_PriorityPort},
};

// Elements of the choices the screen itself refers to.
constexpr int kThreeWayOff = 0;
constexpr int kPseudoForwarding = 2;
constexpr int kTalkingTransferOff = 1;
constexpr int kNoPriority = 0;
constexpr int kNotUsed = 2;  // port-use element of "使用しない"

// Positions in the registration: three-party calling and forwarding come first.
constexpr std::size_t kTalkieAt = 2;

const char* const kNotSupportedNote =
    "このバージョンのＢｒｉｘｏｌａ４８では、三者通話機能\n"
    "および通信中転送機能がサポートされていません。\n"
    "三者通話機能、通信中転送機能を除き、登録されました。\n"
    "「ＯＫ」を押すと簡易設定画面に戻ります。";

// The announcement chosen on the forwarding screen: the first element that is 1, or none.
int TalkieChoice(const OneHot<4>& choice) {
    for (std::size_t k = 0; k < choice.size(); ++k) {
        if (choice[k] == 1) return static_cast<int>(k);
    }
    return kNoChoice;
}

}  // namespace

ScreenFrame* frmKanni_Kyotu::Create(R5Core& core, QWidget* opener) {
    return new frmKanni_Kyotu(core, opener);
}

frmKanni_Kyotu::frmKanni_Kyotu(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("アナログポート共通登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 2}),
      groups_(kFields, c::kCommonSection, this, Body()) {
    setObjectName(QStringLiteral("frmKanni_Kyotu"));

    auto* cmdChakTenso = new QPushButton(QStringLiteral("着信転送設定"), this);
    cmdChakTenso->setObjectName(QStringLiteral("cmdChakTenso"));
    cmdChakTenso->setAutoDefault(false);
    findChild<QGroupBox*>(QStringLiteral("Frame2"))->layout()->addWidget(cmdChakTenso);
    Connect_Guarded(cmdChakTenso, [this] { cmdChakTenso_Click(); });

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

void frmKanni_Kyotu::Form_Fill() {
    groups_.Fill(core.model);
    // Every load starts again from the model: an announcement chosen but not registered is lost.
    core.xfer.Xfer_TalkieChoice = core.model.Common_TransferTalkie;
    Show_PriorityPorts();
    core.xfer.Xfer_Handover = 0;
}

// A port that is not used cannot be the preferred one, and with fewer than two ports in use
// there is nothing to prefer.
void frmKanni_Kyotu::Show_PriorityPorts() {
    const SettingsModel& m = core.model;
    const std::array<const OneHot<3>*, 3> portUse = {&m.PortA_PortUse, &m.PortB_PortUse,
                                                     &m.PortC_PortUse};
    int notUsed = 0;
    int lastNotUsed = 0;
    for (int p = 0; p < 3; ++p) {
        if ((*portUse[p])[kNotUsed] != 1) continue;
        ++notUsed;
        lastNotUsed = p;
    }
    OptionGroup& ports = groups_.Group(YusenPort);
    for (int k = 0; k < ports.Count(); ++k) ports.Option(k)->setEnabled(true);
    if (notUsed >= 2) {
        ports.Select(kNoPriority);
        for (int k = 1; k < ports.Count(); ++k) ports.Option(k)->setEnabled(false);
    } else if (notUsed == 1) {
        const int option = lastNotUsed + 1;
        if (ports.Selected() == option) ports.Select(kNoPriority);
        ports.Option(option)->setEnabled(false);
    }
}

void frmKanni_Kyotu::cmdAdd_Click() {
    const OptionBinding::Choices choices = groups_.Snapshot();
    const int talkie = TalkieChoice(core.xfer.Xfer_TalkieChoice);
    SettingsModel working = core.model;
    Mark_Choice(c::Common_TransferTalkie, c::kCommonSection, talkie, working);
    // Every group has a choice, so the commands follow the groups one to one.
    AdapterCommands commands = groups_.Commands(choices, working);
    const AdapterCommands announcement =
        Commands_Of(c::Common_TransferTalkie, c::kCommonSection, working);
    commands.insert(commands.begin() + kTalkieAt, announcement.begin(), announcement.end());
    const std::size_t talkingTransferAt = Tusinchutenso + announcement.size();
    // An adapter program without transfer while talking refuses its command with "ERROR"; it has
    // no three-party calling either.
    commands[talkingTransferAt].onFailure = OnFailure::Tolerate;

    const CmdOutcomes outcomes = Register(commands, [&](const CmdOutcomes& done) {
        const bool notSupported = done[talkingTransferAt] == CmdOutcome::Failed;
        if (notSupported) Message(kNotSupportedNote, MB_OK | MB_ICONEXCLAMATION);
        Save_Kyotu(choices, talkie, notSupported);
    });
    // Once forwarding was accepted the announcement step has been reached.
    if (outcomes[ChakTenso] == CmdOutcome::Accepted) {
        core.xfer.Xfer_TalkieFailed =
            talkie != kNoChoice && outcomes[kTalkieAt] == CmdOutcome::Failed ? 1 : 0;
    }
}

void frmKanni_Kyotu::Save_Kyotu(OptionBinding::Choices choices, int talkie, bool notSupported) {
    if (notSupported) {
        choices[Sanshatuwa] = kThreeWayOff;
        choices[Tusinchutenso] = kTalkingTransferOff;
    }
    groups_.Store(choices, core.model, core.Setting_Table);
    Record_Choice(c::Common_TransferTalkie, c::kCommonSection, talkie, core.model,
                  core.Setting_Table);
}

void frmKanni_Kyotu::cmdChakTenso_Click() {
    // The forwarding screen looks at the forwarding choice as it stands, registered or not.
    const bool pseudo = groups_.Group(ChakTenso).Selected() == kPseudoForwarding;
    (new frmKanni_Tenso(core, this, pseudo))->Open();
}

}  // namespace r5
