/*
 * Offers a choice between the common packet parameters and one PAD profile, and on "次へ" opens the
 * screen for that set. Before opening it, the chooser clears that part of the model, reads it from
 * the adapter through core.exchange and stores what was read in the settings table. The profile
 * combo is refilled on every Form_Fill and is enabled only while the profile option is selected.
 * m_FormReady is lowered at the start of "次へ" and raised only once the next screen is open and the
 * chooser is hidden. m_ProfileNo carries the chosen set to that next screen.
 */
#include "settings_tool/simple/frmKanni_DchPacket.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/forms/form_texts.h"
#include "core/forms/zen_digit.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/model/packet_reader.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/frmKanni_DPacketKyotu.h"
#include "settings_tool/simple/frmKanni_Profile.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr int kCommon = 0;  // optDchPacket: the common parameters; 1 a PAD profile
// Value of m_ProfileNo for the common set, kept apart from the profile numbers 0 to 9;
// Read_PacketParams is handed it as it stands.
constexpr int kCommonSet = -1;
// Full-width digit zero: subtracting it from the first character of a combo item turns "３" into 3.
constexpr char16_t kZenZero = u'０';

constexpr OptionChoice kChoices[] = {{"共通パラメータ設定", {}, {}},
                                     {"ＰＡＤパラメータ設定", {}, {}}};

// Only TA modes 1 to 3 have packet screens, so Create returns null for a mode such as 0 or 4 and
// nothing is built.
bool HasPacketScreens(int TA_Mode) {
    return TA_Mode >= 1 && TA_Mode <= 3;
}

}  // namespace

frmKanni_DchPacket* frmKanni_DchPacket::Create(R5Core& core, QWidget* opener) {
    if (!HasPacketScreens(core.TA_Mode())) return nullptr;
    return new frmKanni_DchPacket(core, opener);
}

frmKanni_DchPacket::frmKanni_DchPacket(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("パケット通信の設定"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 13}) {
    setObjectName(QStringLiteral("frmKanni_DchPacket"));
    auto* label1 = new QLabel(QStringLiteral("設定項目を選択してください。"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    Body()->addWidget(label1);

    auto* choice = new QGroupBox(this);
    Body()->addWidget(choice);
    optDchPacket = new OptionGroup(QStringLiteral("optDchPacket"), kChoices, choice);
    // The common parameters start selected, which is why the profile frame is built disabled
    // below.
    optDchPacket->Select(kCommon);

    frameProfile = new QGroupBox(this);
    frameProfile->setObjectName(QStringLiteral("frameProfile"));
    auto* row = new QHBoxLayout(frameProfile);
    lblProfileNo = new QLabel(QStringLiteral("ﾌﾟﾛﾌｧｲﾙ番号選択："), frameProfile);
    lblProfileNo->setObjectName(QStringLiteral("lblProfileNo"));
    cmbProfileNo = new QComboBox(frameProfile);
    cmbProfileNo->setObjectName(QStringLiteral("cmbProfileNo"));
    // Input methods are switched off so that only direct key input reaches the combo.
    cmbProfileNo->setAttribute(Qt::WA_InputMethodEnabled, false);
    row->addWidget(lblProfileNo);
    row->addWidget(cmbProfileNo);
    row->addStretch(1);
    Body()->addWidget(frameProfile);
    // The frame, its label and the combo start disabled to match the kCommon selection;
    // optDchPacket_Click switches all three together afterwards.
    for (QWidget* w : {static_cast<QWidget*>(frameProfile), static_cast<QWidget*>(lblProfileNo),
                       static_cast<QWidget*>(cmbProfileNo)}) {
        w->setEnabled(false);
    }
    optDchPacket->OnClick([this](int index) { optDchPacket_Click(index); });

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdNext"), QStringLiteral("次へ(&N)"), QStringLiteral("ﾂ")),
        [this] { cmdNext_Click(); });
    Bind_Escape(Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"),
                                QStringLiteral("ｷ")));
    Add_HelpButton();
}

QString frmKanni_DchPacket::ProfileNoText() const {
    return cmbProfileNo->currentText();
}

void frmKanni_DchPacket::Form_Fill() {
    Init_ProfileNo();
}

// Only profile 0 in AT command mode; all ten in the others.
void frmKanni_DchPacket::Init_ProfileNo() {
    const int last = core.TA_Mode() == 1 ? 0 : 9;
    cmbProfileNo->clear();
    for (int n = 0; n <= last; ++n) {
        // Each number becomes its full-width digit, so the items run "０" to "９". Read_Chosen
        // relies on the first character of the item being that digit.
        std::string zen;
        To_ZenDigit(std::to_string(n), zen);
        cmbProfileNo->addItem(QString::fromStdString(zen).trimmed());
    }
    cmbProfileNo->setCurrentIndex(0);
}

void frmKanni_DchPacket::optDchPacket_Click(int index) {
    const bool profile = index != kCommon;
    lblProfileNo->setEnabled(profile);
    cmbProfileNo->setEnabled(profile);
    frameProfile->setEnabled(profile);
}

void frmKanni_DchPacket::cmdNext_Click() {
    // Lowered first so that the packet screens' tab handlers stay idle while the set is read and
    // the next screen is built. It stays false when reading fails or when no screen is created.
    m_FormReady = false;
    if (!Read_Chosen()) return;
    ScreenFrame* next = nullptr;
    if (m_ProfileNo == kCommonSet) {
        next = new frmKanni_DPacketKyotu(core, *this);
    } else {
        // Create may return null; the chooser then stays shown and m_FormReady stays false.
        next = frmKanni_Profile::Create(core, *this);
    }
    if (!next) return;
    next->Open();
    // Hidden rather than closed, because the next screen keeps the chooser as its opener and asks
    // it for the profile number and readiness.
    hide();
    m_FormReady = true;
}

bool frmKanni_DchPacket::Read_Chosen() {
    SettingsModel& model = core.model;
    const bool common = optDchPacket->Selected() == kCommon;
    if (common) {
        Clear_PacketCommon(model);
        m_ProfileNo = kCommonSet;
    } else {
        Clear_PacketProfile(model);
        // For example, the item "５" gives 5 as the profile number, since its first character minus
        // kZenZero is 5.
        m_ProfileNo = ProfileNoText().at(0).unicode() - kZenZero;
    }
    // A true result is handled as a failed read: the user is told, the chooser closes, and the
    // caller opens no screen.
    if (Read_PacketParams(core.exchange, model, m_ProfileNo)) {
        Message(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION);
        close();
        return false;
    }
    // What the adapter holds now goes into the table before the user changes anything.
    if (common) {
        Store_PacketCommon(model, core.Setting_Table);
    } else {
        Store_PacketProfile(model, core.Setting_Table, m_ProfileNo);
    }
    return true;
}

}  // namespace r5
