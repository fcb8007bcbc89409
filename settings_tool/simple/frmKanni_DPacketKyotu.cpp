/*
 * Edits the common packet parameters on three tabs: option groups bound to entries of the packet
 * common section, plus three text boxes filled straight from the model. Form_Fill loads the model
 * into the groups and boxes and then shows the first tab. Registering checks the answer
 * information and builds the commands against a copy of the model. Only when the registration
 * calls back are the captured values written into the model and the setting table. P61 and P62 are
 * filled, sent and stored only while the adapter is in mode 2, and are disabled otherwise.
 */
#include "settings_tool/simple/frmKanni_DPacketKyotu.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <iterator>

#include "core/forms/form_texts.h"
#include "core/forms/key_input.h"
#include "core/model/command_builder.h"
#include "core/model/model_clear.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/frmKanni_DchPacket.h"
#include "ui/option_group.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;
// Every group and text on this screen reads and writes this one section.
constexpr std::string_view kSection = c::kPacketCommonSection;

// Shared by P30, P61 and P62.
constexpr const char* kAddOrNot[] = {"付加しない", "付加する"};
constexpr const char* kFirstSelect[] = {"なし", "応答制限なしﾌｧｰｽﾄｾﾚｸﾄ要求",
                                        "応答制限ありﾌｧｰｽﾄｾﾚｸﾄ要求"};
constexpr const char* kProtocolID[] = {"なし", "無手順端末", "電話網での無手順端末"};
constexpr const char* kRevCharge[] = {"着信拒否", "着信許可"};
constexpr const char* kResetPacket[] = {"切断しない", "切断する"};
// Send and receive packet sizes use the same choices, as do the two window sizes below.
constexpr const char* kPacketSize[] = {"128ｵｸﾃｯﾄ", "256ｵｸﾃｯﾄ"};
constexpr const char* kWindowSize[] = {"2", "3", "4", "5"};

constexpr OptionField kCalls[] = {
    {"Frame1", "P30(ﾌｧｼﾘﾃｨ付加)", "optFacility", kAddOrNot, c::PktCommon_Facility},
    {"Frame2", "P31(発信時のﾌｧｰｽﾄｾﾚｸﾄ)", "optFirstSelect", kFirstSelect, c::PktCommon_FirstSelect},
    {"Frame3", "P32(発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID形式)", "optProtocolID", kProtocolID,
     c::PktCommon_ProtocolID},
    {"Frame4", "P33(着信課金要求の着信応答)", "optRevCharge", kRevCharge, c::PktCommon_RevCharge},
    {"Frame5", "P34(ﾘｾｯﾄﾊﾟｹｯﾄ受信動作)", "optResetPackt", kResetPacket, c::PktCommon_ResetPacket},
};
constexpr OptionField kSizes[] = {
    {"Frame6", "P43(送信ﾊﾟｹｯﾄｻｲｽﾞ)", "optSPacktSize", kPacketSize, c::PktCommon_SendPacketSize},
    {"Frame7", "P44(受信ﾊﾟｹｯﾄｻｲｽﾞ)", "optRPacktSize", kPacketSize, c::PktCommon_RecvPacketSize},
    {"Frame8", "P45(送信ｳｨﾝﾄﾞｳｻｲｽﾞ)", "optSWindwSize", kWindowSize, c::PktCommon_SendWindowSize},
    {"Frame9", "P46(受信ｳｨﾝﾄﾞｳｻｲｽﾞ)", "optRWindwSize", kWindowSize, c::PktCommon_RecvWindowSize},
};
// These share the second tab with the sizes but keep a binding of their own, so they can be
// skipped as a whole outside mode 2.
constexpr OptionField kInfo[] = {
    {"frameINC", "P61(INCの付加情報)", "optINC", kAddOrNot, c::PktCommon_IncInfo},
    {"frameCFIAB", "P62(CFIABの付加情報)", "optCFIAB", kAddOrNot, c::PktCommon_CfiabInfo},
};

// Indexes of the three tab pages handed to PacketTabs below, in the order of their titles.
constexpr int kCallsTab = 0, kSizesTab = 1, kTextsTab = 2;
// The text settings, in the order their commands are appended after those of the option groups.
constexpr const SettingEntry* kTexts[] = {&c::PktCommon_MyAddress, &c::PktCommon_MySubAddress,
                                          &c::PktCommon_AnswerInfo};

}  // namespace

// chooser_ is a QPointer, so once the chooser has been destroyed the tab condition below yields
// true instead of calling into it.
frmKanni_DPacketKyotu::frmKanni_DPacketKyotu(R5Core& core, frmKanni_DchPacket& chooser)
    : ScreenFrame(core, &chooser,
                  FrameConfig{.formTitle = QStringLiteral("共通パラメータの設定"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 13}),
      chooser_(&chooser),
      tabs_(QStringLiteral("sstabDPktKyotu"),
            {QStringLiteral("共通設定１"), QStringLiteral("共通設定２"),
             QStringLiteral("共通設定３")},
            this, Body(), [this] { return !chooser_ || chooser_->Pkt_FormReady(); }),
      calls_(kCalls, kSection, this, tabs_.Page(kCallsTab)),
      sizes_(kSizes, kSection, this, tabs_.Page(kSizesTab)),
      info_(kInfo, kSection, this, tabs_.Page(kSizesTab)) {
    setObjectName(QStringLiteral("frmKanni_DPacketKyotu"));
    Add_ModeLabel(this, Body(), core.TA_Mode());

    QBoxLayout* texts = tabs_.Page(kTextsTab);
    txtMyAddress =
        Add_TextBox(Add_Frame(this, texts, "Frame10", "P51(自己アドレス)"), "txtMyAddress");
    txtMySubaddress =
        Add_TextBox(Add_Frame(this, texts, "Frame11", "P52(自己サブアドレス)"), "txtMySubaddress");
    txtChakInform =
        Add_TextBox(Add_Frame(this, texts, "Frame12", "P53(着信応答通知情報)"), "txtChakInform");
    // Columns are arranged only on the two option tabs; the text tab stays a single column, with
    // its frames pushed to the top by the stretch.
    tabs_.Arrange_Columns(kCallsTab);
    tabs_.Arrange_Columns(kSizesTab);
    texts->addStretch(1);
    Install_Field(txtMyAddress, core.toolkit, c::PktCommon_MyAddress.field);
    Install_Field(txtMySubaddress, core.toolkit, c::PktCommon_MySubAddress.field);
    Install_Field(txtChakInform, core.toolkit, c::PktCommon_AnswerInfo.field);

    // Frames are looked up by the names the bindings gave them, so each frame name in the field
    // tables must match a group box that was created.
    for (const OptionField& f : kCalls) {
        tabs_.Add_Options(kCallsTab, findChild<QGroupBox*>(f.frameName));
    }
    for (const OptionField& f : kSizes) {
        tabs_.Add_Options(kSizesTab, findChild<QGroupBox*>(f.frameName));
    }
    // The two info groups join the second tab under a condition, so the tabs can treat them as
    // absent while HasInfoGroups is false.
    for (const OptionField& f : kInfo) {
        tabs_.Add_Options(kSizesTab, findChild<QGroupBox*>(f.frameName),
                          [this] { return HasInfoGroups(); });
    }
    for (QLineEdit* box : {txtMyAddress, txtMySubaddress, txtChakInform}) {
        tabs_.Add(kTextsTab, box);
    }

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

bool frmKanni_DPacketKyotu::HasInfoGroups() const {
    return core.TA_Mode() == 2;
}

void frmKanni_DPacketKyotu::Form_Fill() {
    const SettingsModel& m = core.model;
    calls_.Fill(m);
    sizes_.Fill(m);
    if (HasInfoGroups()) {
        info_.Fill(m);
    } else {
        // Outside mode 2 the info groups are not loaded from the model, only disabled.
        for (std::size_t g = 0; g < std::size(kInfo); ++g) info_.Group(g).SetEnabled(false);
    }
    txtMyAddress->setText(QString::fromStdString(m.PktCommon_MyAddress));
    txtMySubaddress->setText(QString::fromStdString(m.PktCommon_MySubAddress));
    txtChakInform->setText(QString::fromStdString(m.PktCommon_AnswerInfo));
    // Each fill returns to the first tab, even after a refused answer text moved the view to the
    // third.
    tabs_.Widget()->setCurrentIndex(kCallsTab);
    tabs_.Apply(kCallsTab);
}

void frmKanni_DPacketKyotu::cmdAdd_Click() {
    if (!Check_AnswerInfo()) return;
    // Taken once, so the values stored after registration are the ones that were sent, even if the
    // boxes change while the adapter answers.
    const Values v{calls_.Snapshot(),
                   sizes_.Snapshot(),
                   info_.Snapshot(),
                   txtMyAddress->text().toStdString(),
                   txtMySubaddress->text().toStdString(),
                   txtChakInform->text().toStdString()};
    // A copy of the model carrying the new texts; the text commands are built from it, and
    // core.model stays unchanged until Store_ToTable.
    SettingsModel working = core.model;
    working.PktCommon_MyAddress = v.myAddress;
    working.PktCommon_MySubAddress = v.mySubAddress;
    working.PktCommon_AnswerInfo = v.answerInfo;
    // Commands go out in this order: P30 to P34, P43 to P46, then P61 and P62 in mode 2 only, then
    // P51 to P53.
    AdapterCommands commands = calls_.Commands(v.calls, working);
    std::ranges::move(sizes_.Commands(v.sizes, working), std::back_inserter(commands));
    if (HasInfoGroups()) {
        std::ranges::move(info_.Commands(v.info, working), std::back_inserter(commands));
    }
    for (const SettingEntry* text : kTexts) Add_Commands(*text, kSection, working, commands);
    // v is captured by value, so the callback never reads the widgets again.
    Register(commands, [this, v](const CmdOutcomes&) { Store_ToTable(v); });
}

// Also a text read from the adapter is checked: a line break in it would end the command early
// and send the rest as a command of its own.
bool frmKanni_DPacketKyotu::Check_AnswerInfo() {
    const KeyRefusal refusal =
        Field_KeyRefusal(c::PktCommon_AnswerInfo.field, txtChakInform->text().toStdString());
    if (refusal == KeyRefusal::None) return true;
    core.toolkit.MsgBox(KeyRefusalMessage(refusal), MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
    // A refused text moves the user to the third tab with the cursor in the box, and nothing is
    // sent.
    tabs_.Widget()->setCurrentIndex(kTextsTab);
    txtChakInform->setFocus();
    return false;
}

void frmKanni_DPacketKyotu::Store_ToTable(const Values& v) {
    SettingsModel& m = core.model;
    SettingTable& table = core.Setting_Table;
    // P61 and P62 stay cleared outside V.25bis command mode; their codes are not written.
    Clear_PacketCommon(m);
    // The stores follow the clearing; in the other order the clearing would wipe the values just
    // written.
    calls_.Store(v.calls, m, table);
    sizes_.Store(v.sizes, m, table);
    if (HasInfoGroups()) info_.Store(v.info, m, table);
    Record_Text(c::PktCommon_MyAddress, kSection, v.myAddress, m, table);
    Record_Text(c::PktCommon_MySubAddress, kSection, v.mySubAddress, m, table);
    Record_Text(c::PktCommon_AnswerInfo, kSection, v.answerInfo, m, table);
}

}  // namespace r5
