/*
 * The end window of the normal model. "終了" hides it and writes the settings back. Success unloads
 * it; failure opens a retry window that holds this one and unloads it later. Any close not started
 * by Unload is refused.
 */
#include "updater/frmLoadEnd.h"

#include <QCloseEvent>
#include <QPushButton>

#include "updater/frmAddRetry.h"
#include "updater/update_flow.h"

namespace r5 {

frmLoadEnd::frmLoadEnd(UpdaterCore& core, QWidget* owner, UpdateFlow& flow)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadEnd")), flow_(flow) {
    Add_Lines({
        "バージョンアップが終了しました。",
        "TELVOXAR-5/R-5DSUが再起動します。",
        "再起動を開始するとPWRランプが消灯し",
        "再起動が終了するとPWRランプが緑色に点灯します。",
        "PWRランプが緑色に点灯したら、",
        "終了ボタンを押してください。",
        "終了ボタンを押すとカルノバージョンアップを",
        "終了します。",
    });
    Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了"), [this] { cmdEnd_Click(); });
}

void frmLoadEnd::cmdEnd_Click() {
    hide();
    if (flow_.Write_Back()) {
        Unload();
        return;
    }
    (new frmAddRetry(core, parentWidget(), flow_, *this))->Open();
}

void frmLoadEnd::Unload() {
    // The flag must be set before close() so that closeEvent lets this close through.
    unloading_ = true;
    close();
}

void frmLoadEnd::closeEvent(QCloseEvent* event) {
    if (!unloading_) {
        event->ignore();
        return;
    }
    // Even then the base class still refuses the close while Close_Refused() holds.
    UpdaterWindow::closeEvent(event);
}

void frmLoadEnd::Form_Unload() {
    flow_.Save_AndClosePort();
    flow_.End_Program();
}

}  // namespace r5
