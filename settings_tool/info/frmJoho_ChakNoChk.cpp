/*
 * Shows the last incoming call, read with "AT\L1": the called and calling numbers and
 * sub-addresses in one frame, and each port's reason and the disconnection cause in another. The
 * kRows table drives both layout and display. The constructor makes one label per row in table
 * order, and Show writes each row's LastIncoming member through its member pointer.
 */
#include "settings_tool/info/frmJoho_ChakNoChk.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/r5_core.h"

namespace r5 {
namespace {

struct ValueRow {
    int frame;  // 0 the numbers, 1 the reasons
    const char* caption;
    const char* name;
    std::string LastIncoming::*text;
};

// values_ holds nine labels, one per row here, so adding a row needs that size raised.
constexpr ValueRow kRows[] = {
    {0, "宛先番号", "lblAtesakiNo", &LastIncoming::calledNumber},
    {0, "宛先サブアドレス", "lblAtesakiSubAdd", &LastIncoming::calledSubAddress},
    {0, "発信番号", "lblHassinNo", &LastIncoming::callingNumber},
    {0, "発信サブアドレス", "lblHassinSubAdd", &LastIncoming::callingSubAddress},
    {1, "データポート", "lblDataPort", &LastIncoming::dataPort},
    {1, "Ａポート", "lblAPort", &LastIncoming::analogA},
    {1, "Ｂポート", "lblBPort", &LastIncoming::analogB},
    {1, "Ｃポート", "lblCPort", &LastIncoming::analogC},
    {1, "切断理由", "lblSetudanJoho", &LastIncoming::cause},
};

}  // namespace

frmJoho_ChakNoChk::frmJoho_ChakNoChk(R5Core& core, QWidget* opener)
    : InfoScreen(core, opener, QStringLiteral("着信情報表示"), 8) {
    setObjectName(QStringLiteral("frmJoho_ChakNoChk"));
    QGridLayout* grids[2];
    // Index f is the frame number that ValueRow::frame refers to.
    const char* frames[2][2] = {{"FraA1", "最終着信番号"}, {"FraA2", "着信判定要因"}};
    for (int f = 0; f < 2; ++f) {
        auto* box = new QGroupBox(QString::fromUtf8(frames[f][1]), this);
        box->setObjectName(QString::fromUtf8(frames[f][0]));
        grids[f] = new QGridLayout(box);
        Body()->addWidget(box);
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const ValueRow& row = kRows[i];
        values_[i] = Add_Value(grids[row.frame], QString::fromUtf8(row.caption),
                               QString::fromUtf8(row.name));
    }

    Add_RefreshButton()->setDefault(true);
    Add_EndButton();
    Add_HelpButton();
}

bool frmJoho_ChakNoChk::Get_Info() {
    LastIncoming shown;
    // Showing a default LastIncoming first replaces the previous read. Whatever the parser filled
    // is shown even when it reports failure.
    Show(shown);
    const std::optional<Lines> lines = Ask("AT\\L1", 10);
    if (!lines) return true;
    const bool failed = Read_LastIncoming(*lines, core.model.Subaddr_Separator, shown);
    Show(shown);
    return failed;
}

void frmJoho_ChakNoChk::Show(const LastIncoming& shown) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        values_[i]->setText(QString::fromStdString(shown.*kRows[i].text));
    }
}

}  // namespace r5
