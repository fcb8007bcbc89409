/*
 * Builds the frame's layout (optional title label and rule, a stretching body, a right-aligned
 * button row) and opens a screen modeless unless a loaded twin exists. loaded_ marks a screen from
 * Open until its close is accepted, and Open_Twin searches every top-level window for it. All
 * adapter commands go through Send_Told; Register stores and closes only when the send was not
 * stopped.
 */
#include "ui/screen_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "ui/access_key.h"
#include "ui/form_services.h"
#include "ui/window_caption.h"

namespace r5 {

ScreenFrame::ScreenFrame(R5Core& core, QWidget* opener, FrameConfig config)
    : WindowBase(core, nullptr, Qt::Window),
      core(core),
      config_(std::move(config)),
      opener_(opener) {
    auto* layout = new QVBoxLayout(this);
    if (!config_.formTitle.isEmpty()) {
        lblFormTitle = new QLabel(config_.formTitle, this);
        lblFormTitle->setObjectName(QStringLiteral("lblFormTitle"));
        QFont font = lblFormTitle->font();
        font.setBold(true);
        // The title is 1.3 times the default point size: 9 pt becomes 11.7 pt.
        font.setPointSizeF(font.pointSizeF() * 1.3);
        lblFormTitle->setFont(font);
        layout->addWidget(lblFormTitle);
        // The rule spans the inner width of the window: the layout stretches it on resize.
        linTitle = new QFrame(this);
        linTitle->setObjectName(QStringLiteral("linTitle"));
        linTitle->setFrameShape(QFrame::HLine);
        linTitle->setFrameShadow(QFrame::Sunken);
        layout->addWidget(linTitle);
    }
    body_ = new QVBoxLayout;
    layout->addLayout(body_, 1);
    buttons_ = new QHBoxLayout;
    // The leading stretch pushes every button added later to the right end of the row.
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
    if (!config_.areaTitle.isEmpty()) Keep_Caption(this, config_.titles, config_.areaTitle);
}

void ScreenFrame::On_Load() {
    Copy_FormProp(this, Main_Window());
    Form_Fill();
    // keepOpener_ is set through Leave_OpenerShown during Form_Fill, so it has to be read after
    // Form_Fill; a failed load then leaves the opener visible.
    if (config_.hidesOpener && opener_ && !keepOpener_) opener_->hide();
}

QWidget* ScreenFrame::Main_Window() const {
    QWidget* window = opener_;
    while (auto* screen = qobject_cast<ScreenFrame*>(window)) window = screen->opener_;
    return window;
}

void ScreenFrame::Open() {
    // A second click on an entry whose screen stayed open (beside its opener, after a failed
    // load) must neither stack a copy nor ask the adapter again.
    if (ScreenFrame* twin = Open_Twin()) {
        twin->Bring_To_Front();
        // This screen was never loaded and never hid its opener, so it is deleted rather than
        // closed.
        deleteLater();
        return;
    }
    // Set before the window base opens it, so the screen already counts as loaded while its load
    // runs.
    loaded_ = true;
    WindowBase::Open();
}

ScreenFrame* ScreenFrame::Open_Twin() const {
    // Only a named screen has a twin. A screen made for one port of several carries that port in
    // its title: the last number of port B is not the window of port A.
    if (objectName().isEmpty()) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<ScreenFrame*>(window);
        // The core is compared by address, so a screen over another R5Core is never a twin.
        if (screen && screen != this && screen->loaded_ && &screen->core == &core &&
            screen->objectName() == objectName() &&
            screen->config_.formTitle == config_.formTitle) {
            return screen;
        }
    }
    return nullptr;
}

void ScreenFrame::Bring_To_Front() {
    // Only the minimised bit is cleared, so a maximised twin comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void ScreenFrame::Form_Unload() {
    if (config_.hidesOpener && opener_) opener_->show();
}

QPushButton* ScreenFrame::Add_Button(const QString& name, const QString& caption,
                                     const QString& kana) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    Add_KanaAccessKey(button, kana);
    button->setAutoDefault(false);
    buttons_->addWidget(button);
    return button;
}

QPushButton* ScreenFrame::Add_HelpButton(const QString& caption) {
    QPushButton* button = Add_Button(QStringLiteral("cmdHelp"), caption, QStringLiteral("ﾍ"));
    Connect_Guarded(button, [this] {
        core.toolkit.WinHelp(core.Help_Path, HELP_CONTEXT, config_.helpContext);
    });
    return button;
}

QPushButton* ScreenFrame::Add_RegisterButtons(std::function<void()> onRegister,
                                              bool escapeCancels) {
    QPushButton* cmdAdd =
        Add_Button(QStringLiteral("cmdAdd"), QStringLiteral("登録(&S)"), QStringLiteral("ﾄ"));
    Connect_Guarded(cmdAdd, std::move(onRegister));
    QPushButton* cmdCancel = Add_CloseButton(QStringLiteral("cmdCancel"),
                                             QStringLiteral("ｷｬﾝｾﾙ(&C)"), QStringLiteral("ｷ"));
    if (escapeCancels) Bind_Escape(cmdCancel);
    Add_HelpButton();
    return cmdAdd;
}

QPushButton* ScreenFrame::Add_CloseButton(const QString& name, const QString& caption,
                                          const QString& kana) {
    QPushButton* button = Add_Button(name, caption, kana);
    Connect_Guarded(button, [this] { close(); });
    return button;
}

void ScreenFrame::Install_InputCheck(QLineEdit* box, int limit, int mode, TextRule rule) {
    r5::Install_InputCheck(box, core.toolkit, limit, mode, std::move(rule));
}

CmdOutcomes ScreenFrame::Register(const AdapterCommands& commands,
                                  const std::function<void(const CmdOutcomes&)>& store) {
    SendResult sent = Send_Told(commands);
    // A stopped send returns at once: the screen stays open and store never runs.
    if (sent.stopped) return std::move(sent.outcomes);
    store(sent.outcomes);
    close();
    return std::move(sent.outcomes);
}

bool ScreenFrame::Send_Command(const AdapterCommands& commands) {
    // Every outcome must be Accepted; an empty command list counts as success, since all_of holds
    // on an empty range.
    return std::ranges::all_of(Send_Told(commands).outcomes,
                               [](CmdOutcome outcome) { return outcome == CmdOutcome::Accepted; });
}

SendResult ScreenFrame::Send_Told(std::span<const AdapterCommand> commands) {
    // The failure message goes in as a callback, so Send_Commands decides which failures are told.
    return Send_Commands(AskThrough(core.exchange), commands,
                         [this] { Message(kCmdFailedMsg, MB_OK | MB_ICONEXCLAMATION); });
}

int ScreenFrame::Message(const std::string& text, int style) {
    // Messages carry the config's full product title, not the window's caption.
    return core.toolkit.MsgBox(text, style, config_.titles.full);
}

void ScreenFrame::closeEvent(QCloseEvent* event) {
    // Its twin may open from the unload on.
    if (!Close_Refused()) loaded_ = false;
    WindowBase::closeEvent(event);
}

}  // namespace r5
