#include "platform/qt/qt_toolkit.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/qt/help_viewer.h"

namespace r5 {
namespace {

struct BoxButtons {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // in the style's order
    int escapeResult;  // what Esc and the close box give
};

BoxButtons ButtonsOf(int style) {
    switch (style & 0x0F) {
        case MB_OKCANCEL:
            return {{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
        case MB_YESNOCANCEL:
            return {{{QMessageBox::Yes, IDYES},
                     {QMessageBox::No, IDNO},
                     {QMessageBox::Cancel, IDCANCEL}},
                    IDCANCEL};
        case MB_YESNO:
            return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}, IDNO};
        case MB_RETRYCANCEL:
            return {{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
        default:
            return {{{QMessageBox::Ok, IDOK}}, IDOK};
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
    for (const auto& [standard, result] : layout.buttons) {
        buttons.emplace_back(box.addButton(standard), result);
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
    const std::int64_t wait = deadlineMs - Now_Ms();
    if (wait <= 0) {
        DoEvents();
        return;
    }
    QEventLoop loop;
    std::unique_ptr<QSocketNotifier> notifier;
    if (fd >= 0) {
        notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    }
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)));
    loop.exec();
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
