/*
 * Defines the information menu as an IconMenu config. Four entries open information screens, one
 * goes back to the main window and one switches to the detailed-settings menu.
 */
#include "settings_tool/info/frmJoho_menu.h"

#include "settings_tool/detailed/frmShosai_menu.h"
#include "settings_tool/info/frmJoho_Account.h"
#include "settings_tool/info/frmJoho_ChakNoChk.h"
#include "settings_tool/info/frmJoho_HassinNoChk.h"
#include "settings_tool/info/frmJoho_Status.h"
#include "settings_tool/main/icon_menu.h"

namespace r5 {
namespace {

// Turns each screen class into the OpenScreen function pointer that an Entry holds.
template <class Screen>
ScreenFrame* OpenScreen(R5Core& core, QWidget* opener) {
    return new Screen(core, opener);
}

using A = IconMenu::Action;

const IconMenu::Entry kEntries[] = {
    {"回線状態・信号線・ 切断理由表示", 'S', "ｶ", 0x2e8b57, A::Open, OpenScreen<frmJoho_Status>},
    {"通信料金表示", 'C', "ﾂ", 0xb06f2a, A::Open, OpenScreen<frmJoho_Account>},
    {"着信情報表示", 'L', "ﾁ", 0x2a6fb0, A::Open, OpenScreen<frmJoho_ChakNoChk>},
    {"発信番号表示", 'R', "ﾊ", 0xb03a4f, A::Open, OpenScreen<frmJoho_HassinNoChk>},
    {"簡易設定へ戻る", 'K', "ｶ", 0x5a6270, A::Back, nullptr},
    {"詳細設定へ戻る", 'P', "ｼ", 0x5a6270, A::SwitchTo, Open_frmShosai_menu},
};

// The config refers to kEntries through a span, and IconMenu keeps a reference to the config, so
// both must outlive the menu, as these namespace-scope constants do.
const IconMenu::Config kMenu{"frmJoho_menu", "各種情報表示", kEntries};

}  // namespace

ScreenFrame* Open_frmJoho_menu(R5Core& core, QWidget* mainWindow) {
    return new IconMenu(core, mainWindow, kMenu);
}

}  // namespace r5
