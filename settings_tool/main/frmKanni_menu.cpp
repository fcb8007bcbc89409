#include "settings_tool/main/frmKanni_menu.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QToolButton>
#include <optional>

#include "core/forms/form_texts.h"
#include "core/forms/zen_digit.h"
#include "core/model/listing_reader.h"
#include "core/model/model_clear.h"
#include "core/model/model_store.h"
#include "core/r5_core.h"
#include "platform/dirs.h"
#include "platform/qt/access_key.h"
#include "platform/qt/form_services.h"
#include "platform/qt/screen_frame.h"
#include "platform/toolkit.h"
#include "settings_tool/main/factory_reset.h"
#include "settings_tool/main/frmKanni_Comm.h"
#include "settings_tool/main/frmVersion_disp.h"
#include "settings_tool/main/progress_window.h"
#include "settings_tool/simple/frmKanni_Analogue.h"

namespace r5 {
namespace {

const char* const kPortSection = "簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ";
const char* const kSaveFailMsg = "設定ファイルの保存に失敗しました。";
const char* const kBackupFailMsg =
    "TELVOXAR-5/R-5DSU内に登録した設定ﾃﾞｰﾀのﾊﾞｯｸｱｯﾌﾟが失敗しました。";
const char* const kNotConnectedMsg =
    "ポートにはＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが正しく接続されていません。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵの接続と電源オンを確認してください。\n"
    "ＴＥＬＶＯＸＡＲ－５／Ｒ－５ＤＳＵが接続されたＣＯＭポートが異なる場合は\n"
    "「はい」を選択してＣＯＭポートを変更してください。\n"
    "ＴＥＬＶＯＸＡＲ－５ カルノセットソフトを終了する場合は「いいえ」を\n"
    "選択してください。";
const char* const kSaveQuestion =
    "設定値をTELVOXAR-5/R-5DSUの不揮発性メモリに書き込みますか？\n"
    "（書き込まない場合、設定値はTELVOXAR-5/R-5DSUの電源を切ると\n"
    "　保存されません。）";
const char* const kPacketNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "同期アクセスポイントにはインターネット接続できません。";
const char* const kDataPortNotice =
    "本ＴＡはＤチャネルパケットモードになっていますので、\n"
    "データポートはＤチャネルパケット通信のみご利用できます。";

constexpr int kPacketEntry = 9;

using OpenScreen = ScreenFrame* (*)(R5Core&, QWidget*);

ScreenFrame* OpenAnalogue(R5Core& core, QWidget* opener) {
    return new frmKanni_Analogue(core, opener);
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
    {"ｱﾅﾛｸﾞﾎﾟｰﾄ共通登録", 'X', "ｴ", 0, 4, nullptr, nullptr, 0x2a6fb0},
    {"ﾃﾞｰﾀﾎﾟｰﾄ登録", 'D', "ﾃ", 1, 0, "Data", nullptr, 0x2e8b57},
    {"短縮・識別番号登録", 'T', "ﾀ", 1, 1, nullptr, nullptr, 0xb06f2a},
    {"各種情報表示", 'G', "ｶ", 1, 2, nullptr, nullptr, 0x7a4fb0},
    {"詳細設定", 'P', "ｼ", 1, 3, nullptr, nullptr, 0x5a6270},
    {"共通ｱﾄﾞﾚｽ登録", 'K', "ｷ", 0, 0, nullptr, nullptr, 0xb03a4f},
    {"ﾊﾟｹｯﾄ通信設定", 'E', "ﾊ", 1, 4, nullptr, nullptr, 0x2e8b8b},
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

QString Q(const std::string& text) {
    return QString::fromStdString(text);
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
        auto* lbl = new QLabel(QString::fromUtf8(e.caption), central);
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

bool frmKanni_menu::Form_Load() {
    core_.Tel_Table.Tel_Untouched = true;
    core_.Continue_Flag = -1;
    std::optional<ProgressWindow> kido(std::in_place, frmKido);
    core_.exchange.Busy_Flag = 0;
    core_.Startup_Flag = -1;
    core_.Help_Path = (Program_Dir() / "R5_310.HLP").string();
    Center_Form(this);
    core_.Setting_Table.Load_IniSettings();
    core_.Tel_Table.Load_TelFile();

    const std::string saved = core_.Setting_Table.Get_Setting(kPortSection, "COMﾎﾟｰﾄ");
    const bool known =
        saved.size() == 4 && saved.starts_with("COM") && saved[3] >= '1' && saved[3] <= '5';
    core_.Com_Port = known ? saved : "COM1";

    bool started = false;
    bool retry = false;  // kept from one pass to the next, as the port error set it
    for (;;) {
        const int r = core_.connection.Connect_TA(core_.Com_Port, retry);
        if (r == 0) {
            if (!retry) break;
            Show_CommDialog();
        } else if (r != -1) {
            if (!AskOtherPort()) break;
        } else if (ReadAdapter()) {
            ShowReady();
            started = true;
            break;
        } else if (!AskOtherPort()) {
            // An adapter that answers but keeps failing would otherwise hold the start-up for ever.
            break;
        }
        if (core_.Continue_Flag == 0) break;
    }
    if (!started) EndStartup();
    kido.reset();
    core_.Startup_Flag = 0;
    return started;
}

bool frmKanni_menu::ReadAdapter() {
    auto& table = core_.Setting_Table;
    table.Set_Setting(kPortSection, "ﾎﾞｰﾚｰﾄ", core_.connection.Port_Baud);
    table.Set_Setting(kPortSection, "ﾃﾞｰﾀ", core_.connection.Port_DataBits);
    table.Set_SettingOrig(kPortSection, "COMﾎﾟｰﾄ", core_.Com_Port);
    table.Revert_Setting(kPortSection, "COMﾎﾟｰﾄ");

    if (Check_ResultCode()) return false;
    if (Get_FWVersion()) {
        core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
        return false;
    }
    Clear_Model(core_.model, core_.FW_Major);
    if (Read_TASettings(core_.exchange, core_.model, core_.FW_Major)) {
        core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
        return false;
    }
    Store_Model_ToTable(core_.model, core_.Setting_Table, core_.FW_Major);
    return true;
}

void frmKanni_menu::ShowReady() {
    std::string zen;
    To_ZenDigit(core_.Com_Port.substr(core_.Com_Port.size() - 1), zen);
    std::string digit = zen;
    std::erase(digit, ' ');
    lblPortNo->setText(Q("ＣＯＭ" + digit + "ポート使用中"));

    const int mode = core_.TA_Mode();
    if (mode == 1 || mode == 0) {
        core_.toolkit.MsgBox(kPacketNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    } else if (mode == 2 || mode == 3) {
        core_.toolkit.MsgBox(kDataPortNotice, MB_OK | MB_ICONINFORMATION, kProductTitle);
    }
    if (mode == 0 || mode == -1) {
        picCommand[kPacketEntry]->setVisible(false);
        lblCommand[kPacketEntry]->setVisible(false);
    }
}

bool frmKanni_menu::AskOtherPort() {
    const int answer =
        core_.toolkit.MsgBox(core_.Com_Port + kNotConnectedMsg,
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, kProductTitle);
    if (answer != IDYES) return false;
    Show_CommDialog();
    return true;
}

void frmKanni_menu::Show_CommDialog() {
    Exec_Modal(*new frmKanni_Comm(core_, this));
}

void frmKanni_menu::EndStartup() {
    core_.serial.Close_IfOpen();
    bool cancel = false;
    Form_Unload(cancel);
    unloaded_ = true;
    emit Unloaded();
}

bool frmKanni_menu::Check_ResultCode() {
    RespBuf& resp = core_.Resp_Buf();
    // Reads the final line that the model query left unread; nothing is sent.
    core_.Send_Cmd("", 1, resp, 0);
    if (resp[0] == "OK") {
        m_ResultCode = "Y";
    } else if (resp[0].empty()) {
        m_ResultCode = "N";
        const int n = core_.Send_Cmd("ATQ0", 1, resp, 20);
        if (!core_.exchange.LastIsOK(n, resp)) {
            core_.toolkit.MsgBox(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
            return true;
        }
    }
    return false;
}

bool frmKanni_menu::CheckVerNum(const std::string& text) {
    return text.find_first_not_of("0123456789") != std::string::npos;
}

bool frmKanni_menu::Get_FWVersion() {
    RespBuf& resp = core_.Resp_Buf();
    const int n = core_.Send_Cmd("ATI3", 1, resp, 20);
    if (Exchange::Failed(n, resp) || resp[0] == "ERROR") return true;
    const std::string& line = resp[0];
    const auto dot = line.find('.');
    if (dot == std::string::npos || dot == 0) return true;
    core_.FW_Major = line.substr(0, dot);
    core_.FW_Minor = line.substr(dot + 1);
    if (CheckVerNum(core_.FW_Major)) return true;
    if (core_.FW_Major == "2") {
        const std::string& minor = core_.FW_Minor;
        if (!CheckVerNum(minor)) {
            // By value: "3" and "03" are both below 21; long digit strings are not.
            const auto first = minor.find_first_not_of('0');
            const std::string digits = first == std::string::npos ? "" : minor.substr(first);
            if (digits.size() <= 2 && (digits.empty() || std::stoi(digits) < 21)) {
                core_.connection.TA_Mode = 0;
            }
        }
    } else {
        core_.connection.TA_Mode = -1;
    }
    return false;
}

bool frmKanni_menu::Locked() const {
    return core_.Handlers_Blocked() || unloaded_;
}

void frmKanni_menu::Form_Unload(bool& cancel) {
    if (Locked()) {
        cancel = true;
        return;
    }
    if (core_.Startup_Flag != -1) {
        core_.Exit_Begun = true;
        const int answer =
            core_.toolkit.MsgBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONQUESTION, "保存");
        if (answer != IDYES && answer != IDNO) {
            core_.Exit_Begun = false;
            cancel = true;
            return;
        }
        SaveFiles();
        if (!core_.serial.Get_PortName().empty()) StoreInAdapter(answer == IDYES);
    }
    core_.toolkit.WinHelp(core_.Help_Path, HELP_QUIT, 0);
}

void frmKanni_menu::SaveFiles() {
    bool saved = core_.Setting_Table.Save_IniSettings(IniSectionFilter(core_.connection.TA_Mode));
    if (!core_.Tel_Table.Tel_Untouched) saved = core_.Tel_Table.Save_TelFile() && saved;
    if (!saved) core_.toolkit.MsgBox(kSaveFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
}

void frmKanni_menu::StoreInAdapter(bool store) {
    RespBuf& resp = core_.Resp_Buf();
    const bool quiet = m_ResultCode == "N";
    std::optional<ProgressWindow> add;
    if (store) {
        add.emplace(frmAdd);
        bool stored;
        if (quiet) {
            // No result lines in quiet mode: the identification after the store tells success.
            core_.Send_Cmd("ATQ1", 1, resp, 0);
            core_.Send_Cmd("AT$S", 10, resp, 0);
            core_.Send_Cmd("ATI0", 10, resp, 0);
            stored = resp[0] == "960";
        } else {
            const int n = core_.Send_Cmd("AT$S", 10, resp, 20);
            stored = core_.exchange.LastIsOK(n, resp);
        }
        if (!stored)
            core_.toolkit.MsgBox(kBackupFailMsg, MB_OK | MB_ICONEXCLAMATION, kProductTitle);
    } else if (quiet) {
        core_.Send_Cmd("ATQ1", 1, resp, 0);
        core_.Send_Cmd("ATI0", 10, resp, 0);
    }
    const int mode = core_.TA_Mode();
    if (mode >= 1 && mode <= 3) core_.Send_Cmd("AT@CMD1", 10, resp, 20);
    add.reset();
    core_.serial.Close_IfOpen();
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
    e.open(core_, this)->Open();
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
