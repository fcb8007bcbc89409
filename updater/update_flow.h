// The update from "はい" on: the progress window while the image is sent, then the window that the
// result calls for; "再実行" of the error window runs it again. After a normal image the saved
// settings are written back behind the writing window. The windows that end the updater while the
// start window is hidden end it here.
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
    // One attempt to write the saved settings back into the restarted adapter, the writing window
    // shown meanwhile. True once every setting is written and stored.
    bool Write_Back();
    // The closing of every window that ends the updater's work: "R5.INI" saved through the
    // updater's filter and the port closed. Repeating it does no harm.
    void Save_AndClosePort();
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
