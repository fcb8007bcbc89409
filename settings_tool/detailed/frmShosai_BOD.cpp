/*
 * Sets bandwidth on demand: two on/off groups (resource and throughput BOD) and a frame of four
 * text boxes for the throughput parameters. Form_Fill disables everything when the adapter lacks
 * BOD, and otherwise fills the groups and boxes from core.model. Registering checks the boxes and
 * builds commands on a copy of the model. Once the exchange is done, it reads the parameters back
 * from the adapter and stores the switches and the resulting values in core.model and the setting
 * table.
 */
#include "settings_tool/detailed/frmShosai_BOD.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/form_texts.h"
#include "core/model/command_builder.h"
#include "core/model/model_store.h"
#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "ui/option_group.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr const char* kOnOff[] = {"する", "しない"};

// These enumerators index kFields and groups_.Group, so their order must follow kFields.
enum Field { Resource, Throughput };
constexpr OptionField kFields[] = {
    {"frameResource", "ﾘｿｰｽBOD", "optResource", kOnOff, c::BOD_ResourceBOD},
    {"frameThroughput", "ｽﾙｰﾌﾟｯﾄBOD", "optThroughput", kOnOff, c::BOD_ThroughputBOD},
};

// The index of "しない" in kOnOff.
constexpr int kOff = 1;  // しない

struct ParamBox {
    const char* name;
    const char* label;
    const char* unit;
    const SettingEntry& setting;
};

// Row p becomes grid row p, boxes_[p], sent[p] and readBack[p].
const ParamBox kParams[kBODParams] = {
    {"txtAddTime", "ﾘﾝｸ追加算出時間", "秒", c::BOD_LinkAddTime},
    {"txtDelTime", "ﾘﾝｸ削除算出時間", "秒", c::BOD_LinkDelTime},
    {"txtAddThreshold", "ﾘﾝｸ追加しきい値", "％", c::BOD_LinkAddThreshold},
    {"txtDelThreshold", "ﾘﾝｸ削除しきい値", "％", c::BOD_LinkDelThreshold},
};

const SettingPlace& PlaceOf(const ParamBox& p) {
    // The place of the parameter's text inside the BOD section of the model.
    return *PlaceIn(p.setting, c::kBODSection);
}

}  // namespace

frmShosai_BOD::frmShosai_BOD(R5Core& core, QWidget* opener)
    : DetailScreen(core, opener, QStringLiteral("ＢＯＤ機能設定"), 11),
      groups_(kFields, c::kBODSection, this, Body()) {
    setObjectName(QStringLiteral("frmShosai_BOD"));
    frameParam_ = new QGroupBox(QStringLiteral("ｽﾙｰﾌﾟｯﾄBODﾊﾟﾗﾒｰﾀ"), this);
    frameParam_->setObjectName(QStringLiteral("frameParam"));
    auto* grid = new QGridLayout(frameParam_);
    for (int p = 0; p < kBODParams; ++p) {
        const ParamBox& param = kParams[p];
        auto* name = new QLabel(QString::fromUtf8(param.label), frameParam_);
        // Names get lblBOD_0 to 3 and units lblBOD_4 to 7, since the unit label's number is offset
        // by kBODParams (4).
        name->setObjectName(QStringLiteral("lblBOD_%1").arg(p));
        auto* unit = new QLabel(QString::fromUtf8(param.unit), frameParam_);
        unit->setObjectName(QStringLiteral("lblBOD_%1").arg(p + kBODParams));
        boxes_[p] = New_Field(frameParam_, param.name, core.toolkit, param.setting.field);
        grid->addWidget(name, p, 0);
        grid->addWidget(boxes_[p], p, 1);
        grid->addWidget(unit, p, 2);
    }
    Body()->addWidget(frameParam_);
    groups_.Group(Throughput).OnClick([this](int index) { optThroughput_Click(index); });
}

void frmShosai_BOD::Form_Fill() {
    // Programs of version 2 have no bandwidth on demand.
    if (core.FW_Major == "2") core.model.BOD_NotAvail = 1;
    if (core.model.BOD_NotAvail == 1) {
        // Without BOD nothing is filled, and even the register button is disabled.
        for (std::size_t f = 0; f < std::size(kFields); ++f) groups_.Group(f).SetEnabled(false);
        frameParam_->setEnabled(false);
        cmdAdd->setEnabled(false);
        return;
    }
    // With throughput BOD off the disabled boxes show the model's values, not the reset ones.
    groups_.Fill(core.model);
    for (int p = 0; p < kBODParams; ++p) {
        boxes_[p]->setText(QString::fromStdString(PlaceOf(kParams[p]).text.In(core.model)));
    }
}

void frmShosai_BOD::optThroughput_Click(int index) {
    // Any index other than 1 counts as on, kNoChoice included.
    const bool on = index != kOff;
    frameParam_->setEnabled(on);
    if (on) return;
    // The adapter's own values.
    for (int p = 0; p < kBODParams; ++p) {
        // Each box shows its setting's fallback text.
        boxes_[p]->setText(QString::fromStdString(std::string(kParams[p].setting.field.fallback)));
    }
}

bool frmShosai_BOD::Check_Input() {
    QLineEdit* firstFailed = nullptr;
    // Every box is checked, not just up to the first failure; focus then goes to the first box
    // that failed.
    for (int p = 0; p < kBODParams; ++p) {
        if (Check_Field(boxes_[p], core.toolkit, kParams[p].setting.field)) continue;
        if (!firstFailed) firstFailed = boxes_[p];
    }
    if (!firstFailed) return true;
    firstFailed->setFocus();
    return false;
}

void frmShosai_BOD::cmdAdd_Click() {
    if (!Check_Input()) return;
    const OptionBinding::Choices choices = groups_.Snapshot();
    Texts sent;
    for (int p = 0; p < kBODParams; ++p) sent[p] = boxes_[p]->text();
    // A refused switch stops the registration; a refused parameter is told, and the others and
    // the read-back go ahead.
    SettingsModel working = core.model;
    for (int p = 0; p < kBODParams; ++p) {
        PlaceOf(kParams[p]).text.In(working) = sent[p].toStdString();
    }
    AdapterCommands commands = groups_.Commands(choices, working);
    // The group commands come first. outcomes[firstParam + p] is read as parameter p's outcome,
    // which counts on one command per parameter.
    const std::size_t firstParam = commands.size();
    for (int p = 0; p < kBODParams; ++p) {
        Add_Commands(kParams[p].setting, c::kBODSection, working, commands);
        // With GoOn, a refused parameter does not stop the commands that follow it.
        commands.back().onFailure = OnFailure::GoOn;
    }
    Register(commands, [this, choices, sent, firstParam](const CmdOutcomes& outcomes) {
        // The choices and texts were captured as sent; the stored values come from the read-back.
        Save_Setting(choices, Read_BODSetting(sent, outcomes, firstParam));
    });
}

std::array<std::string, kBODParams> frmShosai_BOD::Read_BODSetting(const Texts& sent,
                                                                   const CmdOutcomes& outcomes,
                                                                   std::size_t firstParam) {
    RespBuf& resp = core.Resp_Buf();
    const int n = core.Send_Cmd("AT$M0", 10, resp, 20);
    const BODParams readBack = Exchange::Failed(n, resp)
                                   ? BODParams{}
                                   : Read_BODParams(Lines(resp.begin(), resp.begin() + n));
    std::array<std::string, kBODParams> values;
    for (int p = 0; p < kBODParams; ++p) {
        // For each parameter: the value read back wins; failing that, the typed text if its
        // command was accepted; otherwise the model's old value. For example, with no read-back
        // for p = 2 and an Accepted outcome, sent[2] is kept.
        if (readBack[p]) {
            values[p] = *readBack[p];
        } else if (outcomes[firstParam + p] == CmdOutcome::Accepted) {
            values[p] = sent[p].toStdString();
        } else {
            values[p] = PlaceOf(kParams[p]).text.In(core.model);
        }
    }
    return values;
}

void frmShosai_BOD::Save_Setting(const OptionBinding::Choices& choices,
                                 const std::array<std::string, kBODParams>& values) {
    // The switches are stored first, then each parameter's text goes into core.model and is stored
    // through its catalogue entry.
    groups_.Store(choices, core.model, core.Setting_Table);
    for (int p = 0; p < kBODParams; ++p) {
        PlaceOf(kParams[p]).text.In(core.model) = values[p];
        StoreSetting(kParams[p].setting, c::kBODSection, core.model, core.Setting_Table);
    }
}

}  // namespace r5
