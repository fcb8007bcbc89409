/*
 * The final window for the USB model: a warning icon beside four lines of text, and one "終了"
 * button. Its close runs Form_Unload, which saves the settings, closes the port and ends the
 * updater; nothing is written back into the adapter.
 */
#include "updater/frmLoadEnd_USB.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "updater/update_flow.h"

namespace r5 {

frmLoadEnd_USB::frmLoadEnd_USB(UpdaterCore& core, QWidget* owner, UpdateFlow& flow)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadEnd_USB")), flow_(flow) {
    auto* picture = new QLabel(this);
    // The style's standard warning icon, drawn at 32 by 32 pixels.
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* row = new QHBoxLayout;
    // AlignTop keeps the icon level with the first line rather than centred on the whole text
    // block.
    row->addWidget(picture, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    for (const char* line : {
             "このままの状態ではTELVOXAR-5/R-5DSUは使用できません。",
             "終了ボタンを押すとカルノバージョンアップを終了します。",
             "ご使用になる前に再度カルノバージョンアップを起動して",
             "TELVOXAR-5用プログラムをバージョンアップしてください。",
         }) {
        lines->addWidget(new QLabel(QString::fromUtf8(line), this));
    }
    row->addLayout(lines);
    Body()->addLayout(row);
    // The button only closes the window; the saving and ending happen in Form_Unload.
    Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了"), [this] { close(); });
}

void frmLoadEnd_USB::Form_Unload() {
    flow_.Save_AndClosePort();
    flow_.End_Program();
}

}  // namespace r5
