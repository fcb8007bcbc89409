/*
 * Lists the adapter's short-dial entries, with names from the telephone table and numbers from the
 * model. Selecting a row enables add for an unnamed entry, or change and delete for a named one.
 * Add and change open the entry sub-screen on the selected index. Delete sends an emptied entry to
 * the adapter and clears the table and model only on success. Save_TelNum takes one edited entry
 * and rewrites the table and the model for every entry. Each refill of the list drops the
 * selection, so a row must be chosen again.
 */
#include "settings_tool/simple/frmKanni_TelNum.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/forms/form_texts.h"
#include "core/forms/zen_digit.h"
#include "core/model/command_builder.h"
#include "core/model/model_clear.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/frmKanni_TelNumSub.h"

namespace r5 {
namespace {

// Value of m_SelIndex while no row is selected, set again after every refill.
constexpr int kNoEntry = -1;

// The list key of adapter entry n.
std::string Key(int n) {
    // Table keys count from 1: entry 0 is stored under "1".
    return std::to_string(n + 1);
}

}  // namespace

ScreenFrame* frmKanni_TelNum::Create(R5Core& core, QWidget* opener) {
    return new frmKanni_TelNum(core, opener);
}

frmKanni_TelNum::frmKanni_TelNum(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("短縮・識別番号登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 4}),
      m_SelIndex(kNoEntry) {
    setObjectName(QStringLiteral("frmKanni_TelNum"));
    auto* grid = new QGridLayout;
    Body()->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("項"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("名　前"), this), 0, 1);
    grid->setColumnStretch(1, 1);
    UsrList = new QListWidget(this);
    UsrList->setObjectName(QStringLiteral("UsrList"));
    grid->addWidget(UsrList, 1, 0, 1, 2);
    // Mouse and arrow keys alike; refills of the list select nothing.
    connect(UsrList, &QListWidget::itemSelectionChanged, this, [this] {
        const QModelIndexList rows = UsrList->selectionModel()->selectedRows();
        // Only the first selected row counts.
        if (!rows.isEmpty()) UsrList_Click(rows.first().row());
    });
    lblTelSubmidasi = new QLabel(this);
    lblTelSubmidasi->setObjectName(QStringLiteral("lblTelSubmidasi"));
    // Never shown; it carries "追加" or "変更" for the entry sub-screen.
    lblTelSubmidasi->setVisible(false);

    cmdAd = Add_Button(QStringLiteral("cmdAd"), QStringLiteral("追加(&A)"), QStringLiteral("ﾂ"));
    Connect_Guarded(cmdAd, [this] { Open_Entry(EntryMode::Add); });
    cmdDel = Add_Button(QStringLiteral("cmdDel"), QStringLiteral("削除(&D)"), QStringLiteral("ｻ"));
    Connect_Guarded(cmdDel, [this] { cmdDel_Click(); });
    cmdModify =
        Add_Button(QStringLiteral("cmdModify"), QStringLiteral("変更(&M)"), QStringLiteral("ﾍ"));
    Connect_Guarded(cmdModify, [this] { Open_Entry(EntryMode::Modify); });
    Bind_Escape(
        Add_CloseButton(QStringLiteral("cmdEnd"), QStringLiteral("終了(&E)"), QStringLiteral("ｼ")));
    Add_HelpButton(QStringLiteral("ヘルプ(&H)"));
}

void frmKanni_TelNum::Form_Fill() {
    Show_UsrList();
}

void frmKanni_TelNum::Form_Unload() {
    // However the list is left, names registered in this run are written at exit.
    core.Tel_Table.Tel_Untouched = false;
    ScreenFrame::Form_Unload();
}

// The names from the list, the numbers as the adapter holds them.
void frmKanni_TelNum::Show_UsrList() {
    for (int n = 0; n < kEntries; ++n) {
        // Names come from the table, numbers and sub-addresses from the model's copy of the
        // adapter.
        core.Tel_Table.Get_TelEntry(Key(n), tel_[n].name);
        tel_[n].number = core.model.ShortDial_No[n];
        tel_[n].subAddress = core.model.ShortDial_Sub[n];
    }
    Fill_Lines();
}

void frmKanni_TelNum::Fill_Lines() {
    // Blocking signals keeps clear() and addItem() from calling UsrList_Click. The buttons keep
    // the state the last click gave them.
    const QSignalBlocker quiet(UsrList);
    UsrList->clear();
    for (int n = 0; n < kEntries; ++n) {
        std::string number;
        // The line shows the zero-based index while the key is one-based: entry 3 shows as index 3
        // but is stored under "4".
        To_ZenDigit(std::to_string(n), number);
        UsrList->addItem(QString::fromStdString(number + "| " + tel_[n].name));
    }
    m_SelIndex = kNoEntry;
}

// An entry without a name can only be added to, one with a name changed or deleted.
void frmKanni_TelNum::UsrList_Click(int row) {
    m_SelIndex = row;
    const bool empty = tel_[row].name.empty();
    cmdAd->setEnabled(empty);
    cmdDel->setEnabled(!empty);
    cmdModify->setEnabled(!empty);
}

// Warns and returns kNoEntry when nothing is selected; each caller then stops.
int frmKanni_TelNum::Selected_Entry() {
    if (m_SelIndex == kNoEntry) {
        core.toolkit.MsgBox("ユーザを選択して下さい。", MB_OK | MB_ICONEXCLAMATION,
                            kInputErrorTitle);
    }
    return m_SelIndex;
}

void frmKanni_TelNum::Open_Entry(EntryMode mode) {
    const int n = Selected_Entry();
    if (n == kNoEntry) return;
    lblTelSubmidasi->setText(mode == EntryMode::Add ? QStringLiteral("追加")
                                                    : QStringLiteral("変更"));
    (new frmKanni_TelNumSub(core, *this, mode, n))->Open();
}

void frmKanni_TelNum::cmdDel_Click() {
    const int n = Selected_Entry();
    if (n == kNoEntry) return;
    // Any answer but yes leaves the entry as it was.
    if (core.toolkit.MsgBox("削除してよろしいですか？", MB_YESNO | MB_ICONQUESTION,
                            "確認メッセージ") != IDYES) {
        return;
    }
    // An entry without number and sub-address is emptied in the adapter.
    SettingsModel working = core.model;
    working.ShortDial_No[n].clear();
    working.ShortDial_Sub[n].clear();
    // The record ",," is an empty name, number and sub-address, in the format Save_TelNum writes.
    if (Send_Command({ShortDial_Command(n, working)})) {
        core.Tel_Table.Set_TelEntry(Key(n), ",,");
        core.model.ShortDial_No[n].clear();
        core.model.ShortDial_Sub[n].clear();
    }
    // Runs even when the send fails, so the list is reloaded from the table and model as they
    // stand.
    Show_UsrList();
}

void frmKanni_TelNum::Save_TelNum(int n, const TelEntry& entry) {
    // at() throws std::out_of_range for an index outside the entries.
    tel_.at(n) = entry;
    // The model is cleared and then rebuilt from tel_, so every entry, not just n, takes its
    // in-memory values. Nothing is sent to the adapter here.
    Clear_ShortDial(core.model);
    for (int k = 0; k < kEntries; ++k) {
        const TelEntry& e = tel_[k];
        core.Tel_Table.Set_TelEntry(Key(k), e.name + "," + e.number + "," + e.subAddress);
        core.model.ShortDial_No[k] = e.number;
        core.model.ShortDial_Sub[k] = e.subAddress;
    }
    // Refills from tel_ instead of rereading the table and model.
    Fill_Lines();
}

}  // namespace r5
