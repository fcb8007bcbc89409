/*
 * Builds one radio button per choice in the frame and registers each in an exclusive QButtonGroup
 * under its index, so the group's checked id is the option index.
 */
#include "ui/option_group.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace r5 {

OptionGroup::OptionGroup(const QString& name, std::span<const OptionChoice> choices,
                         QGroupBox* frame)
    : QObject(frame),
      choices_(choices.begin(), choices.end()),
      frame_(frame),
      group_(new QButtonGroup(this)) {
    // A frame that already has a layout gets the options appended after whatever it holds.
    QLayout* layout = frame->layout() ? frame->layout() : new QVBoxLayout(frame);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const std::string_view caption = choices[i].caption;
        auto* option = new QRadioButton(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), frame);
        option->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        group_->addButton(option, static_cast<int>(i));
        layout->addWidget(option);
        options_.push_back(option);
    }
}

int OptionGroup::Selected() const {
    // checkedId is -1 when no button is checked, as after Clear.
    return group_->checkedId();
}

void OptionGroup::Select(int index) {
    options_.at(index)->setChecked(true);
}

void OptionGroup::Clear() {
    // An exclusive group never lets its last option go.
    group_->setExclusive(false);
    // Unchecking emits toggled(false) only, so no OnClick handler runs here.
    for (QRadioButton* option : options_) option->setChecked(false);
    group_->setExclusive(true);
}

void OptionGroup::SetEnabled(bool enabled) {
    frame_->setEnabled(enabled);
}

void OptionGroup::OnClick(std::function<void(int)> handler) {
    for (std::size_t i = 0; i < options_.size(); ++i) {
        connect(options_[i], &QRadioButton::toggled, this,
                [handler, index = static_cast<int>(i)](bool on) {
                    // toggled also fires for the option going off; only the one turning on calls
                    // the handler.
                    if (on) handler(index);
                });
    }
}

}  // namespace r5
