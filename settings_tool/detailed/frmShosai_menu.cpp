/*
 * Defines the detailed-settings icon menu as a table of entries, each with a caption, a key
 * letter, a kana, a colour, an action and an opener; Open_frmShosai_menu builds an IconMenu from
 * that table. Open entries create a screen, the information entry switches to the information
 * menu, and the back entry has no opener.
 */
#include "settings_tool/detailed/frmShosai_menu.h"

#include "core/model/adapter_port.h"
#include "settings_tool/detailed/frmShosai_Analogue.h"
#include "settings_tool/detailed/frmShosai_BOD.h"
#include "settings_tool/detailed/frmShosai_Data.h"
#include "settings_tool/detailed/frmShosai_DpSignal.h"
#include "settings_tool/info/frmJoho_menu.h"
#include "settings_tool/main/icon_menu.h"

namespace r5 {
namespace {

// One instance per analogue port gives each entry a plain opener with the common signature, while
// the port is fixed at compile time.
template <AdapterPort Port>
ScreenFrame* OpenAnalogue(R5Core& core, QWidget* opener) {
    return frmShosai_Analogue::Create(core, opener, Port);
}

template <class Screen>
ScreenFrame* OpenScreen(R5Core& core, QWidget* opener) {
    return new Screen(core, opener);
}

using A = IconMenu::Action;

const IconMenu::Entry kEntries[] = {
    {"ｱﾅﾛｸﾞAﾎﾟｰﾄ登録", 'A', "ｱ", 0x2a6fb0, A::Open, OpenAnalogue<AdapterPort::A>},
    {"ｱﾅﾛｸﾞBﾎﾟｰﾄ登録", 'B', "ｲ", 0x2a6fb0, A::Open, OpenAnalogue<AdapterPort::B>},
    {"ｱﾅﾛｸﾞCﾎﾟｰﾄ登録", 'C', "ｳ", 0x2a6fb0, A::Open, OpenAnalogue<AdapterPort::C>},
    {"ﾃﾞｰﾀﾎﾟｰﾄ登録", 'D', "ﾃ", 0x2e8b57, A::Open, OpenScreen<frmShosai_Data>},
    {"ＢＯＤ機能設定", 'O', "ﾋ", 0xb06f2a, A::Open, OpenScreen<frmShosai_BOD>},
    {"データポート   信号制御設定", 'S', "ｼ", 0x2e8b8b, A::Open, OpenScreen<frmShosai_DpSignal>},
    {"各種情報表示", 'G', "ｶ", 0x7a4fb0, A::SwitchTo, Open_frmJoho_menu},
    {"簡易設定へ戻る", 'K', "ｶ", 0x5a6270, A::Back, nullptr},
};

const IconMenu::Config kMenu{"frmShosai_menu", "詳細設定", kEntries};

}  // namespace

ScreenFrame* Open_frmShosai_menu(R5Core& core, QWidget* mainWindow) {
    return new IconMenu(core, mainWindow, kMenu);
}

}  // namespace r5
