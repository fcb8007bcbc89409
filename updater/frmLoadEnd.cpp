#include "updater/frmLoadEnd.h"

#include <QPushButton>

namespace r5 {

frmLoadEnd::frmLoadEnd(UpdaterCore& core, QWidget* owner)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadEnd")) {
    for (const char* line : {
             "バージョンアップが終了しました。",
             "TELVOXAR-5/R-5DSUが再起動します。",
             "再起動を開始するとPWRランプが消灯し",
             "再起動が終了するとPWRランプが緑色に点灯します。",
             "PWRランプが緑色に点灯したら、",
             "終了ボタンを押してください。",
             "終了ボタンを押すとカルノバージョンアップを",
             "終了します。",
         }) {
        Add_Line(QString::fromUtf8(line));
    }
    // "終了" starts the re-registration, which this window does not offer yet.
    Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了"), {})->setEnabled(false);
}

}  // namespace r5
