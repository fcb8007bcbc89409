/*
 * Edits one port's notified number, its sub-address and which of the eight common addresses the
 * port answers on. Form_Fill offers the non-empty common addresses as notified numbers. It shows
 * each entry without a number as a disabled, partly checked box, then checks the entries named in
 * the port's incoming-check list. cmdAdd_Click checks the typed number and builds a new list from
 * the enabled, checked boxes. It registers the number and list commands, adding the global-answer
 * command when the subscriber line has a number. The model and table are updated only in
 * Register's callback.
 */
#include "settings_tool/simple/frmKanni_PortAdd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "core/forms/form_texts.h"
#include "core/forms/key_input.h"
#include "core/model/command_builder.h"
#include "core/model/number_lists.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

QString Name(int entry) {
    return QString::fromStdString(AddressEntryName(entry));
}

const QString kNone = QStringLiteral("設定なし");
// Choice elements of Port_GlobalAnswer: 0 is used, 1 is not used.
constexpr int kGlobalUsed = 0;
constexpr int kGlobalNotUsed = 1;
// Entries whose commands are always built; the sub-address has no entry of its own here, and its
// value only goes into the working copy.
constexpr const SettingEntry* kNumbers[] = {&c::Port_MyAddress, &c::Port_IncomingCheckNo};

}  // namespace

frmKanni_PortAdd::frmKanni_PortAdd(R5Core& core, QWidget* opener, AdapterPort port)
    : PortNumberScreen(core, opener, port, QStringLiteral("通知／着信番号登録")) {
    setObjectName(QStringLiteral("frmKanni_PortAdd"));
    cmbMyAddress = new QComboBox(this);
    cmbMyAddress->setObjectName(QStringLiteral("cmbMyAddress"));
    // Editable so that a number outside the common addresses can be typed; NoInsert keeps typed
    // text out of the item list.
    cmbMyAddress->setEditable(true);
    cmbMyAddress->setInsertPolicy(QComboBox::NoInsert);
    cmbMyAddress->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The combo's line edit gets the same field rule as the notified number, so typing is filtered
    // as the setting requires.
    Install_Field(cmbMyAddress->lineEdit(), core.toolkit, c::Port_MyAddress.field);
    Form()->addRow(new QLabel(QStringLiteral("通知番号"), this), cmbMyAddress);
    Add_SubAddressAndButtons();

    auto* frame1 = new QGroupBox(QStringLiteral("着信判定用番号"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame1);
    for (int n = 0; n < kEntries; ++n) {
        grid->addWidget(new QLabel(Name(n), frame1), n, 0);
        chkChakAdd[n] = new QCheckBox(frame1);
        chkChakAdd[n]->setObjectName(QStringLiteral("chkChakAdd_%1").arg(n));
        grid->addWidget(chkChakAdd[n], n, 1);
    }
    Body()->addWidget(frame1);
}

void frmKanni_PortAdd::Form_Fill() {
    const SettingsModel& m = core.model;
    cmbMyAddress->clear();
    cmbMyAddress->addItem(kNone);
    for (int n = 0; n < kEntries; ++n) {
        const QString number = QString::fromStdString(m.Addr_DialinNo[n]);
        // Empty entries are left out, so combo indices do not line up with entry numbers; the
        // selection is therefore made by text.
        if (!number.isEmpty()) cmbMyAddress->addItem(number);
        // An entry without a number cannot be answered on.
        chkChakAdd[n]->setText(number);
        chkChakAdd[n]->setTristate(number.isEmpty());
        chkChakAdd[n]->setCheckState(number.isEmpty() ? Qt::PartiallyChecked : Qt::Unchecked);
        chkChakAdd[n]->setEnabled(!number.isEmpty());
    }
    const std::string& own = TextOf(c::Port_MyAddress, Section(), m);
    // An empty stored number shows as "設定なし". A stored number missing from the list still shows as
    // text, since the combo is editable.
    cmbMyAddress->setCurrentText(own.empty() ? kNone : QString::fromStdString(own));
    txtMySubAddress->setText(QString::fromStdString(TextOf(c::Port_MySubAddress, Section(), m)));
    const std::string& list = TextOf(c::Port_IncomingCheckNo, Section(), m);
    // Only boxes with a number can be checked. A listed entry whose address has since been cleared
    // stays partly checked, and the next registration drops it from the list.
    for (const int n : ListEntries(list, kFirstAddressEntry, kLastAddressEntry)) {
        if (chkChakAdd[n]->isEnabled()) chkChakAdd[n]->setCheckState(Qt::Checked);
    }
}

void frmKanni_PortAdd::cmdAdd_Click() {
    SettingsModel& m = core.model;
    const QString shown = cmbMyAddress->currentText();
    // The "設定なし" text stands for an empty number.
    const std::string own = shown == kNone ? std::string() : shown.toStdString();
    // Digits typed after "設定なし" pass the key filter one by one; such a text is no number.
    if (Field_KeyRefusal(c::Port_MyAddress.field, own) != KeyRefusal::None) {
        core.toolkit.MsgBox(KeyRefusalMessage(KeyRefusal::NotDigit), MB_OK | MB_ICONEXCLAMATION,
                            kInputErrorTitle);
        return;
    }
    const std::string sub = txtMySubAddress->text().toStdString();
    std::vector<int> entries;
    for (int n = 0; n < kEntries; ++n) {
        if (chkChakAdd[n]->isEnabled() && chkChakAdd[n]->checkState() == Qt::Checked) {
            entries.push_back(n);
        }
    }
    // For example, boxes 0 and 3 checked give the list from JoinEntries({0, 3}); disabled boxes
    // never contribute.
    const std::string list = JoinEntries(entries);
    // The global answer belongs to the subscriber line: without its number there is none.
    const bool contract = !m.Addr_DialinNo[0].empty();
    // Box 0 is the subscriber line's entry; its check alone decides the global answer.
    const int global = chkChakAdd[0]->checkState() == Qt::Checked ? kGlobalUsed : kGlobalNotUsed;

    SettingsModel working = m;
    TextOf(c::Port_MyAddress, Section(), working) = own;
    TextOf(c::Port_MySubAddress, Section(), working) = sub;
    TextOf(c::Port_IncomingCheckNo, Section(), working) = list;
    Mark_Choice(c::Port_GlobalAnswer, Section(), global, working);
    AdapterCommands commands = Commands_In(kNumbers, Section(), working);
    if (contract) Add_Commands(c::Port_GlobalAnswer, Section(), working, commands);
    Register(commands, [&](const CmdOutcomes&) {
        SettingTable& table = core.Setting_Table;
        Record_Text(c::Port_MyAddress, Section(), own, m, table);
        Record_Text(c::Port_MySubAddress, Section(), sub, m, table);
        Record_Text(c::Port_IncomingCheckNo, Section(), list, m, table);
        if (contract) Record_Choice(c::Port_GlobalAnswer, Section(), global, m, table);
    });
}

}  // namespace r5
