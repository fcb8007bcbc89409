/*
 * Builds the main window's icon bar and menus and acts on the entry picked. Each icon-bar entry
 * comes from kEntryTable by index. Picking one writes the entry's hand-over text, if it has one,
 * into the hidden lblAnalogPort label and then calls the entry's open function with this window as
 * opener, so screens read the port from that label. The help, version and reset menus come from
 * Add_MainMenus, shared with the icon-bar menus, and their handlers return early while
 * Handlers_Blocked is true.
 */
#include "settings_tool/main/frmKanni_menu.h"

#include <QLabel>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "core/forms/window_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/detailed/frmShosai_menu.h"
#include "settings_tool/info/frmJoho_menu.h"
#include "settings_tool/main/factory_reset.h"
#include "settings_tool/main/main_menus.h"
#include "settings_tool/simple/frmKanni_AddrList.h"
#include "settings_tool/simple/frmKanni_Analogue.h"
#include "settings_tool/simple/frmKanni_Data.h"
#include "settings_tool/simple/frmKanni_DchPacket.h"
#include "settings_tool/simple/frmKanni_Kyotu.h"
#include "settings_tool/simple/frmKanni_TelNum.h"
#include "ui/frmVersion_disp.h"
#include "ui/icon_bar.h"
#include "ui/screen_frame.h"

namespace r5 {
namespace {

// Null when the screen refuses the port handed over: it is then not opened.
using OpenScreen = ScreenFrame* (*)(R5Core&, QWidget*);

// The port comes from the hand-over label, which names it for the number screens as well.
ScreenFrame* OpenAnalogue(R5Core& core, QWidget* opener) {
    // The label is looked up by object name among the opener's descendants; without it, or with
    // text that does not parse, there is no port and nothing opens.
    const auto* label = opener->findChild<QLabel*>(QStringLiteral("lblAnalogPort"));
    const std::optional<AdapterPort> port =
        label ? ParseAdapterPort(label->text().toStdString()) : std::nullopt;
    // A null return tells picCommand_GotFocus to open nothing.
    return port ? frmKanni_Analogue::Create(core, opener, *port) : nullptr;
}

ScreenFrame* OpenPacket(R5Core& core, QWidget* opener) {
    return frmKanni_DchPacket::Create(core, opener);
}

// A main-window icon-bar entry: what it shows, where it sits and how its screen opens.
struct Entry {
    const char* caption;
    char key;              // Latin access key
    const char* kana;      // half-width kana access key
    int column, row;       // place in the icon bar
    const char* handover;  // lblAnalogPort for the screen, or nullptr
    OpenScreen open;
    QRgb colour;  // of the entry's icon
};

// Index = entry number.
const std::array<Entry, frmKanni_menu::kEntries> kEntryTable{{
    {"ｱﾅﾛｸﾞAﾎﾟｰﾄ登録", 'A', "ｱ", 0, 1, "A", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞBﾎﾟｰﾄ登録", 'B', "ｲ", 0, 2, "B", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞCﾎﾟｰﾄ登録", 'C', "ｳ", 0, 3, "C", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞﾎﾟｰﾄ共通登録", 'X', "ｴ", 0, 4, nullptr, frmKanni_Kyotu::Create, 0x2a6fb0},
    {"ﾃﾞｰﾀﾎﾟｰﾄ登録", 'D', "ﾃ", 1, 0, "Data", frmKanni_Data::Create, 0x2e8b57},
    {"短縮・識別番号登録", 'T', "ﾀ", 1, 1, nullptr, frmKanni_TelNum::Create, 0xb06f2a},
    {"各種情報表示", 'G', "ｶ", 1, 2, nullptr, Open_frmJoho_menu, 0x7a4fb0},
    {"詳細設定", 'P', "ｼ", 1, 3, nullptr, Open_frmShosai_menu, 0x5a6270},
    {"共通ｱﾄﾞﾚｽ登録", 'K', "ｷ", 0, 0, nullptr, frmKanni_AddrList::Create_Entry, 0xb03a4f},
    {"ﾊﾟｹｯﾄ通信設定", 'E', "ﾊ", 1, 4, nullptr, OpenPacket, 0x2e8b8b},
}};

}  // namespace

frmKanni_menu::frmKanni_menu(R5Core& core)
    : MainWindowBase(core, QStringLiteral("frmKanni_menu"), kSettingsToolTitles,
                     QStringLiteral("簡易設定")),
      core_(core) {
    setWindowIcon(Badge(QColor(0, 90, 160), "R5"));
    BuildIconBar();
    BuildMenus();
}

void frmKanni_menu::BuildIconBar() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    std::vector<IconEntry> entries;
    // Entries go to IconBar in table order, so bar index i is entry i of kEntryTable.
    for (const Entry& e : kEntryTable) {
        entries.push_back({QString::fromUtf8(e.caption), QChar(e.key), QString::fromUtf8(e.kana),
                           QColor(e.colour), e.column, e.row});
    }
    auto* bar = new IconBar(
        entries, [this](int i) { picCommand_GotFocus(i); }, central);
    layout->addWidget(bar);
    for (int i = 0; i < kEntries; ++i) {
        // The bar's icon and caption widgets are kept so that ShowReady can hide the packet entry.
        picCommand[i] = bar->Icon(i);
        lblCommand[i] = bar->Caption(i);
    }
    lblPortNo = new QLabel(central);
    lblPortNo->setObjectName("lblPortNo");
    layout->addWidget(lblPortNo, 0, Qt::AlignRight);
    lblAnalogPort = new QLabel(central);
    lblAnalogPort->setObjectName("lblAnalogPort");
    // The hand-over label is never shown; it only carries the port text to the screens that look
    // it up.
    lblAnalogPort->setVisible(false);
    setCentralWidget(central);
}

void frmKanni_menu::BuildMenus() {
    Add_MainMenus(menuBar(), {[this] { menu_HelpInfo_Click(); }, [this] { menu_Version_Click(); },
                              [this] { menu_Syokika_Click(); }});
}

void frmKanni_menu::picCommand_GotFocus(int index) {
    // Out-of-range indexes and blocked handlers are turned away before the table is read.
    if (index < 0 || index >= kEntries || Handlers_Blocked()) return;
    const Entry& e = kEntryTable[index];
    // A hidden entry, such as the packet entry that ShowReady hides in some modes, cannot be
    // opened.
    if (picCommand[index]->isHidden()) return;
    // The text is written before opening so the new screen can read it; entries without a
    // hand-over leave the previous text in place.
    if (e.handover) lblAnalogPort->setText(e.handover);
    if (ScreenFrame* screen = e.open(core_, this)) screen->Open();
}

void frmKanni_menu::menu_HelpInfo_Click() {
    if (Handlers_Blocked()) return;
    core_.toolkit.WinHelp(core_.Help_Path, HELP_INDEX, 0);
}

void frmKanni_menu::menu_Syokika_Click() {
    if (Handlers_Blocked()) return;
    Do_Initialize(core_);
}

void frmKanni_menu::menu_Version_Click() {
    if (Handlers_Blocked()) return;
    Exec_Modal(*new frmVersion_disp(core_, this, kSettingsToolVersionWindow));
}

}  // namespace r5
