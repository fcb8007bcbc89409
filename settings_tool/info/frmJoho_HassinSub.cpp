/*
 * Shows one port's last dialled number and sub-address, read with "AT\L0" when the screen opens
 * and on refresh. The port given to the constructor picks the window title and frame caption from
 * kCaptions. It is also kept in port_ so that each read parses that port's line.
 */
#include "settings_tool/info/frmJoho_HassinSub.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/r5_core.h"

namespace r5 {
namespace {

struct PortCaptions {
    const char* title;
    const char* frame;
};

// By AdapterPort.
constexpr PortCaptions kCaptions[] = {
    {"アナログＡポートの発信番号表示", "アナログＡポートの最終発信番号表示"},
    {"アナログＢポートの発信番号表示", "アナログＢポートの最終発信番号表示"},
    {"アナログＣポートの発信番号表示", "アナログＣポートの最終発信番号表示"},
    {"データポートの発信番号表示", "データポートの最終発信番号表示"},
};

}  // namespace

frmJoho_HassinSub::frmJoho_HassinSub(R5Core& core, QWidget* opener, AdapterPort port)
    : InfoScreen(core, opener, QString::fromUtf8(kCaptions[PortIndex(port)].title), 9),
      port_(port) {
    setObjectName(QStringLiteral("frmJoho_HassinSub"));
    auto* frame = new QGroupBox(QString::fromUtf8(kCaptions[PortIndex(port)].frame), this);
    frame->setObjectName(QStringLiteral("FraA1"));
    auto* grid = new QGridLayout(frame);
    lblAtesakiNo_ = Add_Value(grid, QStringLiteral("宛先番号"), QStringLiteral("lblAtesakiNo"));
    lblAtesakiSubAdd_ =
        Add_Value(grid, QStringLiteral("宛先サブアドレス"), QStringLiteral("lblAtesakiSubAdd"));
    Body()->addWidget(frame);

    Add_RefreshButton()->setDefault(true);
    Add_EndButton();
    Add_HelpButton();
}

bool frmJoho_HassinSub::Get_Info() {
    LastOutgoing shown;
    // Showing a default LastOutgoing first replaces the previous read. Whatever the parser filled
    // is shown even when it reports failure.
    Show(shown);
    const std::optional<Lines> lines = Ask("AT\\L0", 10);
    if (!lines) return true;
    const bool failed = Read_LastOutgoing(*lines, core.model.Subaddr_Separator, port_, shown);
    Show(shown);
    return failed;
}

void frmJoho_HassinSub::Show(const LastOutgoing& shown) {
    lblAtesakiNo_->setText(QString::fromStdString(shown.number));
    lblAtesakiSubAdd_->setText(QString::fromStdString(shown.subAddress));
}

}  // namespace r5
