/*
 * One screen class serves analog ports A, B and C. A PortTraits row chooses each port's object
 * name, title and list of option fields. The OptionBinding groups_ builds a radio group per field
 * in Body(), fills them from core.model, and turns the choices into adapter commands and stores
 * them. Clicks on power-fail incoming and on the information service enable or clear the groups
 * that depend on them. Registering first confirms refusals and checks the Ronda numbers, then
 * sends the commands and stores the same choices once the exchange is done.
 */
#include "settings_tool/detailed/frmShosai_Analogue.h"

#include <QGroupBox>
#include <QRadioButton>
#include <array>
#include <span>

#include "core/forms/form_texts.h"
#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/detailed/refusal_confirmation.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

namespace c = catalogue;

// A label's position is the choice number that the constants below compare against. For example,
// kNotAnswered = 1 is "着信しない" in kSubAddress.
constexpr const char* kIdIncome[] = {"する", "しない"};
constexpr const char* kSubAddress[] = {"着信する", "着信しない"};
constexpr const char* kHLC[] = {"設定しない", "設定する"};
constexpr const char* kDial[] = {"5秒", "9秒", "11秒", "13秒"};
constexpr const char* kFukking[] = {"短い", "普通", "長い"};
constexpr const char* kTeiden[] = {"着信する", "着信しない"};
constexpr const char* kRinga[] = {"ﾘﾝｶﾞが鳴る", "ﾌﾞｻﾞｰが鳴る"};
constexpr const char* kJohoTuchi[] = {"使用しない", "ﾍﾞﾙﾄﾗ", "ﾎﾟﾙｼﾞｵ", "ｱﾅﾛｸﾞﾀﾞｲﾔﾙｲﾝ",
                                      "ﾍﾞﾙﾄﾗ + ﾎﾟﾙｼﾞｵ"};
constexpr const char* kSubaddTuchi[] = {"しない", "する"};
constexpr const char* kRevPulse[] = {"ﾘﾊﾞｰｽﾊﾟﾙｽ送出しない", "ﾘﾊﾞｰｽﾊﾟﾙｽ送出する"};

// Each field gives, in order: frame object name, frame title, the radio buttons' name prefix, the
// labels and the catalogue setting.
constexpr OptionField kIdIncomeField{"frameIdIncome", "識別着信", "optIdIncome", kIdIncome,
                                     c::Detail_IdIncome};
constexpr OptionField kSubAddressField{"frameSubAddress", "ｻﾌﾞｱﾄﾞﾚｽ無し着信選択", "optSubAddress",
                                       kSubAddress, c::Detail_NoSubAddrAnswer};
constexpr OptionField kHLCField{"frameHLC", "HLC設定(高位ﾚｲﾔ整合性)", "optHLC", kHLC,
                                c::Detail_HLC};
constexpr OptionField kDialField{"frameDial", "ﾀﾞｲﾔﾙ桁間ﾀｲﾏ設定", "optDial", kDial,
                                 c::Detail_DialTimer};
constexpr OptionField kFukkingField{"frameFukking", "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ設定", "optFukking", kFukking,
                                    c::Detail_HookingTimer};
constexpr OptionField kTeidenField{"frameTeiden", "停電ﾓｰﾄﾞの着信", "optTeiden", kTeiden,
                                   c::DetailA_PowerFailIncoming};
constexpr OptionField kRingaField{"FrmRinga", "停電ﾓｰﾄﾞのﾘﾝｶﾞ(呼出し音)", "optRinga", kRinga,
                                  c::DetailA_PowerFailRinger};
constexpr OptionField kJohoTuchiField{"frameJohoTuchi", "情報通知ｻｰﾋﾞｽ", "optJohoTuchi", kJohoTuchi,
                                      c::Detail_InfoNotify};
constexpr OptionField kSubaddTuchiField{"frameSubaddTuchi", "発/着ｻﾌﾞｱﾄﾞﾚｽ通知", "optSubaddTuchi",
                                        kSubaddTuchi, c::Detail_SubAddrNotify};
constexpr OptionField kRevPulseField{"frameRevPulse", "ﾘﾊﾞｰｽﾊﾟﾙｽ送出", "optRevPulse", kRevPulse,
                                     c::Detail_RevPulse};

// In the order of the commands; the first five make the left column.
constexpr OptionField kFieldsA[] = {
    kIdIncomeField, kSubAddressField, kHLCField,       kDialField,        kFukkingField,
    kTeidenField,   kRingaField,      kJohoTuchiField, kSubaddTuchiField, kRevPulseField};
// Port B drops the two power-failure fields. Port C also drops the information service and the
// sub-address notification.
constexpr OptionField kFieldsB[] = {kIdIncomeField,    kSubAddressField, kHLCField,
                                    kDialField,        kFukkingField,    kJohoTuchiField,
                                    kSubaddTuchiField, kRevPulseField};
constexpr OptionField kFieldsC[] = {kIdIncomeField, kSubAddressField, kHLCField,
                                    kDialField,     kFukkingField,    kRevPulseField};
// With kFieldsC's six fields, only the reverse pulse ends up in the right column.
constexpr std::size_t kLeftColumn = 5;

constexpr int kNotAnswered = 1;         // optSubAddress: calls without a sub-address refused
constexpr int kIdentifiedOn = 0;        // optIdIncome: identified incoming on
constexpr int kRefusedInPowerFail = 1;  // optTeiden: 着信しない
constexpr int kRinger = 0;              // optRinga: the ringer rings
// The index of "ｱﾅﾛｸﾞﾀﾞｲﾔﾙｲﾝ" in kJohoTuchi. Its button is hidden, so the user cannot pick it.
constexpr int kHiddenJohoTuchi = 3;     // ｱﾅﾛｸﾞﾀﾞｲﾔﾙｲﾝ: never offered

// Information-service choices with caller-number display or modem dial-in: the sub-address
// notification goes with them.
bool NotifiesSubAddress(int joho) {
    // Indexes into kJohoTuchi: 1 ﾍﾞﾙﾄﾗ, 2 ﾎﾟﾙｼﾞｵ, 4 ﾍﾞﾙﾄﾗ + ﾎﾟﾙｼﾞｵ. Index 0 (使用しない) and the hidden
    // 3 leave the notification disabled.
    return joho == 1 || joho == 2 || joho == 4;
}
// Choices with modem dial-in (ﾎﾟﾙｼﾞｵ), which rings on the Ronda numbers.
bool UsesModemDialIn(int joho) {
    // Exactly the two choices that contain ﾎﾟﾙｼﾞｵ.
    return joho == 2 || joho == 4;
}

}  // namespace

// The fields span points into the constexpr arrays above. They live for the whole program, so the
// screen can keep a reference to its row.
struct frmShosai_Analogue::PortTraits {
    AdapterPort port;
    const char* name;
    const char* title;
    std::span<const OptionField> fields;
};

namespace {

// Create picks the row with kPorts[PortIndex(port)]. The rows must therefore stand in PortIndex's
// order for A, B and C.
const frmShosai_Analogue::PortTraits kPorts[] = {
    {AdapterPort::A, "frmShosai_AnalogueA", "アナログＡポート登録", kFieldsA},
    {AdapterPort::B, "frmShosai_AnalogueB", "アナログＢポート登録", kFieldsB},
    {AdapterPort::C, "frmShosai_AnalogueC", "アナログＣポート登録", kFieldsC},
};

}  // namespace

frmShosai_Analogue* frmShosai_Analogue::Create(R5Core& core, QWidget* opener, AdapterPort port) {
    // kPorts has no row for the data port, so the data port is turned away before indexing.
    if (port == AdapterPort::Data) return nullptr;
    return new frmShosai_Analogue(core, opener, kPorts[PortIndex(port)]);
}

// traits_ is declared before groups_, so it is bound before groups_ is built from traits.fields.
frmShosai_Analogue::frmShosai_Analogue(R5Core& core, QWidget* opener, const PortTraits& traits)
    : DetailScreen(core, opener, QString::fromUtf8(traits.title), 10),
      traits_(traits),
      groups_(traits.fields, c::DetailPortSection(traits.port), this, Body()) {
    setObjectName(QString::fromUtf8(traits.name));
    // This runs after groups_ has put every field's frame into Body(), so each frame exists to be
    // moved.
    Arrange_InColumns(traits.fields, kLeftColumn);

    // Only port A carries the power-failure fields; on B and C, GroupOf gives null and no handler
    // is set.
    if (OptionGroup* teiden = GroupOf(c::DetailA_PowerFailIncoming)) {
        teiden->OnClick([this](int index) { optTeiden_Click(index); });
    }
    if (OptionGroup* joho = GroupOf(c::Detail_InfoNotify)) {
        // Buttons are named "<prefix>_<index>", so this is the button "optJohoTuchi_3".
        findChild<QRadioButton*>(QStringLiteral("optJohoTuchi_%1").arg(kHiddenJohoTuchi))->hide();
        joho->OnClick([this](int index) { optJohoTuchi_Click(index); });
        // Ports A and B list the sub-address notification together with the information service,
        // so the group exists whenever this branch runs.
        GroupOf(c::Detail_SubAddrNotify)->SetEnabled(false);
    }
}

// Entries are matched by address, not by value, so the catalogue entry itself must be passed. The
// result is the position in traits_.fields and in groups_.
int frmShosai_Analogue::Field(const SettingEntry& setting) const {
    for (std::size_t f = 0; f < traits_.fields.size(); ++f) {
        if (traits_.fields[f].setting == &setting) return static_cast<int>(f);
    }
    return -1;
}

OptionGroup* frmShosai_Analogue::GroupOf(const SettingEntry& setting) const {
    const int field = Field(setting);
    // A field that is absent gives null, never an out-of-range group.
    return field < 0 ? nullptr : &groups_.Group(field);
}

void frmShosai_Analogue::Form_Fill() {
    groups_.Fill(core.model);
    // The adapter did not report the hook-flash timer: it cannot be set here.
    OptionGroup* hooking = GroupOf(c::Detail_HookingTimer);
    // All three field lists hold the hook-flash timer, so hooking is never null. kNoChoice means
    // no option was marked in the model.
    if (hooking->Selected() == kNoChoice) hooking->SetEnabled(false);
}

void frmShosai_Analogue::optTeiden_Click(int index) {
    OptionGroup* ringer = GroupOf(c::DetailA_PowerFailRinger);
    // When calls are refused during a power failure the ringer choice means nothing, so it is
    // disabled and emptied.
    if (index == kRefusedInPowerFail) {
        ringer->SetEnabled(false);
        ringer->Clear();
        return;
    }
    ringer->SetEnabled(true);
    // A reference into core.model: the default written below changes the model at once, before
    // anything is registered.
    OneHot<2>& marked = core.model.DetailA_PowerFailRinger;
    for (int k = 0; k < ringer->Count(); ++k) {
        // The first option marked 1 in the model is selected.
        if (marked[k] == 1) {
            ringer->Select(k);
            break;
        }
    }
    // With no ringer mode known the ringer rings, and the model says so from now on.
    if (ringer->Selected() == kNoChoice) {
        ringer->Select(kRinger);
        // {1, 0} marks option 0, matching kRinger.
        marked = {1, 0};
    }
}

void frmShosai_Analogue::optJohoTuchi_Click(int index) {
    // For example, index 2 (ﾎﾟﾙｼﾞｵ) enables the group and index 0 disables it.
    GroupOf(c::Detail_SubAddrNotify)->SetEnabled(NotifiesSubAddress(index));
}

void frmShosai_Analogue::cmdAdd_Click() {
    // The choices are indexed by field position, the same positions Field() returns.
    OptionBinding::Choices choices = groups_.Snapshot();
    // Every port's field list holds these two settings, so Field never returns -1 here.
    const bool noSubAddress = choices[Field(c::Detail_NoSubAddrAnswer)] == kNotAnswered;
    const bool identified = choices[Field(c::Detail_IdIncome)] == kIdentifiedOn;
    // If the user declines the confirmation, nothing is sent and nothing is stored.
    if (!Confirm_Refusals(core.toolkit, noSubAddress, identified)) return;
    // Without the Ronda numbers modem dial-in would ring nowhere: the information service is
    // left as it was, and the rest is registered.
    const int joho = Field(c::Detail_InfoNotify);
    // joho is -1 on port C, which has no information service.
    if (joho >= 0 && !Check_JohoTuchi(choices[joho])) choices[joho] = kLeftOut;

    // The callback captures a copy of choices, so what is stored is exactly what was sent,
    // kLeftOut included.
    Register(groups_.Commands(choices, core.model), [this, choices](const CmdOutcomes&) {
        groups_.Store(choices, core.model, core.Setting_Table);
    });
}

bool frmShosai_Analogue::Check_JohoTuchi(int joho) const {
    // The Ronda numbers are checked only in modes 2 and 3, and only for choices that contain
    // ﾎﾟﾙｼﾞｵ.
    const int mode = core.model.NumDistinct_Mode;
    if ((mode == 2 || mode == 3) && UsesModemDialIn(joho)) return Check_Ronda();
    return true;
}

bool frmShosai_Analogue::Check_Ronda() const {
    const SettingsModel& m = core.model;
    // The port's letter ('A', 'B' or 'C') picks its groups. RondaIn lists Ronda entries as the
    // digits '1' to '3'.
    const std::string& rondaIn = *PortGroupsOf(m, "ABC"[PortIndex(traits_.port)]).RondaIn;
    // Mode 2 checks entries 1 and 2, and mode 3 checks entries 1 to 3. For example, in mode 3 with
    // RondaIn "13" and Ronda_RingNo[2] empty, the message is shown and false is returned.
    const int last = m.NumDistinct_Mode == 2 ? 1 : 2;
    for (int i = 0; i <= last; ++i) {
        if (rondaIn.find(static_cast<char>('1' + i)) != std::string::npos &&
            m.Ronda_RingNo[i].empty()) {
            core.toolkit.MsgBox(
                "ロンダ情報に電話番号が指定されていません。\n"
                "ポルジオを使用する場合は必ず指定してください。",
                MB_OK | MB_ICONINFORMATION, kProductTitle);
            // The check stops at the first missing number, so the message is shown once.
            return false;
        }
    }
    return true;
}

}  // namespace r5
