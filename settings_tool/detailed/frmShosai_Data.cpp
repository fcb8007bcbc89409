#include "settings_tool/detailed/frmShosai_Data.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "core/model/field_rule.h"
#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "settings_tool/detailed/refusal_confirmation.h"
#include "ui/option_group.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr const char* kIdIncome[] = {"する", "しない"};
constexpr const char* kSubAddress[] = {"着信する", "着信しない"};
constexpr const char* kHLC[] = {"設定しない", "設定する"};
constexpr const char* kOtou[] = {"応答平均化しない", "応答平均化する"};
constexpr const char* kKansi[] = {"監視しない", "監視する"};
constexpr const char* kTusinKansi[] = {"切断しない", "切断する"};
constexpr const char* kCallback[] = {"ｺｰﾙﾊﾞｯｸしない", "ｺｰﾙﾊﾞｯｸする"};

// In the order of the commands.
enum Field { IdIncome, SubAddress, HLCField, OtouField, KansiField, TusinKansiField, Callback };
constexpr OptionField kFields[] = {
    {"frameIdIncome", "識別着信", "optIdIncome", kIdIncome, c::Detail_IdIncome},
    {"frameSubAddress", "ｻﾌﾞｱﾄﾞﾚｽ無し着信選択", "optSubAddress", kSubAddress,
     c::Detail_NoSubAddrAnswer},
    {"frameHLC", "HLC設定(高位ﾚｲﾔ整合性)", "optHLC", kHLC, c::DetailData_HLC},
    {"frameOtou", "応答平均化", "optOtou", kOtou, c::DetailData_AnswerAverage},
    {"frameKansi", "無通信監視ﾀｲﾏ", "optKansi", kKansi, c::DetailData_IdleMonitor},
    {"frameTusinkansi", "強制切断ﾀｲﾏ", "optTusinKansi", kTusinKansi,
     c::DetailData_ForcedDisconnect},
    {"frameCallback", "ﾌﾘｰｺｰﾙﾊﾞｯｸ", "optCallback", kCallback, c::DetailData_StealthCallback},
};

constexpr std::size_t kLeftColumn = 4;  // frames

constexpr int FieldOf(int kind) {
    return HLCField + kind;
}

constexpr int kOn = 1;            // the choice with the number
constexpr int kNotAnswered = 1;   // optSubAddress: calls without a sub-address refused
constexpr int kIdentifiedOn = 0;  // optIdIncome: identified incoming on

struct NumberBox {
    const char* name;
    const char* unitName;  // nullptr: no unit
    const char* unit;
};

constexpr NumberBox kBoxes[frmShosai_Data::kKinds] = {
    {"txtHLC", nullptr, nullptr},
    {"txtOtou", "lblOtou", "台"},
    {"txtKansi", "lblKansi", "分"},
    {"txtTusinKansi", "lblTusinkansi", "時間"},
};

// The box's number as sent and stored.
std::string Value(const QString& text) {
    return Field_ValueText(text.toStdString());
}

// Where the number group of `kind` lives in the model: its elements and its text.
const SettingPlace& NumberPlace(int kind) {
    return *PlaceIn(*kFields[FieldOf(kind)].setting, c::DetailPortSection(AdapterPort::Data));
}

// The box of the number of `kind`.
const FieldRule& Rule(int kind) {
    return kFields[FieldOf(kind)].setting->field;
}

}  // namespace

frmShosai_Data::frmShosai_Data(R5Core& core, QWidget* opener)
    : DetailScreen(core, opener, QStringLiteral("データポート登録"), 11),
      groups_(kFields, c::DetailPortSection(AdapterPort::Data), this, Body()) {
    setObjectName(QStringLiteral("frmShosai_Data"));
    Arrange_InColumns(kFields, kLeftColumn);
    for (int kind = 0; kind < kKinds; ++kind) {
        const NumberBox& b = kBoxes[kind];
        // An empty box is left to the registration's check.
        boxes_[kind] = New_Field(this, b.name, core.toolkit, Rule(kind));
        auto* row = new QHBoxLayout;
        row->addWidget(boxes_[kind]);
        if (b.unitName) {
            units_[kind] = new QLabel(QString::fromUtf8(b.unit), this);
            units_[kind]->setObjectName(QString::fromUtf8(b.unitName));
            row->addWidget(units_[kind]);
        }
        row->addStretch(1);
        auto* frame = findChild<QGroupBox*>(QString::fromUtf8(kFields[FieldOf(kind)].frameName));
        static_cast<QBoxLayout*>(frame->layout())->addLayout(row);
        OptionGroup& group = groups_.Group(FieldOf(kind));
        Set_TextEnable(group.Selected(), kind);
        group.OnClick([this, kind](int index) { Set_TextEnable(index, kind); });
    }
}

void frmShosai_Data::Set_TextEnable(int onoff, int kind) {
    QLineEdit* box = boxes_[kind];
    if (onoff == 0) box->setEnabled(false);
    if (onoff != kOn) return;
    box->setEnabled(true);
    if (!box->text().isEmpty()) return;
    // Without a fallback, the model's number.
    const std::string_view fallback = Rule(kind).fallback;
    box->setText(QString::fromStdString(fallback.empty() ? NumberPlace(kind).text.In(core.model)
                                                         : std::string(fallback)));
}

void frmShosai_Data::Form_Fill() {
    if (DataPortLocked()) {
        for (std::size_t f = 0; f < std::size(kFields); ++f) groups_.Group(f).SetEnabled(false);
        for (QLineEdit* box : boxes_) box->setEnabled(false);
        for (QLabel* unit : units_) {
            if (unit) unit->setEnabled(false);
        }
        cmdAdd->setEnabled(false);
        return;
    }
    // Selecting a choice enables or disables its box first; then the box shows the model's text.
    groups_.Fill(core.model);
    const SettingsModel& m = core.model;
    for (int kind = 0; kind < kKinds; ++kind) {
        const SettingPlace& place = NumberPlace(kind);
        const auto elements = place.group.In(m);
        if (std::ranges::find(elements, 1) == elements.end()) continue;
        // The averaging number is the only text that a reading gives even when the averaging
        // is off: it is shown only with the averaging on.
        if (kind == Otou && groups_.Group(OtouField).Selected() != kOn) continue;
        boxes_[kind]->setText(QString::fromStdString(place.text.In(m)));
    }
    // The adapter did not report the forced-disconnect timer: it cannot be set here.
    if (groups_.Group(TusinKansiField).Selected() == kNoChoice) {
        groups_.Group(TusinKansiField).SetEnabled(false);
        boxes_[TusinKansi]->setEnabled(false);
        units_[TusinKansi]->setEnabled(false);
    }
}

void frmShosai_Data::cmdAdd_Click() {
    const OptionBinding::Choices choices = groups_.Snapshot();
    Values values;
    for (int kind = 0; kind < kKinds; ++kind) values[kind] = boxes_[kind]->text();
    if (!Confirm_Refusals(core.toolkit, choices[SubAddress] == kNotAnswered,
                          choices[IdIncome] == kIdentifiedOn)) {
        return;
    }
    if (!Check_Values(choices)) return;

    // The commands send the boxes' numbers.
    SettingsModel working = core.model;
    for (int kind = 0; kind < kKinds; ++kind) {
        NumberPlace(kind).text.In(working) = Value(values[kind]);
    }
    Register(groups_.Commands(choices, std::move(working)),
             [this, choices, values](const CmdOutcomes&) { Save_Setting(choices, values); });
}

bool frmShosai_Data::Check_Values(const OptionBinding::Choices& choices) {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (choices[FieldOf(kind)] != kOn) continue;
        // The boxes check every change, but a value put in from the model is checked only here.
        if (Check_Field(boxes_[kind], core.toolkit, Rule(kind))) continue;
        boxes_[kind]->setFocus();
        return false;
    }
    return true;
}

void frmShosai_Data::Save_Setting(const OptionBinding::Choices& choices, const Values& values) {
    // A number is kept only with its feature on.
    for (int kind = 0; kind < kKinds; ++kind) {
        NumberPlace(kind).text.In(core.model) =
            choices[FieldOf(kind)] == kOn ? Value(values[kind]) : "";
    }
    groups_.Store(choices, core.model, core.Setting_Table);
}

}  // namespace r5
