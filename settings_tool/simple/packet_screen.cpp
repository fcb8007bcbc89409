/*
 * Builds the parts the packet parameter screens share. PacketTabs owns a tab widget with one
 * vertical page layout per caption, plus a list of registered controls, each with its tab and an
 * optional condition. When the tab switches and the ready check passes, it runs Apply and then the
 * optional switch handler. Apply enables only those controls of the current tab whose condition
 * holds. The free functions add the command-mode label at the top of the body, captioned frames,
 * and text-box rows with trailing labels.
 */
#include "settings_tool/simple/packet_screen.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "core/model/model_store.h"
#include "core/model/setting_description.h"
#include "core/settings/setting_table.h"

namespace r5 {
PacketTabs::PacketTabs(const QString& name, std::initializer_list<QString> captions,
                       QWidget* screen, QBoxLayout* body, std::function<bool()> ready)
    : QObject(screen), tabs_(new QTabWidget(screen)), ready_(std::move(ready)) {
    tabs_->setObjectName(name);
    for (const QString& caption : captions) {
        auto* page = new QWidget(tabs_);
        pages_.push_back(new QVBoxLayout(page));
        tabs_->addTab(page, caption);
    }
    body->addWidget(tabs_);
    // While ready_ returns false, a tab switch leaves every control's enabled state alone and does
    // not call the switch handler.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!ready_()) return;
        Apply(tab);
        if (onSwitch_) onSwitch_(tab);
    });
}

void PacketTabs::Arrange_Columns(int tab) {
    QBoxLayout* page = pages_.at(tab);
    std::vector<QWidget*> frames;
    // Every item is taken out of the page; only widgets are kept, and stretches or other
    // non-widget items are dropped.
    while (QLayoutItem* item = page->takeAt(0)) {
        if (item->widget()) frames.push_back(item->widget());
        delete item;
    }
    auto* columns = new QHBoxLayout;
    // The left column takes the larger half: 5 frames give 3 left and 2 right, while 1 frame gives
    // 1 left and a right column holding only its stretch.
    const std::size_t left = (frames.size() + 1) / 2;
    for (std::size_t first : {std::size_t{0}, left}) {
        auto* column = new QVBoxLayout;
        // The first pass runs up to `left`, the second from `left` to the end.
        for (std::size_t i = first; i < (first == 0 ? left : frames.size()); ++i) {
            column->addWidget(frames[i]);
        }
        column->addStretch(1);
        columns->addLayout(column, 1);
    }
    page->addLayout(columns);
}

void PacketTabs::Add(int tab, QWidget* control, std::function<bool()> when) {
    controls_.push_back({tab, control, std::move(when)});
}

void PacketTabs::Add_Options(int tab, const QWidget* frame, std::function<bool()> when) {
    // findChildren searches at any depth, so every radio button inside the frame is registered
    // under the same condition.
    for (QRadioButton* option : frame->findChildren<QRadioButton*>()) Add(tab, option, when);
}

void PacketTabs::Apply(int tab) {
    for (const Control& c : controls_) {
        // A control on another tab is disabled even when its condition holds; each condition is
        // called again on every Apply.
        c.widget->setEnabled(c.tab == tab && (!c.when || c.when()));
    }
}

// TA_Mode values 1 to 3 pick a named mode; any other value keeps the generic text.
QLabel* Add_ModeLabel(QWidget* screen, QBoxLayout* body, int TA_Mode) {
    QString text = QStringLiteral(" ｺﾏﾝﾄﾞﾓｰﾄﾞ");
    if (TA_Mode == 1) text = QStringLiteral(" ATｺﾏﾝﾄﾞﾓｰﾄﾞ");
    if (TA_Mode == 2) text = QStringLiteral(" V.25bisｺﾏﾝﾄﾞﾓｰﾄﾞ");
    if (TA_Mode == 3) text = QStringLiteral(" X.28 PADｺﾏﾝﾄﾞﾓｰﾄﾞ");
    auto* label = new QLabel(text, screen);
    label->setObjectName(QStringLiteral("lblPcktFWMode"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setBackgroundRole(QPalette::Highlight);
    label->setForegroundRole(QPalette::HighlightedText);
    label->setAutoFillBackground(true);
    // Inserted at index 0 so the label sits above anything already in the body.
    body->insertWidget(0, label, 0, Qt::AlignLeft);
    return label;
}

QGroupBox* Add_Frame(QWidget* screen, QBoxLayout* page, const char* name, const char* caption) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), screen);
    frame->setObjectName(QString::fromUtf8(name));
    new QVBoxLayout(frame);
    page->addWidget(frame);
    return frame;
}

QLineEdit* Add_TextBox(QGroupBox* frame, const char* name,
                       std::initializer_list<std::pair<const char*, const char*>> labels) {
    auto* row = new QHBoxLayout;
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString::fromUtf8(name));
    row->addWidget(box);
    for (const auto& [labelName, text] : labels) {
        auto* label = new QLabel(QString::fromUtf8(text), frame);
        if (labelName) label->setObjectName(QString::fromUtf8(labelName));
        row->addWidget(label);
    }
    // A box with labels holds a short number; one alone spans its frame.
    if (labels.size() > 0) row->addStretch(1);
    // A frame from Add_Frame already has a layout; one is created only for a frame without one,
    // and the cast takes that layout to be a box layout.
    if (!frame->layout()) new QVBoxLayout(frame);
    static_cast<QBoxLayout*>(frame->layout())->addLayout(row);
    return box;
}

}  // namespace r5
