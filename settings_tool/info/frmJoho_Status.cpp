/*
 * Shows the line status screen: the layer lamps, the signal-line lamps and two value labels for
 * the disconnection cause and source. The constructor makes the lamps in LampIndex order from
 * kLampNames and lays them out. Get_Info asks the adapter with "AT\S0" and then, only if that
 * succeeds, "AT#C". It fills one LineStatus and redraws it through Show after each step, so a
 * failure leaves what was read before it on screen.
 */
#include "settings_tool/info/frmJoho_Status.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "settings_tool/info/status_lamp.h"

namespace r5 {
namespace {

// By LampIndex.
constexpr const char* kLampNames[kLamps] = {"shpLayer1", "shpLayer2", "shpER", "shpDR",
                                            "shpRS",     "shpCS",     "shpCD"};
constexpr const char* kSignalCaptions[] = {"ＥＲ", "ＤＲ", "ＲＳ", "ＣＳ", "ＣＤ"};

// Grey, and any value the switch does not name, ends at the light grey returned after it.
QColor ColourOf(Lamp lamp) {
    switch (lamp) {
        case Lamp::Green:
            return QColor(0, 255, 0);
        case Lamp::Red:
            return QColor(255, 0, 0);
        case Lamp::Grey:
            break;
    }
    return QColor(192, 192, 192);
}

}  // namespace

frmJoho_Status::frmJoho_Status(R5Core& core, QWidget* opener)
    : InfoScreen(core, opener, QStringLiteral("回線状態・信号線・切断理由表示"), 6) {
    setObjectName(QStringLiteral("frmJoho_Status"));
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        // Each object name is taken from kLampNames at the lamp's index, so that array must stay
        // in LampIndex order.
        lamps_[lamp] = new StatusLamp(QString::fromUtf8(kLampNames[lamp]), this);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("・レイヤ１同期"), this), 0, 0);
    grid->addWidget(lamps_[Layer1], 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("・レイヤ２リンク"), this), 1, 0);
    grid->addWidget(lamps_[Layer2], 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("・パソコン信号線状態表示"), this), 2, 0);
    auto* signalRow = new QHBoxLayout;
    // The five signal lamps from SignalER on are paired with kSignalCaptions in the same order;
    // the loop needs the signal lamp indexes to be consecutive.
    for (int s = 0; s < 5; ++s) {
        signalRow->addWidget(new QLabel(QString::fromUtf8(kSignalCaptions[s]), this));
        signalRow->addWidget(lamps_[SignalER + s]);
    }
    signalRow->addStretch(1);
    grid->addLayout(signalRow, 2, 1);
    Body()->addLayout(grid);
    auto* values = new QGridLayout;
    Body()->addLayout(values);
    lblInformation_ =
        Add_Value(values, QStringLiteral("・切断理由"), QStringLiteral("lblInformation"));
    lblSorce_ = Add_Value(values, QStringLiteral("・生成源表示"), QStringLiteral("lblSorce"));

    Add_RefreshButton();
    Add_EndButton()->setDefault(true);
    Add_HelpButton();
}

bool frmJoho_Status::Get_Info() {
    LineStatus status;
    // Showing a fresh LineStatus clears the display before the adapter is asked.
    Show(status);
    const std::optional<Lines> lamps = Ask("AT\\S0", 10);
    // No answer counts as failure (true), and the display stays cleared.
    if (!lamps) return true;
    const bool lampsFailed = Read_LineLamps(*lamps, status);
    Show(status);
    // The disconnection query goes out only when the lamp answer was read without failure.
    if (lampsFailed) return true;
    const std::optional<Lines> disconnect = Ask("AT#C", 10);
    if (!disconnect) return true;
    const bool failed = Read_Disconnect(*disconnect, status);
    Show(status);
    return failed;
}

void frmJoho_Status::Show(const LineStatus& status) {
    for (int lamp = 0; lamp < kLamps; ++lamp) lamps_[lamp]->SetColour(ColourOf(status.lamps[lamp]));
    lblInformation_->setText(QString::fromStdString(status.cause));
    lblSorce_->setText(QString::fromStdString(status.source));
}

}  // namespace r5
