/*
 * Builds the start window and handles its buttons and menus. "ﾌｧｲﾙ" opens a single reusable file
 * window. "はい" needs a chosen file; it then closes that window, hides this one and starts the
 * flow. "いいえ" saves the settings and closes. Each handler returns at once while Handlers_Blocked()
 * holds. Unload_Hidden moves the window off the screen before it closes. Form_Unload only closes
 * the serial port.
 */
#include "updater/frmLoadStart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/updater/updater_core.h"
#include "core/updater/updater_texts.h"
#include "platform/toolkit.h"
#include "ui/frmVersion_disp.h"
#include "updater/frmSelFile.h"

namespace r5 {
namespace {

// Where a hidden start window goes before it closes: left and top -7000 twips.
constexpr int kOffScreen = -7000 / 15;

}  // namespace

frmLoadStart::frmLoadStart(UpdaterCore& core)
    : MainWindowBase(core, QStringLiteral("frmLoadStart"), kUpdaterTitles, QString()),
      core_(core),
      flow_(core, *this) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    lblPortNo = new QLabel(central);
    lblPortNo->setObjectName(QStringLiteral("lblPortNo"));
    layout->addWidget(lblPortNo, 0, Qt::AlignRight);
    // Label1[0] is left empty in this code; Label1[1] is filled only by Show_ChosenFile.
    Label1[0] = new QLabel(central);
    Label1[0]->setObjectName(QStringLiteral("Label1_0"));
    layout->addWidget(Label1[0]);
    layout->addWidget(new QLabel(
        QStringLiteral("「ファイル」ボタンを押して、ファイルを選択してください。"), central));
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("<ファイル名>"), central));
    lblSelFileName = new QLabel(central);
    lblSelFileName->setObjectName(QStringLiteral("lblSelFileName"));
    lblSelFileName->setFrameShape(QFrame::Box);
    // The minimum width keeps room in the box for a long path.
    lblSelFileName->setMinimumWidth(360);
    file->addWidget(lblSelFileName, 1);
    layout->addLayout(file);
    Label1[1] = new QLabel(central);
    Label1[1]->setObjectName(QStringLiteral("Label1_1"));
    layout->addWidget(Label1[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cmdYes = new QPushButton(QStringLiteral("はい(&Y)"), central);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    // Connected directly rather than through Connect_Guarded, so each handler checks
    // Handlers_Blocked() itself.
    connect(cmdYes, &QPushButton::clicked, this, &frmLoadStart::cmdYes_Click);
    buttons->addWidget(cmdYes);
    auto* cmdNo = new QPushButton(QStringLiteral("いいえ(&N)"), central);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    connect(cmdNo, &QPushButton::clicked, this, &frmLoadStart::cmdNo_Click);
    // Outside a dialog a button answers Return only when told to.
    for (QPushButton* button : {cmdYes, cmdNo}) button->setAutoDefault(true);
    buttons->addWidget(cmdNo);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setCentralWidget(central);

    BuildMenus();
}

void frmLoadStart::BuildMenus() {
    // Actions placed straight on the menu bar, with no submenus, so a click triggers them at once.
    QAction* file = menuBar()->addAction(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(file, &QAction::triggered, this, &frmLoadStart::mnuFile_Click);
    QAction* version = menuBar()->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ表示(&V)"));
    version->setObjectName(QStringLiteral("mnuVersion"));
    connect(version, &QAction::triggered, this, &frmLoadStart::mnuVersion_Click);
}

void frmLoadStart::cmdYes_Click() {
    if (Handlers_Blocked()) return;
    // An empty box means no image has been accepted yet; Show_ChosenFile always writes at least a
    // leading space.
    if (lblSelFileName->text().isEmpty()) {
        core_.toolkit.MsgBox("ファイルを選択して下さい。", MB_OK | MB_ICONEXCLAMATION,
                             kUpdaterTitle);
        return;
    }
    // A choice made while the image is being sent would not be the image sent.
    if (selFile_) selFile_->close();
    // The window is hidden, not closed, so the updater keeps running while the flow's windows take
    // over.
    hide();
    flow_.Start();
}

void frmLoadStart::cmdNo_Click() {
    if (Handlers_Blocked()) return;
    // "R5.INI" is written here because Form_Unload does not write it.
    core_.Save_IniSettings();
    close();
}

void frmLoadStart::mnuFile_Click() {
    if (Handlers_Blocked()) return;
    // The file window is created once and reused; a new one is made only after the previous one
    // has been deleted.
    if (!selFile_) selFile_ = new frmSelFile(core_, *this);
    selFile_->Open();
}

void frmLoadStart::mnuVersion_Click() {
    if (Handlers_Blocked()) return;
    Exec_Modal(*new frmVersion_disp(core_, this, kUpdaterVersionWindow));
}

void frmLoadStart::Show_ChosenFile(const std::string& path) {
    // A leading space and capitals: "c:\fw\a.bin" shows as " C:\FW\A.BIN".
    lblSelFileName->setText(QStringLiteral(" ") + QString::fromStdString(path).toUpper());
    Label1[1]->setText(QStringLiteral("バージョンアップを開始します。"));
}

void frmLoadStart::Unload_Hidden() {
    // -7000 / 15 truncates to -466, so the window sits off the screen if the close makes it
    // visible.
    move(kOffScreen, kOffScreen);
    close();
}

void frmLoadStart::Form_Unload(bool&) {
    // The cancel flag is left untouched, so the close goes on from here.
    core_.serial.Close_IfOpen();
}

}  // namespace r5
