/*
 * A modal window of cable hints. Its one button closes it, and control goes back to the error
 * window that opened it.
 */
#include "updater/frmLoadHelp.h"

#include <QPushButton>

namespace r5 {

frmLoadHelp::frmLoadHelp(UpdaterCore& core, QWidget* owner)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadHelp")) {
    Add_Lines({
        "パソコンから送信したデータが正常にTELVOXAR-5/R-5DSU側に",
        "届かなかった可能性があります。",
        "TELVOXAR-5/R-5DSUとパソコンを接続するケーブルを確認してください。",
        "　①ケーブルは確実に差し込まれていますか？",
        "　②付属のケーブルを使用していますか？",
        "　③ケーブルは断線していませんか？",
        "「はい」を選択すると前の画面に戻ります。",
    });
    // Made the default, so Return presses it.
    Add_Button(QStringLiteral("cmdYes"), QStringLiteral("はい(&Y)"), [this] {
        close();
    })->setDefault(true);
}

}  // namespace r5
