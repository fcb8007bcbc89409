#include "settings_tool/simple/frmKanni_Analogue.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/model/model_store.h"
#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "settings_tool/simple/port_number_screen.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr const char* kPortUse[] = {"電話", "ＦＡＸ／モデム", "使用しない"};
constexpr const char* kCatchPhon[] = {"ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "疑似ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "使用しない"};
constexpr const char* kNumTuchi[] = {"ＱＮＬネット６４申込内容に従う", "発信者番号通知設定する",
                                     "発信者番号通知設定しない"};

constexpr OptionField kFields[frmKanni_Analogue::kGroups] = {
    {"Frame1", "ｱﾅﾛｸﾞﾎﾟｰﾄ", "optPortUse", kPortUse, catalogue::Port_PortUse},
    {"Frame2", "ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "optCatchPhon", kCatchPhon, catalogue::Port_CallWaiting},
    {"frameNumTuchi", "発信者番号通知設定", "optNumTuchi", kNumTuchi,
     catalogue::Port_CallerIdNotify},
};

constexpr int kNotUsed = 2;     // port-use element of "使用しない"
constexpr int kNoPriority = 0;  // preferred-port element of "no preferred port"

}  // namespace

frmKanni_Analogue* frmKanni_Analogue::Create(R5Core& core, QWidget* opener, AdapterPort port) {
    if (port == AdapterPort::Data) return nullptr;
    return new frmKanni_Analogue(core, opener, port);
}

frmKanni_Analogue::frmKanni_Analogue(R5Core& core, QWidget* opener, AdapterPort port)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("アナログＸポート登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 2}),
      m_Port(port),
      groups_(kFields, catalogue::SimplePortSection(port), this, Body()) {
    setObjectName(QStringLiteral("frmKanni_Analogue"));

    auto* frame5 = new QGroupBox(this);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* numbers = new QHBoxLayout(frame5);
    auto* label1 =
        new QLabel(QStringLiteral("右のﾎﾞﾀﾝをｸﾘｯｸして発信/着信番号を設定してください"), frame5);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    auto* cmdAddrSet = new QPushButton(QStringLiteral("番号設定"), frame5);
    cmdAddrSet->setObjectName(QStringLiteral("cmdAddrSet"));
    cmdAddrSet->setAutoDefault(false);
    Connect_Guarded(cmdAddrSet,
                    [this] { PortNumberScreen::Create(this->core, this, m_Port)->Open(); });
    numbers->addWidget(label1, 1);
    numbers->addWidget(cmdAddrSet);
    Body()->addWidget(frame5);

    // "ｷｬﾝｾﾙ" does not answer the Escape key here.
    Add_RegisterButtons([this] { cmdAdd_Click(); }, false);
}

void frmKanni_Analogue::Form_Fill() {
    static const std::array<QString, 3> kFullWidth = {QStringLiteral("Ａ"), QStringLiteral("Ｂ"),
                                                      QStringLiteral("Ｃ")};
    lblFormTitle->setText(
        QStringLiteral("アナログ%1ポート登録").arg(kFullWidth[PortIndex(m_Port)]));
    groups_.Fill(core.model);
    // A model without a notification value: the adapter has no such setting for this port, and
    // its command is left out of the registration.
    if (groups_.Group(NumTuchi).Selected() == kNoChoice) groups_.Group(NumTuchi).SetEnabled(false);
}

void frmKanni_Analogue::cmdAdd_Click() {
    const OptionBinding::Choices choices = groups_.Snapshot();
    Register(groups_.Commands(choices, core.model),
             [this, choices](const CmdOutcomes&) { Save_Analogue(choices); });
}

void frmKanni_Analogue::Save_Analogue(const OptionBinding::Choices& choices) {
    groups_.Store(choices, core.model, core.Setting_Table);
    Reset_PriorityPort();
}

// The preferred port for incoming calls cannot be a port that is not used, and is dropped when
// fewer than two ports are used. Only the model and the table change; the adapter keeps its own
// until the common settings are registered again.
void frmKanni_Analogue::Reset_PriorityPort() {
    SettingsModel& m = core.model;
    const std::array<const OneHot<3>*, 3> portUse = {&m.PortA_PortUse, &m.PortB_PortUse,
                                                     &m.PortC_PortUse};
    int notUsed = 0;
    for (const OneHot<3>* use : portUse) notUsed += (*use)[kNotUsed] == 1;
    bool reset = notUsed >= 2;
    for (int p = 0; p < 3 && !reset; ++p) {
        reset = (*portUse[p])[kNotUsed] == 1 && m.Common_PriorityPort[p + 1] == 1;
    }
    if (!reset) return;
    m.Common_PriorityPort = {};
    m.Common_PriorityPort[kNoPriority] = 1;
    StoreSetting(catalogue::Common_PriorityPort, catalogue::kCommonSection, m, core.Setting_Table);
}

}  // namespace r5
