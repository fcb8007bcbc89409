#include "updater/updater_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/updater/updater_core.h"
#include "ui/form_services.h"

namespace r5 {

UpdaterWindow::UpdaterWindow(UpdaterCore& core, QWidget* owner, const QString& name)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), core(core) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 20, 24, 16);
    body_ = new QVBoxLayout;
    layout->addLayout(body_);
    layout->addSpacing(12);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    layout->addLayout(buttons_);
    buttons_->addStretch(1);
}

void UpdaterWindow::Open() {
    Center_Form(this);
    show();
}

void UpdaterWindow::Open_Modal() {
    Center_Form(this);
    exec();
}

QLabel* UpdaterWindow::Add_Line(const QString& text, const QString& name) {
    auto* label = new QLabel(text, this);
    if (!name.isEmpty()) label->setObjectName(name);
    body_->addWidget(label);
    return label;
}

void UpdaterWindow::Add_Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Add_Line(QString::fromUtf8(line));
}

QPushButton* UpdaterWindow::Add_Button(const QString& name, const QString& caption,
                                       std::function<void()> handler) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // A button with the focus answers Return, as in any dialog; a window may still name one
    // default button of its own.
    button->setAutoDefault(true);
    buttons_->insertWidget(buttons_->count() - 1, button);
    if (!handler) return button;
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] {
        if (!Locked()) handler();
    });
    return button;
}

bool UpdaterWindow::Locked() const {
    return core.Busy_Flag() != 0;
}

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    if (Locked()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

}  // namespace r5
