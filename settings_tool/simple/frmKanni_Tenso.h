// Call forwarding: which forwarding entry to edit, and the forwarding announcement, which the
// common settings screen sends when it registers. Sends nothing itself.
#pragma once

#include <QPointer>

#include "ui/screen_frame.h"

class QGroupBox;
class QLabel;

namespace r5 {

class OptionGroup;
class frmKanni_Dialin;

class frmKanni_Tenso : public ScreenFrame {
    Q_OBJECT
  public:
    // `pseudoForwarding`: the common settings screen shows "疑似着信転送", which has no
    // announcement.
    frmKanni_Tenso(R5Core& core, QWidget* opener, bool pseudoForwarding);

  protected:
    void Form_Fill() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdSetting_Click();
    void cmdEnd_Click();
    void Store_Toki();
    void Show_TokiNote(int option);

    const bool pseudoForwarding_;
    OptionGroup* optUse_;
    OptionGroup* optToki_;
    QGroupBox* frameTokiService_;
    QGroupBox* frameToki_;
    QLabel* lblToki_;
    QLabel* lblTensosaki_;
    QLabel* lblChaksintenso_;
    QPointer<frmKanni_Dialin> entry_;
};

}  // namespace r5
