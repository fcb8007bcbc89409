/*
 * Lets the user pick a program image in a non-native, non-modal QFileDialog and checks the file
 * before the core takes it. accept() lets a folder through so the dialog can open it, and passes a
 * file to cmdOK_Click. cmdOK_Click runs Check_ImageFile and, only on success, stores the path and
 * model in the core and shows the file in the start window. A refused file gets a message box and
 * the dialog stays open, because QFileDialog::accept is then never called. Choosing the all-files
 * type widens the dialog's model to every name.
 */
#include "updater/frmSelFile.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>

#include "core/updater/image_check.h"
#include "core/updater/updater_core.h"
#include "core/updater/updater_texts.h"
#include "platform/toolkit.h"
#include "ui/form_services.h"
#include "updater/frmLoadStart.h"

namespace r5 {
namespace {

const char* const kNoFileMsg = "ファイルを選択して下さい。";
const char* const kNotAnImageMsg =
    "ＴＥＬＶＯＸＡＲ－５／Ｒー５ＤＳＵ用のプログラムではありません。\n"
    "もう一度、プログラム名を確認してからファイルを選択\n"
    "してください。";
const char* const kFileOpenMsg = "ファイルオープンエラー";

}  // namespace

frmSelFile::frmSelFile(UpdaterCore& core, frmLoadStart& start)
    : QFileDialog(&start, QStringLiteral("ファイル選択")), core_(core), start_(start) {
    setObjectName(QStringLiteral("frmSelFile"));
    // The dialog frees itself when it closes, so a pointer to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only the non-native dialog has the QDialogButtonBox and QFileSystemModel children that the
    // findChild calls here and in cmbLoader_Click look for.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setLabelText(QFileDialog::FileName, QStringLiteral("ファイル名(&N):"));
    setLabelText(QFileDialog::LookIn, QStringLiteral("ディレクトリ(&D):"));
    setLabelText(QFileDialog::FileType, QStringLiteral("ファイルの種類(&T):"));
    setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
    setLabelText(QFileDialog::Reject, QStringLiteral("ｷｬﾝｾﾙ"));
    // Names match their type whatever their case: "*.BIN" shows "*.bin" too.
    setNameFilters({QString::fromUtf8(kProgramFiles), QString::fromUtf8(kAllFiles)});
    selectNameFilter(QString::fromUtf8(kProgramFiles));
    // The signal carries the text of the chosen type, which cmbLoader_Click compares with
    // kAllFiles.
    connect(this, &QFileDialog::filterSelected, this, &frmSelFile::cmbLoader_Click);
    // The buttons are renamed so they can be found by name; if no button box is found they keep
    // the dialog's own names.
    if (auto* box = findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Open)) {
            ok->setObjectName(QStringLiteral("cmdOK"));
        }
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) {
            cancel->setObjectName(QStringLiteral("cmdCancel"));
        }
    }
}

void frmSelFile::Open() {
    // Centring happens only on the first show, so a window the user has moved stays where it is
    // when it is brought to the front.
    if (!isVisible()) Center_Form(this);
    show();
    raise();
    activateWindow();
}

void frmSelFile::cmbLoader_Click(const QString& filter) {
    // The dialog reads "*.*" as names with a dot; here it means every file.
    if (filter != QString::fromUtf8(kAllFiles)) return;
    // The model filter "*" matches every file, including names without a dot such as "README".
    if (auto* files = findChild<QFileSystemModel*>()) files->setNameFilters({QStringLiteral("*")});
}

void frmSelFile::accept() {
    // With nothing selected, value(0) yields an empty string, which cmdOK_Click reports as no file
    // chosen.
    const QString path = selectedFiles().value(0);
    // A folder is opened as the dialog does; only a file is a choice.
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        QFileDialog::accept();
        return;
    }
    if (cmdOK_Click(path)) QFileDialog::accept();
}

bool frmSelFile::cmdOK_Click(const QString& path) {
    if (path.isEmpty()) {
        core_.toolkit.MsgBox(kNoFileMsg, MB_OK | MB_ICONEXCLAMATION, kUpdaterTitle);
        return false;
    }
    // Check_ImageFile fills this with the image's model; it is read only when the result is
    // Accepted.
    std::string model;
    const std::string file = path.toStdString();
    switch (Check_ImageFile(file, model)) {
        case ImageCheck::NotAnImage:
            core_.toolkit.MsgBox(kNotAnImageMsg, MB_OK, kUpdaterTitle);
            return false;
        case ImageCheck::Unreadable:
            // The open error uses the short title, unlike the other two messages.
            core_.toolkit.MsgBox(kFileOpenMsg, MB_OK, kUpdaterTitleShort);
            return false;
        case ImageCheck::Accepted:
            break;
    }
    // The core is changed only after the check passes, so a refused file leaves the earlier choice
    // untouched.
    core_.Image_Path = file;
    core_.Image_Model = model;
    start_.Show_ChosenFile(file);
    return true;
}

}  // namespace r5
