// The choice of the program image: the toolkit's own file dialog (the same on every desktop) with
// the two file types, and the check of the chosen file before it is taken. A refused file keeps
// the earlier choice and the window open. Not modal.
#pragma once

#include <QFileDialog>

namespace r5 {

struct UpdaterCore;
class frmLoadStart;

class frmSelFile : public QFileDialog {
    Q_OBJECT
  public:
    static constexpr const char* kProgramFiles = "ﾌﾟﾛｸﾞﾗﾑﾌｧｲﾙ(*.BIN)";
    static constexpr const char* kAllFiles = "全てのﾌｧｲﾙ(*.*)";

    frmSelFile(UpdaterCore& core, frmLoadStart& start);

    // Centred and shown, or brought to the front when it is open already.
    void Open();

    // "OK": takes the file selected when it is a program image.
    void accept() override;

  private:
    // True when `path` was taken.
    bool cmdOK_Click(const QString& path);
    // The file type chosen: every file of "全てのﾌｧｲﾙ(*.*)" also without a dot in its name.
    void cmbLoader_Click(const QString& filter);

    UpdaterCore& core_;
    frmLoadStart& start_;
};

}  // namespace r5
