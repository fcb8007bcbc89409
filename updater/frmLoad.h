// The progress window of the download: the percentage sent, the time still needed, and a marker
// that runs along a line as long as the window exists, also while the download waits for the
// adapter. It has no buttons and cannot be closed: the download's end removes it.
#pragma once

#include <string>

#include "core/updater/download.h"
#include "updater/updater_window.h"

class QLabel;
class QTimer;

namespace r5 {

class frmLoad : public UpdaterWindow, public DownloadView {
    Q_OBJECT
  public:
    // The marker's left edge runs from kMarkerStart + kMarkerStep to kMarkerEnd, one step a tick
    // (twips: 15 to a pixel).
    static constexpr int kMarkerStart = 600;
    static constexpr int kMarkerEnd = 5600;
    static constexpr int kMarkerStep = 100;
    static constexpr int kTickMs = 125;
    static constexpr int kTwipsPerPixel = 15;

    frmLoad(UpdaterCore& core, QWidget* owner);

    void Show_Percent(const std::string& text) override;
    void Show_Remaining(const std::string& text) override;

  protected:
    bool Locked() const override { return true; }

  private:
    void Timer1_Timer();

    QLabel* lblPercent_;
    QLabel* lblSecTitle_;
    QLabel* lblSecond_;
    QWidget* picLoadScale_;
    QTimer* Timer1_;
    int markerLeft_ = kMarkerStart;
};

}  // namespace r5
