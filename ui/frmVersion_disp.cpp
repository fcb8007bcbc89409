/*
 * Shows the version window: program name and notice always, plus two adapter value labels when the
 * texts ask for adapter reading. Each time the form fills, those labels are cleared and "ATI3",
 * then "ATI4", are queried, each label showing that command's first answer line. A failed query
 * stops the sequence and shows the command-failed message.
 */
#include "ui/frmVersion_disp.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"

namespace r5 {
namespace {

// One query: the first answer line cut to `width` characters, or nothing when the adapter gave
// no answer or "ERROR".
bool QueryLine(R5Core& core, const char* command, int width, QLabel* label) {
    // The answer lands in the core's shared response buffer, so its first line is read right after
    // this call.
    const int n = core.Send_Cmd(command, 5, core.Resp_Buf(), 20);
    const std::string& first = core.Resp_Buf()[0];
    if (Exchange::Failed(n, core.Resp_Buf()) || first == "ERROR") return false;
    // The shown text is a blank plus at most `width` characters: a 12-character "ATI3" answer
    // shows only its first 10.
    label->setText(QStringLiteral(" ") + QString::fromStdString(first).left(width));
    return true;
}

}  // namespace

frmVersion_disp::frmVersion_disp(R5Core& core, QWidget* opener, const VersionWindowTexts& texts)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("バージョン表示"),
                              .areaTitle = QStringLiteral("ＨＥＬＰ"),
                              .hidesOpener = false,
                              .titles = texts.titles}),
      readsAdapter_(texts.readsAdapter) {
    setObjectName(QStringLiteral("frmVersion_disp"));
    // No control box and no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    if (readsAdapter_) {
        auto* values = new QFormLayout;
        lblVersion_ = new QLabel(this);
        lblVersion_->setObjectName(QStringLiteral("lblVersion"));
        lblMaker_ = new QLabel(this);
        lblMaker_->setObjectName(QStringLiteral("lblMaker"));
        values->addRow(QStringLiteral("・製品バージョン"), lblVersion_);
        values->addRow(QStringLiteral("・製品名称"), lblMaker_);
        Body()->addLayout(values);
    }
    auto* name = new QLabel(QString::fromUtf8(texts.programName), this);
    name->setObjectName(QStringLiteral("lblProgram"));
    Body()->addWidget(name);
    auto* notice = new QLabel(
        QStringLiteral(
            "本ソフトウェアの著作権は製造元に帰属します。\n"
            "本ソフトウェアの全部または一部を無断で複製・改変・配布することを禁じます。"),
        this);
    notice->setObjectName(QStringLiteral("lblNotice"));
    Body()->addWidget(notice);

    QPushButton* cmdOK = Add_Button(QStringLiteral("cmdOK"), QStringLiteral("OK(&O)"));
    cmdOK->setDefault(true);
    Connect_Guarded(cmdOK, [this] { close(); });
}

void frmVersion_disp::Form_Fill() {
    if (!readsAdapter_) return;
    Clear_Version();
    // Query_Version returns true on failure, so the message appears only when a query failed.
    if (Query_Version()) Message(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION);
}

void frmVersion_disp::Clear_Version() {
    lblVersion_->clear();
    lblMaker_->clear();
}

bool frmVersion_disp::Query_Version() {
    // "ATI4" is sent only after "ATI3" succeeded; if it then fails, the version label keeps what
    // "ATI3" gave.
    if (!QueryLine(core, "ATI3", 10, lblVersion_)) return true;
    return !QueryLine(core, "ATI4", 30, lblMaker_);
}

}  // namespace r5
