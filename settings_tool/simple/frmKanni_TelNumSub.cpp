/*
 * Edits one abbreviated-number entry for the list screen that opened it. Form_Fill loads the
 * entry's working copy into three boxes. The register button stays disabled until both a name and
 * a number are present. cmdAdd_Click checks the name and builds the entry's command from a copy of
 * the model holding the new number and sub-address. It hands the entry back to the list only once
 * the adapter has taken it. The list is held by reference and the entry index is fixed at
 * construction, so reading, the command and saving all use the same index.
 */
#include "settings_tool/simple/frmKanni_TelNumSub.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/form_texts.h"
#include "core/forms/tel_name.h"
#include "core/model/command_builder.h"
#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

// Adds a labelled line edit as a new row of the form; the object name set here lets the box be
// found by name.
QLineEdit* AddBox(QFormLayout* form, const char* name, const QString& label, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    form->addRow(new QLabel(label, parent), box);
    return box;
}

// Gives the refusal text for a name; cmdAdd_Click treats a null result as acceptance, so the same
// rule serves the typing check and registration.
const char* NameRule(const std::string& name) {
    return NameRefusalMessage(Check_TelName(name));
}

}  // namespace

frmKanni_TelNumSub::frmKanni_TelNumSub(R5Core& core, frmKanni_TelNum& list, Mode mode, int entry)
    : ScreenFrame(core, &list,
                  FrameConfig{.formTitle = QStringLiteral("短縮・識別番号登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 4}),
      list_(list),
      mode_(mode),
      m_SelIndex(entry) {
    setObjectName(QStringLiteral("frmKanni_TelNumSub"));
    auto* form = new QFormLayout;
    Body()->addLayout(form);
    txtYouName = AddBox(form, "txtYouName", QStringLiteral("相手の名前 :"), this);
    Install_InputCheck(txtYouName, 20, 1, NameRule);
    txtYouAddress = AddBox(form, "txtYouAddress", QStringLiteral("相手アドレス :"), this);
    // The number and sub-address boxes take their checks from the catalogue's field descriptions
    // rather than from a rule written here.
    Install_Field(txtYouAddress, core.toolkit, catalogue::kNumberField);
    txtYouSubAddress = AddBox(form, "txtYouSubAddress", QStringLiteral("相手サブアドレス :"), this);
    Install_Field(txtYouSubAddress, core.toolkit, catalogue::kSubAddressField);
    // Only the name and the number re-evaluate the button; the sub-address is optional, so its box
    // has no handler.
    connect(txtYouName, &QLineEdit::textChanged, this, [this] { Check_TelNumInput(); });
    connect(txtYouAddress, &QLineEdit::textChanged, this, [this] { Check_TelNumInput(); });

    // The button is kept so Check_TelNumInput can enable or disable it.
    cmdAdd = Add_RegisterButtons([this] { cmdAdd_Click(); });
}

void frmKanni_TelNumSub::Form_Fill() {
    lblFormTitle->setText(mode_ == Mode::Add ? QStringLiteral("短縮・識別番号追加")
                                             : QStringLiteral("短縮・識別番号変更"));
    // An entry with a number in the adapter but no name comes with its number.
    const frmKanni_TelNum::TelEntry& entry = list_.Tel_Entry(m_SelIndex);
    txtYouName->setText(QString::fromStdString(entry.name));
    txtYouAddress->setText(QString::fromStdString(entry.number));
    txtYouSubAddress->setText(QString::fromStdString(entry.subAddress));
    // An entry with empty texts leaves the boxes unchanged and so may raise no textChanged; this
    // explicit call sets the button for that case too.
    Check_TelNumInput();
}

// A name and a number are both needed; the sub-address is optional.
void frmKanni_TelNumSub::Check_TelNumInput() {
    // Only emptiness is tested here, so a name of blanks counts as present until NameRule sees it
    // at registration.
    cmdAdd->setEnabled(!txtYouName->text().isEmpty() && !txtYouAddress->text().isEmpty());
}

void frmKanni_TelNumSub::cmdAdd_Click() {
    const frmKanni_TelNum::TelEntry entry{txtYouName->text().toStdString(),
                                          txtYouAddress->text().toStdString(),
                                          txtYouSubAddress->text().toStdString()};
    // The box refuses such names as they are typed; one read from a damaged list file still
    // comes in here.
    if (const char* refusal = NameRule(entry.name)) {
        core.toolkit.MsgBox(refusal, MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
        return;
    }
    // The command is built from a copy, so core.model itself changes only through Save_TelNum
    // after the adapter accepts.
    SettingsModel working = core.model;
    working.ShortDial_No[m_SelIndex] = entry.number;
    working.ShortDial_Sub[m_SelIndex] = entry.subAddress;
    // Only what the adapter took goes into the list and the model.
    Register({ShortDial_Command(m_SelIndex, working)},
             [&](const CmdOutcomes&) { list_.Save_TelNum(m_SelIndex, entry); });
}

}  // namespace r5
