/*
 * Edits one call-forwarding entry, a source number and a destination number, chosen by m_Entry out
 * of kEntries. Form_Fill builds the source list from one of two places. When Ronda applies, it is
 * the entry's own Ronda number; otherwise it is the non-empty common addresses. The stored
 * destination is then shown. cmdAdd_Click writes both values into a copy of the model and sends
 * both entries' commands in one registration. The real model and table change in Register's
 * callback, or for the source alone when only the destination was refused.
 */
#include "settings_tool/simple/frmKanni_Dialin.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/model/command_builder.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

// Pairs the source and destination catalogue entries of one forwarding entry. It is indexed by
// m_Entry, which the code uses as 0 to 2.
struct XferEntry {
    const SettingEntry& source;
    const SettingEntry& destination;
};
const std::array<XferEntry, 3> kEntries = {{
    {c::Common_XferSrcMain, c::Common_XferDstMain},
    {c::Common_XferSrcDialin1, c::Common_XferDstDialin1},
    {c::Common_XferSrcDialin2, c::Common_XferDstDialin2},
}};

// Full-width labels for entries 0 to 2, used in the Ronda title and item text.
constexpr std::array<const char*, 3> kFullWidthNumber = {"１", "２", "３"};
constexpr int kNoSource = 0;  // the list's first item, "設定なし"

}  // namespace

frmKanni_Dialin::frmKanni_Dialin(R5Core& core, QWidget* opener, int entry)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("着信転送先番号(1)の設定"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 2}),
      m_Entry(entry) {
    setObjectName(QStringLiteral("frmKanni_Dialin"));
    auto* form = new QFormLayout;
    Body()->addLayout(form);
    cmbMotoAdd = new QComboBox(this);
    cmbMotoAdd->setObjectName(QStringLiteral("cmbMotoAdd"));
    cmbMotoAdd->setAttribute(Qt::WA_InputMethodEnabled, false);
    auto* label1 = new QLabel(QStringLiteral("着信転送元番号"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    form->addRow(label1, cmbMotoAdd);
    txtSakiAdd = New_Field(this, "txtSakiAdd", core.toolkit, kEntries[entry].destination.field);
    auto* label2 = new QLabel(QStringLiteral("着信転送先番号"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    form->addRow(label2, txtSakiAdd);

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

// Ronda is in force when NumDistinct_Mode is 2 or 3.
bool frmKanni_Dialin::Ronda() const {
    return core.model.NumDistinct_Mode == 2 || core.model.NumDistinct_Mode == 3;
}

void frmKanni_Dialin::Form_Fill() {
    const QString number = QString::fromUtf8(kFullWidthNumber[m_Entry]);
    lblFormTitle->setText(Ronda() ? QStringLiteral("ロンダ情報%1の着信転送先番号の設定").arg(number)
                                  : QStringLiteral("着信転送先番号(%1)の設定").arg(m_Entry));
    const XferEntry& entry = kEntries[m_Entry];
    const std::string& source = TextOf(entry.source, c::kCommonSection, core.model);
    cmbMotoAdd->clear();
    cmbMotoAdd->addItem(QStringLiteral("設定なし"));
    if (Ronda()) {
        // The entry's only source is its own Ronda number.
        cmbMotoAdd->addItem(QStringLiteral("ロンダ情報%1").arg(number));
        // In Ronda mode the stored source is the entry's number as plain digits, for example "2"
        // for entry 1. A match selects the single Ronda item at index 1.
        if (source == std::to_string(m_Entry + 1)) cmbMotoAdd->setCurrentIndex(1);
    } else {
        // A source that is no longer a common address shows as none.
        for (const std::string& address : core.model.Addr_DialinNo) {
            if (address.empty()) continue;
            cmbMotoAdd->addItem(QString::fromStdString(address));
            // Only the first address equal to the stored source is selected; a later duplicate is
            // listed but leaves the selection alone.
            if (address == source && cmbMotoAdd->currentIndex() == kNoSource) {
                cmbMotoAdd->setCurrentIndex(cmbMotoAdd->count() - 1);
            }
        }
    }
    txtSakiAdd->setText(
        QString::fromStdString(TextOf(entry.destination, c::kCommonSection, core.model)));
}

void frmKanni_Dialin::Form_Unload() {
    // The forwarding handover flag is cleared on leaving, before the base class unloads.
    core.xfer.Xfer_Handover = 0;
    ScreenFrame::Form_Unload();
}

void frmKanni_Dialin::cmdAdd_Click() {
    std::string source;
    // With "設定なし" the source stays empty. In Ronda mode the entry's digit is stored instead of the
    // shown text, for example "3" for entry 2.
    if (cmbMotoAdd->currentIndex() != kNoSource) {
        source = Ronda() ? std::to_string(m_Entry + 1) : cmbMotoAdd->currentText().toStdString();
    }
    const std::string destination = txtSakiAdd->text().toStdString();
    const XferEntry& entry = kEntries[m_Entry];
    SettingsModel& model = core.model;
    SettingTable& table = core.Setting_Table;
    // Commands are built from a working copy, so the real model changes only through Record_Text
    // after the adapter has answered.
    SettingsModel working = model;
    TextOf(entry.source, c::kCommonSection, working) = source;
    TextOf(entry.destination, c::kCommonSection, working) = destination;
    // The source's commands come first and the destination's are appended; the check after
    // Register reads outcomes[0] as the source and outcomes[1] as the destination.
    AdapterCommands commands = Commands_Of(entry.source, c::kCommonSection, working);
    Add_Commands(entry.destination, c::kCommonSection, working, commands);
    const CmdOutcomes outcomes = Register(commands, [&](const CmdOutcomes&) {
        Record_Text(entry.source, c::kCommonSection, source, model, table);
        Record_Text(entry.destination, c::kCommonSection, destination, model, table);
    });
    // The adapter took the new source even though the destination failed: the model and the
    // table say so too.
    if (outcomes[0] == CmdOutcome::Accepted && outcomes[1] == CmdOutcome::Failed) {
        Record_Text(entry.source, c::kCommonSection, source, model, table);
    }
}

}  // namespace r5
