#include "settings_tool/simple/frmKanni_Analogue.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <span>

#include "core/model/model_clear.h"
#include "core/model/settings_model.h"
#include "core/r5_core.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr OptionChoice kPortUse[] = {
    {"電話", "0", "T"},
    {"ＦＡＸ／モデム", "1", "F"},
    {"使用しない", "2", "N"},
};
constexpr OptionChoice kCatchPhon[] = {
    {"ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "1", "C"},
    {"疑似ｺｰﾙｳｪｲﾃｨﾝｸﾞ", "2", "P"},
    {"使用しない", "0", "N"},
};
constexpr OptionChoice kNumTuchi[] = {
    {"ＱＮＬネット６４申込内容に従う", "2", "I"},
    {"発信者番号通知設定する", "1", "Y"},
    {"発信者番号通知設定しない", "0", "N"},
};

struct GroupRow {
    const char* frameName;
    const char* frameCaption;
    const char* optionName;
    std::span<const OptionChoice> choices;
    const char* command;  // "AT$" + port + this + "=" + digit
    const char* key;      // in the port's section
    OneHot<3>* PortGroups::*model;
    int designChoice;           // selected before the model is shown; -1 none
    std::array<int, 3> lookup;  // the order in which model elements are tried when filling
};

constexpr GroupRow kGroupRows[frmKanni_Analogue::kGroups] = {
    {"Frame1",
     "ｱﾅﾛｸﾞﾎﾟｰﾄ",
     "optPortUse",
     kPortUse,
     "1",
     "ｱﾅﾛｸﾞﾎﾟｰﾄ",
     &PortGroups::PortUse,
     2,
     {0, 1, 2}},
    {"Frame2",
     "ｺｰﾙｳｪｲﾃｨﾝｸﾞ",
     "optCatchPhon",
     kCatchPhon,
     "2",
     "ｺｰﾙｳｪｲﾃｨﾝｸﾞ",
     &PortGroups::CallWaiting,
     0,
     {2, 0, 1}},
    {"frameNumTuchi",
     "発信者番号通知設定",
     "optNumTuchi",
     kNumTuchi,
     "9",
     "発信者番号通知",
     &PortGroups::CallerIdNotify,
     -1,
     {0, 1, 2}},
};

const char* const kCommonSection = "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通";
const char* const kPriorityKey = "ﾎﾟｰﾄ優先着信";
constexpr int kNotUsed = 2;  // port-use element of "使用しない"

void Clear_Analog(SettingsModel& model, char port) {
    switch (port) {
        case 'A':
            Clear_AnalogA(model);
            break;
        case 'B':
            Clear_AnalogB(model);
            break;
        case 'C':
            Clear_AnalogC(model);
            break;
    }
}

}  // namespace

frmKanni_Analogue::frmKanni_Analogue(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("アナログＸポート登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 2}) {
    setObjectName(QStringLiteral("frmKanni_Analogue"));
    for (int g = 0; g < kGroups; ++g) {
        const GroupRow& row = kGroupRows[g];
        auto* frame = new QGroupBox(QString::fromUtf8(row.frameCaption), this);
        frame->setObjectName(QString::fromUtf8(row.frameName));
        Body()->addWidget(frame);
        groups_[g] = new OptionGroup(QString::fromUtf8(row.optionName), row.choices, frame);
        if (row.designChoice >= 0) groups_[g]->Select(row.designChoice);
    }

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
    // The number screens are not part of the program yet.
    cmdAddrSet->setEnabled(false);
    numbers->addWidget(label1, 1);
    numbers->addWidget(cmdAddrSet);
    Body()->addWidget(frame5);

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdAdd"), QStringLiteral("登録(&S)"), QStringLiteral("ﾄ")),
        [this] { cmdAdd_Click(); });
    Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"), QStringLiteral("ｷ"));
    Add_HelpButton();
}

void frmKanni_Analogue::Form_Fill() {
    if (auto* label =
            Opener() ? Opener()->findChild<QLabel*>(QStringLiteral("lblAnalogPort")) : nullptr) {
        m_Port = label->text().toStdString();
    }
    static const QString kFullWidth[] = {QStringLiteral("Ａ"), QStringLiteral("Ｂ"),
                                         QStringLiteral("Ｃ")};
    if (m_Port == "A" || m_Port == "B" || m_Port == "C") {
        lblFormTitle->setText(
            QStringLiteral("アナログ%1ポート登録").arg(kFullWidth[m_Port[0] - 'A']));
    }
    Show_Analogue();
}

void frmKanni_Analogue::Show_Analogue() {
    const PortGroups model = PortGroupsOf(core.model, m_Port.empty() ? '\0' : m_Port[0]);
    for (int g = 0; g < kGroups; ++g) {
        const GroupRow& row = kGroupRows[g];
        const OneHot<3>* values = model.*row.model;
        int found = -1;
        for (int index : row.lookup) {
            if (values && (*values)[index] == 1) {
                found = index;
                break;
            }
        }
        if (found >= 0) groups_[g]->Select(found);
    }
    // A model without a notification value: the adapter has no such setting for this port.
    if (groups_[NumTuchi]->Selected() < 0) groups_[NumTuchi]->SetEnabled(false);
}

void frmKanni_Analogue::cmdAdd_Click() {
    Choices choices;
    for (int g = 0; g < kGroups; ++g) choices[g] = groups_[g]->Selected();

    std::vector<std::string> commands;
    for (int g = 0; g < kGroups; ++g) {
        if (choices[g] < 0) continue;  // no notification choice: its command is left out
        commands.push_back("AT$" + m_Port + kGroupRows[g].command + "=" +
                           kGroupRows[g].choices[choices[g]].digit);
    }
    Register(commands, 1, [this, choices] { Save_Analogue(choices); });
}

void frmKanni_Analogue::Save_Analogue(const Choices& choices) {
    const char port = m_Port[0];
    Clear_Analog(core.model, port);
    const PortGroups model = PortGroupsOf(core.model, port);
    const std::string section = "簡易ｱﾅﾛｸﾞ" + m_Port + "ﾎﾟｰﾄ";
    for (int g = 0; g < kGroups; ++g) {
        const GroupRow& row = kGroupRows[g];
        std::string code;
        if (choices[g] >= 0) {
            (*(model.*row.model))[choices[g]] = 1;
            code = row.choices[choices[g]].code;
        }
        core.Setting_Table.Set_Setting(section, row.key, code);
    }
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
    m.Common_PriorityPort = {1, 0, 0, 0};
    core.Setting_Table.Set_Setting(kCommonSection, kPriorityKey, "N");
}

}  // namespace r5
