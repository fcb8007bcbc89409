/*
 * Base of the detailed-settings screens: the shared frame, the register button and the data-port
 * lock. It also regroups the frames an option binding stacked in Body() into two columns.
 */
#include "settings_tool/detailed/detail_screen.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>

#include "core/r5_core.h"
#include "ui/option_binding.h"

namespace r5 {

DetailScreen::DetailScreen(R5Core& core, QWidget* opener, const QString& formTitle, int helpContext)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = formTitle,
                              .areaTitle = QStringLiteral("詳細設定"),
                              .helpContext = helpContext}) {
    // The register button goes into the base's cmdAdd and calls the subclass's own click handler.
    cmdAdd = Add_RegisterButtons([this] { cmdAdd_Click(); });
}

bool DetailScreen::DataPortLocked() const {
    const int mode = core.TA_Mode();
    // Only modes 2 and 3 lock the data port; every other value of TA_Mode leaves it open.
    return mode == 2 || mode == 3;
}

void DetailScreen::Arrange_InColumns(std::span<const OptionField> fields, std::size_t left) {
    auto* columns = new QHBoxLayout;
    auto* leftColumn = new QVBoxLayout;
    auto* rightColumn = new QVBoxLayout;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        auto* frame = findChild<QGroupBox*>(QString::fromUtf8(fields[f].frameName));
        // The frame is taken out of Body()'s own layout first, so that the same frame is never
        // placed in two layouts.
        Body()->removeWidget(frame);
        (f < left ? leftColumn : rightColumn)->addWidget(frame);
    }
    // The stretches keep the frames at the top when one column is shorter than the other.
    leftColumn->addStretch(1);
    rightColumn->addStretch(1);
    columns->addLayout(leftColumn);
    columns->addLayout(rightColumn);
    Body()->addLayout(columns);
}

}  // namespace r5
