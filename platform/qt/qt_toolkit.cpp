#include "platform/qt/qt_toolkit.h"

#include <poll.h>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/qt/help_viewer.h"

namespace r5 {
namespace {

// How long window events wait at most while an exchange waits for the adapter.
constexpr int kEventSliceMs = 20;

// A button of a message box: the caption a Japanese desktop gives it, its role, its result.
struct BoxButton {
    const char* caption;
    QMessageBox::ButtonRole role;
    int result;
};
constexpr BoxButton kOk{"OK", QMessageBox::AcceptRole, IDOK};
constexpr BoxButton kCancel{"キャンセル", QMessageBox::RejectRole, IDCANCEL};
constexpr BoxButton kYes{"はい(&Y)", QMessageBox::YesRole, IDYES};
constexpr BoxButton kNo{"いいえ(&N)", QMessageBox::NoRole, IDNO};
constexpr BoxButton kRetry{"再試行(&R)", QMessageBox::AcceptRole, IDRETRY};

struct BoxButtons {
    std::vector<BoxButton> buttons;  // in the style's order
    int escapeResult;                // what Esc and the close box give
};

BoxButtons ButtonsOf(int style) {
    switch (style & 0x0F) {
        case MB_OKCANCEL:
            return {{kOk, kCancel}, IDCANCEL};
        case MB_YESNOCANCEL:
            return {{kYes, kNo, kCancel}, IDCANCEL};
        case MB_YESNO:
            return {{kYes, kNo}, IDNO};
        case MB_RETRYCANCEL:
            return {{kRetry, kCancel}, IDCANCEL};
        default:
            return {{kOk}, IDOK};
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0xF0) {
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONINFORMATION:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtToolkit::MsgBox(const std::string& text, int style, const std::string& title) {
    if (responder) return responder(text, style, title);

    QMessageBox box(IconOf(style), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const BoxButtons layout = ButtonsOf(style);
    std::vector<std::pair<QPushButton*, int>> buttons;
    for (const BoxButton& b : layout.buttons) {
        buttons.emplace_back(box.addButton(QString::fromUtf8(b.caption), b.role), b.result);
    }
    const std::size_t defaultIndex = (style & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[defaultIndex].first);
    for (const auto& [button, result] : buttons) {
        if (result == layout.escapeResult) box.setEscapeButton(button);
    }
    box.exec();
    for (const auto& [button, result] : buttons) {
        if (box.clickedButton() == button) return result;
    }
    return layout.escapeResult;
}

int QtToolkit::MousePointer() const {
    return pointer_;
}

void QtToolkit::SetMousePointer(int pointer) {
    // One override cursor at most, so that the pointer always comes back.
    const bool wasBusy = pointer_ == POINTER_HOURGLASS;
    const bool busy = pointer == POINTER_HOURGLASS;
    pointer_ = pointer;
    if (busy && !wasBusy) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (!busy && wasBusy) QGuiApplication::restoreOverrideCursor();
}

void QtToolkit::DoEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtToolkit::WaitEvents(int fd, std::int64_t deadlineMs) {
    // Sleeps in poll() on the serial descriptor a slice at a time and lets the window system
    // handle its events between slices. This costs far fewer system calls per wake than a nested
    // event loop with a socket notifier and a timer, which counts while an answer trickles in at
    // 960 bytes a second; windows still see their events within a slice.
    pollfd serial{fd, POLLIN, 0};
    for (;;) {
        DoEvents();
        const std::int64_t wait = deadlineMs - Time().Now_Ms();
        if (wait <= 0) return;
        const int slice = static_cast<int>(std::min<std::int64_t>(wait, kEventSliceMs));
        if (::poll(fd >= 0 ? &serial : nullptr, fd >= 0 ? 1 : 0, slice) > 0) return;
        Time().Idle_Until(deadlineMs);
    }
}

void QtToolkit::WinHelp(const std::string& helpPath, int command, int data) {
    switch (command) {
        case HELP_CONTEXT:
        case HELP_INDEX:
            if (!help_) help_ = new HelpViewer;
            help_->Show_Context(QString::fromStdString(helpPath),
                                command == HELP_CONTEXT ? data : 0);
            break;
        case HELP_QUIT:
            if (help_) help_->close();
            break;
        default:
            break;
    }
}

}  // namespace r5
