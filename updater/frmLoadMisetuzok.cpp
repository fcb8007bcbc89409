/*
 * The notice that the adapter is not connected. It keeps the updater's caption, and its default
 * "はい" closes it. That close saves the settings, closes the port and ends the updater.
 */
#include "updater/frmLoadMisetuzok.h"

#include <QPushButton>

#include "core/updater/updater_texts.h"
#include "ui/window_caption.h"
#include "updater/update_flow.h"

namespace r5 {

frmLoadMisetuzok::frmLoadMisetuzok(UpdaterCore& core, QWidget* owner, UpdateFlow& flow)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadMisetuzok")), flow_(flow) {
    // With an empty area title, the caption comes from the updater's titles alone, and it is kept
    // up to date on each resize and on minimising.
    Keep_Caption(this, kUpdaterTitles, QString());
    Add_Lines({
        "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵが接続されていませんので",
        "バージョンアップを中止します。",
        "バージョンアップを終了しますので「はい」を選択してください。",
    });
    Add_Button(QStringLiteral("cmdYes"), QStringLiteral("はい(&Y)"), [this] {
        close();
    })->setDefault(true);
}

void frmLoadMisetuzok::Form_Unload() {
    flow_.Save_AndClosePort();
    flow_.End_Program();
}

}  // namespace r5
