/*
 * Lets the user pick the port whose last dialled number is wanted. Each of the four choices
 * carries a port letter and an AdapterPort. Choosing one writes its letter into the hidden label
 * lblXport_. The reference button then looks that letter up in the same table and opens
 * frmJoho_HassinSub for the matching port.
 */
#include "settings_tool/info/frmJoho_HassinNoChk.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/model/adapter_port.h"
#include "settings_tool/info/frmJoho_HassinSub.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

struct PortChoice {
    OptionChoice option;
    const char* xport;
    AdapterPort port;
};

// The position of each entry is its choice index in optPort_, which optPort_Click uses to index
// this table.
constexpr PortChoice kPorts[] = {
    {{"データポート", "", ""}, "D", AdapterPort::Data},
    {{"アナログＡポート", "", ""}, "A", AdapterPort::A},
    {{"アナログＢポート", "", ""}, "B", AdapterPort::B},
    {{"アナログＣポート", "", ""}, "C", AdapterPort::C},
};

}  // namespace

frmJoho_HassinNoChk::frmJoho_HassinNoChk(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("発信番号表示"),
                              .areaTitle = QStringLiteral("各種情報表示"),
                              .helpContext = 9}) {
    setObjectName(QStringLiteral("frmJoho_HassinNoChk"));
    auto* text = new QLabel(QStringLiteral("最後に発信した番号情報を参照できます。"
                                           "参照したいポートをチェックして から参照ボタンを選択して"
                                           "ください。"),
                            this);
    text->setWordWrap(true);
    Body()->addWidget(text);
    auto* frame = new QGroupBox(QStringLiteral("最終発信番号表示"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    std::vector<OptionChoice> choices;
    for (const PortChoice& p : kPorts) choices.push_back(p.option);
    optPort_ = new OptionGroup(QStringLiteral("optPort"), choices, frame);
    Body()->addWidget(frame);
    lblXport_ = new QLabel(this);
    lblXport_->setObjectName(QStringLiteral("lblXport"));
    // The label only holds the chosen letter between the click and the reference; it is never
    // shown.
    lblXport_->setVisible(false);
    optPort_->OnClick([this](int index) { optPort_Click(index); });
    optPort_->Select(0);

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdSansho"), QStringLiteral("参照(&E)"), QStringLiteral("ｻ")),
        [this] { cmdSansho_Click(); });
    // Escape works as the cancel button.
    Bind_Escape(Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"),
                                QStringLiteral("ｷ")));
    Add_HelpButton();
}

void frmJoho_HassinNoChk::optPort_Click(int index) {
    lblXport_->setText(QString::fromUtf8(kPorts[index].xport));
}

void frmJoho_HassinNoChk::cmdSansho_Click() {
    for (const PortChoice& p : kPorts) {
        // When the label's text matches no letter, no screen opens.
        if (lblXport_->text() == QString::fromUtf8(p.xport)) {
            (new frmJoho_HassinSub(core, this, p.port))->Open();
            return;
        }
    }
}

}  // namespace r5
