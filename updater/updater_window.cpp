/*
 * Base for the updater's windows that builds a fixed-size layout: a column of text lines (body_)
 * above a row of buttons (buttons_). The constructor puts a stretch at both ends of the button
 * row. Add_Button inserts each new button just before the last stretch, so the buttons stay
 * centred and keep the order in which they were added.
 */
#include "updater/updater_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/updater/updater_core.h"

namespace r5 {

UpdaterWindow::UpdaterWindow(UpdaterCore& core, QWidget* owner, const QString& name)
    : WindowBase(core, owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      core(core) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    // With a fixed size constraint the window takes its layout's size hint and cannot be resized.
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

QLabel* UpdaterWindow::Add_Line(const QString& text, const QString& name) {
    auto* label = new QLabel(text, this);
    // An empty name leaves the label's object name unset.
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
    // The last item is always the right stretch: with only the two stretches count() is 2, so the
    // first button goes in at index 1, and the next one at index 2, after it.
    buttons_->insertWidget(buttons_->count() - 1, button);
    // With a null handler the button is left unconnected for the caller to wire.
    if (handler) Connect_Guarded(button, std::move(handler));
    return button;
}

}  // namespace r5
