#include "settings_tool/main/frmKanni_menu.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>

#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/main/factory_reset.h"
#include "settings_tool/main/frmVersion_disp.h"
#include "settings_tool/simple/frmKanni_AddrList.h"
#include "settings_tool/simple/frmKanni_Analogue.h"
#include "settings_tool/simple/frmKanni_Data.h"
#include "settings_tool/simple/frmKanni_DchPacket.h"
#include "settings_tool/simple/frmKanni_Kyotu.h"
#include "settings_tool/simple/frmKanni_TelNum.h"
#include "ui/access_key.h"
#include "ui/form_services.h"
#include "ui/screen_frame.h"

namespace r5 {
namespace {

// Null when the screen refuses the port handed over: it is then not opened.
using OpenScreen = ScreenFrame* (*)(R5Core&, QWidget*);

// The port comes from the hand-over label, which names it for the number screens as well.
ScreenFrame* OpenAnalogue(R5Core& core, QWidget* opener) {
    const auto* label = opener->findChild<QLabel*>(QStringLiteral("lblAnalogPort"));
    const std::optional<AdapterPort> port =
        label ? ParseAdapterPort(label->text().toStdString()) : std::nullopt;
    return port ? frmKanni_Analogue::Create(core, opener, *port) : nullptr;
}

ScreenFrame* OpenPacket(R5Core& core, QWidget* opener) {
    return frmKanni_DchPacket::Create(core, opener);
}

struct Entry {
    const char* caption;
    char key;              // Latin access key
    const char* kana;      // half-width kana access key
    int column, row;       // place in the icon bar
    const char* handover;  // lblAnalogPort for the screen, or nullptr
    OpenScreen open;       // nullptr while the screen is not part of the program
    QRgb colour;           // of the entry's icon
};

// Index = entry number. Screens not yet in the program stay visible but disabled.
const std::array<Entry, frmKanni_menu::kEntries> kEntryTable{{
    {"ｱﾅﾛｸﾞAﾎﾟｰﾄ登録", 'A', "ｱ", 0, 1, "A", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞBﾎﾟｰﾄ登録", 'B', "ｲ", 0, 2, "B", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞCﾎﾟｰﾄ登録", 'C', "ｳ", 0, 3, "C", OpenAnalogue, 0x2a6fb0},
    {"ｱﾅﾛｸﾞﾎﾟｰﾄ共通登録", 'X', "ｴ", 0, 4, nullptr, frmKanni_Kyotu::Create, 0x2a6fb0},
    {"ﾃﾞｰﾀﾎﾟｰﾄ登録", 'D', "ﾃ", 1, 0, "Data", frmKanni_Data::Create, 0x2e8b57},
    {"短縮・識別番号登録", 'T', "ﾀ", 1, 1, nullptr, frmKanni_TelNum::Create, 0xb06f2a},
    {"各種情報表示", 'G', "ｶ", 1, 2, nullptr, nullptr, 0x7a4fb0},
    {"詳細設定", 'P', "ｼ", 1, 3, nullptr, nullptr, 0x5a6270},
    {"共通ｱﾄﾞﾚｽ登録", 'K', "ｷ", 0, 0, nullptr, frmKanni_AddrList::Create_Entry, 0xb03a4f},
    {"ﾊﾟｹｯﾄ通信設定", 'E', "ﾊ", 1, 4, nullptr, OpenPacket, 0x2e8b8b},
}};

// A rounded tile with a short text: the window icon that every screen copies, and the icons of
// the icon bar.
QIcon Badge(QColor colour, const QString& text) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(1, 1, 30, 30, 6, 6);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

}  // namespace

frmKanni_menu::frmKanni_menu(R5Core& core) : core_(core) {
    setObjectName("frmKanni_menu");
    Exec_Modal = [](ScreenFrame& window) { window.Open_Modal(); };
    setWindowIcon(Badge(QColor(0, 90, 160), "R5"));
    BuildIconBar();
    BuildMenus();
    Set_Caption(this, "簡易設定");
}

void frmKanni_menu::BuildIconBar() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    grid->setHorizontalSpacing(24);
    for (int i = 0; i < kEntries; ++i) {
        const Entry& e = kEntryTable[i];
        auto* pic = new QToolButton(central);
        pic->setObjectName(QString("picCommand_%1").arg(i));
        pic->setIcon(Badge(QColor(e.colour), QString(QChar(e.key))));
        pic->setIconSize(QSize(32, 32));
        pic->setAutoRaise(true);
        pic->setFocusPolicy(Qt::NoFocus);  // tabbing does not walk through the icon bar
        connect(pic, &QToolButton::clicked, this, [this, i] { picCommand_GotFocus(i); });
        // The caption shows the entry's key, underlined as a menu's would be.
        auto* lbl = new QLabel(
            QStringLiteral("%1(<u>%2</u>)").arg(QString::fromUtf8(e.caption)).arg(QChar(e.key)),
            central);
        lbl->setTextFormat(Qt::RichText);
        lbl->setObjectName(QString("lblCommand_%1").arg(i));
        lbl->installEventFilter(this);
        const bool available = e.open != nullptr;
        pic->setEnabled(available);
        lbl->setEnabled(available);
        // Parented to the picture: a hidden entry has no working access key, and a disabled one
        // opens nothing.
        for (const QString& key : {QString(QChar(e.key)), QString::fromUtf8(e.kana)}) {
            Add_AccessKey(pic, key, [this, pic, i] {
                if (pic->isEnabled()) picCommand_GotFocus(i);
            });
        }
        grid->addWidget(pic, e.row, e.column * 2);
        grid->addWidget(lbl, e.row, e.column * 2 + 1);
        picCommand[i] = pic;
        lblCommand[i] = lbl;
    }
    lblPortNo = new QLabel(central);
    lblPortNo->setObjectName("lblPortNo");
    grid->addWidget(lblPortNo, 5, 0, 1, 4, Qt::AlignRight);
    lblAnalogPort = new QLabel(central);
    lblAnalogPort->setObjectName("lblAnalogPort");
    lblAnalogPort->setVisible(false);
    setCentralWidget(central);
}

void frmKanni_menu::BuildMenus() {
    QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
    help->setObjectName("menu_Help");
    Add_KanaAccessKey(menuBar(), help, "ﾍ");
    QAction* info = help->addAction("ヘルプ情報(&H)", this, &frmKanni_menu::menu_HelpInfo_Click);
    info->setObjectName("menu_HelpInfo");
    Add_KanaAccessKey(help, info, "ﾍ");
    QAction* version =
        help->addAction("バージョン表示(&V)", this, &frmKanni_menu::menu_Version_Click);
    version->setObjectName("menu_Version");
    Add_KanaAccessKey(help, version, "ﾊ");
    QMenu* format = menuBar()->addMenu("初期化(&I)");
    format->setObjectName("menu_Format");
    Add_KanaAccessKey(menuBar(), format, "ｼ");
    QAction* reset =
        format->addAction("初期値に戻す(&I)", this, &frmKanni_menu::menu_Syokika_Click);
    reset->setObjectName("menu_Syokika");
    Add_KanaAccessKey(format, reset, "ｼ");
}

bool frmKanni_menu::Locked() const {
    return core_.Handlers_Blocked() || unloaded_;
}

void frmKanni_menu::closeEvent(QCloseEvent* event) {
    if (unloaded_) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    event->accept();
    emit Unloaded();
}

void frmKanni_menu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Minimising sends no resize: the short caption is set here.
    if (event->type() == QEvent::WindowStateChange) Set_Caption(this, "簡易設定");
}

void frmKanni_menu::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Set_Caption(this, "簡易設定");
}

bool frmKanni_menu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kEntries; ++i) {
            if (watched == lblCommand[i] && lblCommand[i]->isEnabled()) {
                picCommand_GotFocus(i);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmKanni_menu::picCommand_GotFocus(int index) {
    if (index < 0 || index >= kEntries || Locked()) return;
    const Entry& e = kEntryTable[index];
    if (!e.open || picCommand[index]->isHidden() || !picCommand[index]->isEnabled()) return;
    if (e.handover) lblAnalogPort->setText(e.handover);
    if (ScreenFrame* screen = e.open(core_, this)) screen->Open();
}

void frmKanni_menu::menu_HelpInfo_Click() {
    if (Locked()) return;
    core_.toolkit.WinHelp(core_.Help_Path, HELP_INDEX, 0);
}

void frmKanni_menu::menu_Syokika_Click() {
    if (Locked()) return;
    Do_Initialize(core_);
}

void frmKanni_menu::menu_Version_Click() {
    if (Locked()) return;
    Exec_Modal(*new frmVersion_disp(core_, this));
}

}  // namespace r5
