// Sending a program image to the adapter: the image is checked, then the protocol runs over the
// line the speed search left open, while the progress window is kept up to date and its events
// (its timer among them) are served by the waits.
#pragma once

#include <string>

namespace r5 {

struct UpdaterCore;
class DownloadMachine;
class DownloadPort;

// The labels of the progress window that the download fills.
class DownloadView {
  public:
    virtual ~DownloadView() = default;
    // lblPercent, such as "３３％終了".
    virtual void Show_Percent(const std::string& text) = 0;
    // lblSecond, such as "あと約１２秒"; lblSecTitle becomes visible with it.
    virtual void Show_Remaining(const std::string& text) = 0;
};

// Runs the machine over `port` until it ends and returns its result. Each wait ends at the
// deadline set when the last message was written: answers that change nothing do not move it.
int Run_Download(DownloadMachine& machine, DownloadPort& port, DownloadView& view);

// Sends Image_Path. The file is opened and its identification compared with Image_Model before
// anything goes to the adapter: a file that cannot be read, is empty or too large, or no longer
// holds the accepted image gives -3 with the adapter untouched; one that fails later gives -3
// without the end message. Otherwise the result of the protocol (DownloadMachine::Result), with
// `code` set for -2.
int Download_Program(UpdaterCore& u, std::string& code, DownloadView& view);

}  // namespace r5
