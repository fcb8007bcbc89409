/*
 * Edits, with Ronda in force, which Ronda number one port notifies and that port's sub-address.
 * Form_Fill offers three Ronda numbers when NumDistinct_Mode is 3 and two otherwise, then selects
 * the one stored. cmdAdd_Click sends the Ronda and own-number commands built from a working copy.
 * It records the two values in the model and table only in Register's callback.
 */
#include "settings_tool/simple/frmKanni_PortAddIN.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/model/command_builder.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"

namespace r5 {
namespace {

namespace c = catalogue;

constexpr const char* kRondas[] = {"ロンダ情報１", "ロンダ情報２", "ロンダ情報３"};
// The own number goes out again with the sub-address.
constexpr const SettingEntry* kSent[] = {&c::Port_RondaOut, &c::Port_MyAddress};

}  // namespace

frmKanni_PortAddIN::frmKanni_PortAddIN(R5Core& core, QWidget* opener, AdapterPort port)
    : PortNumberScreen(core, opener, port, QStringLiteral("通知番号登録")) {
    setObjectName(QStringLiteral("frmKanni_PortAddIN"));
    cmbMyPortNo = new QComboBox(this);
    cmbMyPortNo->setObjectName(QStringLiteral("cmbMyPortNo"));
    Form()->addRow(new QLabel(QStringLiteral("通知ロンダ情報"), this), cmbMyPortNo);
    Add_SubAddressAndButtons();
}

void frmKanni_PortAddIN::Form_Fill() {
    const SettingsModel& m = core.model;
    // Only mode 3 offers the third Ronda number.
    const int offered = m.NumDistinct_Mode == 3 ? 3 : 2;
    for (int k = 0; k < offered; ++k) cmbMyPortNo->addItem(QString::fromUtf8(kRondas[k]));
    // A Ronda number the line does not offer selects nothing.
    const std::string& notified = TextOf(c::Port_RondaOut, Section(), m);
    int shown = -1;
    for (int k = 0; k < offered; ++k) {
        if (notified == std::to_string(k + kFirstRonda)) shown = k;
    }
    // An index of -1 leaves the combo without a current item.
    cmbMyPortNo->setCurrentIndex(shown);
    txtMySubAddress->setText(QString::fromStdString(TextOf(c::Port_MySubAddress, Section(), m)));
}

void frmKanni_PortAddIN::cmdAdd_Click() {
    SettingsModel& m = core.model;
    const int chosen = cmbMyPortNo->currentIndex();
    // Index 0 stands for kFirstRonda, so the stored value is the index plus kFirstRonda; no
    // selection stores an empty value.
    const std::string ronda = chosen < 0 ? std::string() : std::to_string(chosen + kFirstRonda);
    const std::string sub = txtMySubAddress->text().toStdString();
    // The own number stays as it is; only its sub-address is edited here.
    SettingsModel working = m;
    TextOf(c::Port_RondaOut, Section(), working) = ronda;
    TextOf(c::Port_MySubAddress, Section(), working) = sub;
    Register(Commands_In(kSent, Section(), working), [&](const CmdOutcomes&) {
        Record_Text(c::Port_RondaOut, Section(), ronda, m, core.Setting_Table);
        Record_Text(c::Port_MySubAddress, Section(), sub, m, core.Setting_Table);
    });
}

}  // namespace r5
