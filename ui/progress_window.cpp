/*
 * Builds and shows a fixed-size, centred dialog holding one bold, centred label with the kind's
 * text.
 */
#include "ui/progress_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/form_services.h"

namespace r5 {

ProgressWindow::ProgressWindow(const ProgressKind& kind)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(kind.name);
    auto* label = new QLabel(QString::fromUtf8(kind.text), this);
    label->setObjectName("lblMessage");
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 24, 40, 24);
    layout->addWidget(label);
    // The size is fixed at the finished layout's hint, text plus margins, before Center_Form
    // places it.
    setFixedSize(sizeHint());
    Center_Form(this);
    show();
}

}  // namespace r5
