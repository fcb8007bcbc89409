// The re-registration of the saved settings after a normal image, without its windows: one
// attempt of the sequence that "終了" of the end window and "登録" of the retry window start. The
// windows show the writing window while it runs and the retry window after a failure.
#pragma once

#include <string>

namespace r5 {

struct UpdaterCore;

// The writing window's label over its placeholder "ＸＸＸＸ".
class ReRegistrationView {
  public:
    virtual ~ReRegistrationView() = default;
    // lblVerDisp: the new program's version, such as "２．２１".
    virtual void Show_Version(const std::string& label) = 0;
};

// One attempt: the new program's version and model type, its Ronda numbers, the
// abbreviated-number list, the model rebuilt from the saved codes, and every setting written
// back with "AT$S" last. The Ronda numbers are asked for until the adapter has once told them:
// a retry after an attempt that failed before would otherwise write back no Ronda setting at all.
// True once the whole write-back succeeded, with Restore_Done set; false at the first failure
// (no answer or "ERROR" to "ATI3", no answer to "AT*P?", a command not answered "OK").
bool ReRegister_Settings(UpdaterCore& u, ReRegistrationView& view);

}  // namespace r5
