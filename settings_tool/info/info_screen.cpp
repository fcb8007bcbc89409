/*
 * Implements what the information screens share on top of ScreenFrame: the read at load in
 * Form_Fill, the refresh and end buttons, the adapter query Ask and the caption and value rows.
 * Subclasses supply Get_Info, which Form_Fill and the refresh button both call.
 */
#include "settings_tool/info/info_screen.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"

namespace r5 {

InfoScreen::InfoScreen(R5Core& core, QWidget* opener, const QString& formTitle, int helpContext)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = formTitle,
                              .areaTitle = QStringLiteral("各種情報表示"),
                              .helpContext = helpContext}) {}

void InfoScreen::Form_Fill() {
    // Get_Info returns true on failure, so on success there is nothing more to do.
    if (!Get_Info()) return;
    Tell_Failure();
    Leave_OpenerShown();
}

QPushButton* InfoScreen::Add_RefreshButton() {
    QPushButton* button =
        Add_Button(QStringLiteral("cmdRefresh"), QStringLiteral("更新(&U)"), QStringLiteral("ｺ"));
    Connect_Guarded(button, [this] {
        // On refresh a failure only shows the message; unlike at load, the opener is not left
        // shown.
        if (Get_Info()) Tell_Failure();
    });
    return button;
}

QPushButton* InfoScreen::Add_EndButton() {
    QPushButton* button =
        Add_CloseButton(QStringLiteral("cmdEnd"), QStringLiteral("終了(&E)"), QStringLiteral("ｼ"));
    Bind_Escape(button);
    return button;
}

std::optional<Lines> InfoScreen::Ask(const std::string& cmd, int timeoutSec) {
    RespBuf& resp = core.Resp_Buf();
    const int n = core.Send_Cmd(cmd, timeoutSec, resp, 20);
    // When the exchange failed, no lines come back, whatever n holds.
    if (Exchange::Failed(n, resp)) return std::nullopt;
    // Only the first n entries of the shared response buffer are copied out, so later commands
    // that reuse the buffer do not change this result.
    return Lines(resp.begin(), resp.begin() + n);
}

void InfoScreen::Tell_Failure() {
    Message(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION);
}

QLabel* InfoScreen::Add_Value(QGridLayout* grid, const QString& caption, const QString& name) {
    const int row = grid->rowCount();
    // The labels take the grid's parent widget, so the grid must already be installed in a
    // widget's layout before this is called, as frmJoho_Status does with Body().
    auto* value = new QLabel(grid->parentWidget());
    value->setObjectName(name);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

}  // namespace r5
