/*
 * Runs one image download and opens the window that its result calls for. Start and Retry both go
 * through Run, which shows an frmLoad progress window while Download_Program runs and sets
 * running_ for that time. Show_Result maps the result: 0 opens an end window chosen by the image
 * model, -1 opens frmLoadMisetuzok, -2 opens the error window with the returned code, and any
 * other value shows a message and brings back the window the attempt started from. The follow-up
 * windows are given this flow.
 */
#include "updater/update_flow.h"

#include <memory>

#include "core/updater/download.h"
#include "core/updater/program_image.h"
#include "core/updater/reregistration.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_texts.h"
#include "platform/toolkit.h"
#include "updater/frmAddTry.h"
#include "updater/frmLoad.h"
#include "updater/frmLoadEnd.h"
#include "updater/frmLoadEnd_USB.h"
#include "updater/frmLoadErr.h"
#include "updater/frmLoadMisetuzok.h"
#include "updater/frmLoadStart.h"

namespace r5 {

UpdateFlow::UpdateFlow(UpdaterCore& core, frmLoadStart& start) : core_(core), start_(start) {}

void UpdateFlow::Start() {
    std::string code;
    const int result = Run(code);
    Show_Result(result, code, nullptr);
}

void UpdateFlow::Retry(frmLoadErr& err) {
    err.hide();
    std::string code;
    const int result = Run(code);
    Show_Result(result, code, &err);
}

int UpdateFlow::Run(std::string& code) {
    running_ = true;
    // The progress window is destroyed when Run returns, so it is gone before the result window
    // opens.
    const auto progress = std::make_unique<frmLoad>(core_, &start_);
    progress->Open();
    const int result = Download_Program(core_, code, *progress);
    running_ = false;
    return result;
}

void UpdateFlow::Show_Result(int result, const std::string& code, frmLoadErr* err) {
    switch (result) {
        case 0:
            // A USB image model gets the USB variant of the end window.
            if (core_.Image_Model == kUsbImageModel) {
                (new frmLoadEnd_USB(core_, &start_, *this))->Open();
            } else {
                (new frmLoadEnd(core_, &start_, *this))->Open();
            }
            break;
        case -1:
            (new frmLoadMisetuzok(core_, &start_, *this))->Open();
            break;
        case -2:
            // On a retry the existing error window is reused with the new code instead of opening
            // a second one.
            if (err) {
                err->Set_Code(code);
                err->show();
            } else {
                (new frmLoadErr(core_, &start_, *this, code))->Open();
            }
            break;
        // Any value other than 0, -1 or -2 lands here, for example -3.
        default:
            // Shown without a title of its own: the short title.
            core_.toolkit.MsgBox("ファイルオープンエラー", MB_OK, kUpdaterTitleShort);
            if (err) {
                err->show();
            } else {
                start_.show();
            }
            break;
    }
}

bool UpdateFlow::Write_Back() {
    // The writing window stays open only until ReRegister_Settings returns.
    const auto writing = std::make_unique<frmAddTry>(core_, &start_);
    writing->Open();
    return ReRegister_Settings(core_, *writing);
}

void UpdateFlow::Save_AndClosePort() {
    core_.Save_IniSettings();
    core_.serial.Close_IfOpen();
}

void UpdateFlow::End_Program() {
    start_.Unload_Hidden();
}

}  // namespace r5
