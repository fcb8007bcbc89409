/*
 * The failure window: the error code and three buttons. "再実行" hands this window to the flow's
 * Retry. While the flow runs, Locked() holds, so a close is refused. "ＨＥＬＰ" opens the cable hints
 * modally. A close that is allowed saves, closes the port and ends the updater.
 */
#include "updater/frmLoadErr.h"

#include <QLabel>

#include "updater/frmLoadHelp.h"
#include "updater/update_flow.h"

namespace r5 {

frmLoadErr::frmLoadErr(UpdaterCore& core, QWidget* owner, UpdateFlow& flow, const std::string& code)
    : UpdaterWindow(core, owner, QStringLiteral("frmLoadErr")), flow_(flow) {
    Add_Line(QStringLiteral("バージョンアップが失敗しました。"));
    lblErr_ = Add_Line(QString(), QStringLiteral("lblErr"));
    lblErr_->setAlignment(Qt::AlignCenter);
    Set_Code(code);
    Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了"), [this] { close(); });
    Add_Button(QStringLiteral("cmdRetry"), QStringLiteral("再実行"), [this] { cmdRetry_Click(); });
    Add_Button(QStringLiteral("cmdHelp"), QStringLiteral("ＨＥＬＰ"), [this] { cmdHelp_Click(); });
}

void frmLoadErr::Set_Code(const std::string& code) {
    // The code is shown as given, with no padding or check: "0100" gives "(エラー 0100)".
    lblErr_->setText(QString::fromStdString("(エラー " + code + ")"));
}

bool frmLoadErr::Locked() const {
    return flow_.Running();
}

void frmLoadErr::Form_Unload() {
    flow_.Save_AndClosePort();
    flow_.End_Program();
}

void frmLoadErr::cmdRetry_Click() {
    // The flow receives this window; while it runs, Running() keeps the window from closing.
    flow_.Retry(*this);
}

void frmLoadErr::cmdHelp_Click() {
    (new frmLoadHelp(core, this))->Open_Modal();
}

}  // namespace r5
