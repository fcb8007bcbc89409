#include "ui/frmKanni_Comm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "core/r5_core.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

// The code is the port name that the start-up tries.
constexpr std::array<OptionChoice, 5> kPorts = {{
    {"COM1", "", "COM1"},
    {"COM2", "", "COM2"},
    {"COM3", "", "COM3"},
    {"COM4", "", "COM4"},
    {"COM5", "", "COM5"},
}};

constexpr int kDesignPort = 0;

// No title label, caption of its own, and the main window stays as it is.
FrameConfig CommFrame() {
    FrameConfig config;
    config.hidesOpener = false;
    return config;
}

}  // namespace

frmKanni_Comm::frmKanni_Comm(R5Core& core, QWidget* opener, const CommDialogTexts& texts)
    : ScreenFrame(core, opener, CommFrame()) {
    setObjectName(QStringLiteral("frmKanni_Comm"));
    // No control box: the dialog ends only by its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(texts.title));

    auto* label1 = new QLabel(QString::fromUtf8(texts.label1), this);
    label1->setObjectName(QStringLiteral("Label1_1"));
    auto* label0 = new QLabel(QString::fromUtf8(texts.label0), this);
    label0->setObjectName(QStringLiteral("Label1_0"));
    auto* frame3 = new QGroupBox(QStringLiteral("ＣＯＭポート"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    Body()->addWidget(label1);
    Body()->addWidget(label0);
    Body()->addWidget(frame3);

    optCommPort_ = new OptionGroup(QStringLiteral("optCommPort"), kPorts, frame3);
    optCommPort_->Select(kDesignPort);
    optCommPort_->OnClick([this](int index) { optCommPort_Click(index); });

    QPushButton* cmdYES = Add_Button(QStringLiteral("cmdYES"), QStringLiteral("はい(&Y)"));
    QPushButton* cmdNO = Add_Button(QStringLiteral("cmdNO"), QStringLiteral("いいえ(&N)"));
    cmdNO->setDefault(true);
    // No exchange runs while this dialog is open, so its buttons need no guard.
    connect(cmdYES, &QPushButton::clicked, this, [this] { cmdYES_Click(); });
    connect(cmdNO, &QPushButton::clicked, this, [this] { cmdNO_Click(); });
}

void frmKanni_Comm::Form_Fill() {
    for (int i = 0; i < optCommPort_->Count(); ++i) {
        if (core.Com_Port == optCommPort_->Choice(i).code) optCommPort_->Select(i);
    }
}

void frmKanni_Comm::optCommPort_Click(int index) {
    core.Com_Port = optCommPort_->Choice(index).code;
}

void frmKanni_Comm::cmdYES_Click() {
    core.Com_Port = optCommPort_->Choice(optCommPort_->Selected()).code;
    answered_ = true;
    close();
}

void frmKanni_Comm::cmdNO_Click() {
    core.Continue_Flag = 0;
    answered_ = true;
    close();
}

void frmKanni_Comm::Form_Unload() {
    if (!answered_) core.Continue_Flag = 0;
    ScreenFrame::Form_Unload();
}

}  // namespace r5
