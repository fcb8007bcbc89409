/*
 * The retry window for writing the settings back. "登録" hides it and calls Write_Back, then closes
 * it on success or shows it again on failure. "終了" only closes it. Either close saves, closes the
 * port and unloads the hidden end window.
 */
#include "updater/frmAddRetry.h"

#include <QPushButton>

#include "updater/frmLoadEnd.h"
#include "updater/update_flow.h"

namespace r5 {

frmAddRetry::frmAddRetry(UpdaterCore& core, QWidget* owner, UpdateFlow& flow, frmLoadEnd& loadEnd)
    : UpdaterWindow(core, owner, QStringLiteral("frmAddRetry")), flow_(flow), loadEnd_(&loadEnd) {
    Add_Lines({
        "登録に失敗しました。",
        "もう一度、登録ボタンを押してください。",
        "カルノバージョンアップを終了する場合は、",
        "終了ボタンを押してください。",
    });
    Add_Button(QStringLiteral("cmdAdd"), QStringLiteral("登録"), [this] {
        cmdAdd_Click();
    })->setDefault(true);
    Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了"), [this] { cmdEnd_Click(); });
}

void frmAddRetry::cmdAdd_Click() {
    // Hidden during the attempt so that it cannot be pressed again meanwhile.
    hide();
    if (flow_.Write_Back()) {
        close();
    } else {
        show();
    }
}

void frmAddRetry::cmdEnd_Click() {
    close();
}

void frmAddRetry::Form_Unload() {
    flow_.Save_AndClosePort();
    // loadEnd_ is a QPointer, so an end window already deleted is skipped.
    if (loadEnd_) loadEnd_->Unload();
}

}  // namespace r5
