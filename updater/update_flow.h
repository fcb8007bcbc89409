// The update from "はい" on: the progress window while the image is sent, then the window that the
// result calls for; "再実行" of the error window runs it again. The windows that end the updater
// while the start window is hidden end it here.
#pragma once

#include <string>

namespace r5 {

struct UpdaterCore;
class frmLoadErr;
class frmLoadStart;

class UpdateFlow {
  public:
    UpdateFlow(UpdaterCore& core, frmLoadStart& start);

    // Sends the image, the start window hidden. A file that cannot be read brings it back.
    void Start();
    // The same from the error window, hidden meanwhile: a file that cannot be read or another
    // protocol failure brings it back.
    void Retry(frmLoadErr& err);
    // True while an image is being sent.
    bool Running() const { return running_; }
    // Ends the updater: the hidden start window is closed without showing itself.
    void End_Program();

  private:
    // Sends the image behind the progress window; Download_Program's result.
    int Run(std::string& code);
    // Shows what follows the result; `err` is the error window of a retry, or null.
    void Show_Result(int result, const std::string& code, frmLoadErr* err);

    UpdaterCore& core_;
    frmLoadStart& start_;
    bool running_ = false;
};

}  // namespace r5
