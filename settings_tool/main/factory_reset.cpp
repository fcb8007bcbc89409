/*
 * Resets the adapter to factory values after a Yes/No question, then rebuilds the model from the
 * adapter. ATZ1 is sent, the model is cleared, the TA settings are read back and the model is
 * stored into the settings table, all while the progress window is up.
 */
#include "settings_tool/main/factory_reset.h"

#include <string>

#include "core/forms/form_texts.h"
#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "ui/progress_window.h"

namespace r5 {
namespace {

// The question ends open; one of the two endings below is appended according to the mode.
const char* const kQuestion =
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵ内の設定値を初期値に戻しますか？\n"
    "（ただし、短縮ダイヤル、通知番号、着信番号、ロンダ用電話番号、\n"
    "　自己サブアドレス、着信転送アドレス、受話音量、および累積通信料金は\n"
    "　初期化しません。　";
// What the user has to register again depends on whether the Ronda is in use.
const char* const kRegisterPortsAgain =
    "\n　実行時は再度、各ポートの「通知／着信番号登録」画面を開いて\n"
    "　［登録］を実行してください。）";
const char* const kRegisterRondaAgain =
    "\n　実行時は再度、「共通アドレス登録」画面を開いて、ロンダを\n"
    "　設定してください。）";
const char* const kQuestionTitle = "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵの初期化";

}  // namespace

bool Send_ATZ1(R5Core& core) {
    RespBuf& resp = core.Resp_Buf();
    const int n = core.Send_Cmd("ATZ1", 5, resp, 20);
    return core.exchange.LastIsOK(n, resp);
}

void Do_Initialize(R5Core& core) {
    std::string question = kQuestion;
    const int mode = core.model.NumDistinct_Mode;
    // Modes 0 and 1 get the port registration ending, modes 2 and 3 the common address ending.
    if (mode == 0 || mode == 1) question += kRegisterPortsAgain;
    if (mode == 2 || mode == 3) question += kRegisterRondaAgain;
    const int answer =
        core.toolkit.MsgBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kQuestionTitle);
    // No is the default button, so Enter cancels the reset.
    if (answer != IDYES) return;

    // The progress window lives until the function returns, covering the reset and the read.
    ProgressWindow format(frmFormat);
    // A refused ATZ1 returns without a message, before the model is touched.
    if (!Send_ATZ1(core)) return;
    Clear_Model(core.model, core.FW_Major);
    // Read_TASettings returns true on failure; the settings table is then not updated from the
    // model.
    if (Read_TASettings(core.exchange, core.model, core.FW_Major)) {
        core.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
        return;
    }
    Store_Model_ToTable(core.model, core.Setting_Table, core.FW_Major);
}

}  // namespace r5
