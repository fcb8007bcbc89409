/*
 * Lets the user pick one of three forwarding-number slots and one of four announcement choices.
 * Form_Fill adapts the slot captions to the model's Ronda count, preselects the first slot and
 * loads the announcement from core.xfer. An event filter on each announcement option shows its
 * note while that option has the focus. The setting button sets Xfer_Handover to 1 and opens
 * frmKanni_Dialin with the selected slot, which is carried in a hidden label. While that flag is 1
 * and the entry screen still exists, unloading this screen shows the entry screen instead. The end
 * button writes the selected announcement back to core.xfer as a one-hot choice and clears the
 * flag before closing.
 */
#include "settings_tool/simple/frmKanni_Tenso.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "core/model/setting_description.h"
#include "core/r5_core.h"
#include "settings_tool/simple/frmKanni_Dialin.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

// Slot captions used when the Ronda count is neither 2 nor 3.
constexpr OptionChoice kUse[] = {
    {"着信転送先番号(0)を設定する", {}, {}},
    {"着信転送先番号(1)を設定する", {}, {}},
    {"着信転送先番号(2)を設定する", {}, {}},
};
// Replace the captions of the first two or three slots, by position, when the Ronda count is 2 or
// 3.
constexpr std::array<const char*, 3> kUseRonda = {"ロンダ情報１の着信転送先番号を設定する",
                                                  "ロンダ情報２の着信転送先番号を設定する",
                                                  "ロンダ情報３の着信転送先番号を設定する"};
// The position of each option is also its index in Xfer_TalkieChoice and in kTokiNotes.
constexpr OptionChoice kToki[] = {
    {"転送トーキなし、転送元トーキなし", {}, {}},
    {"転送トーキあり、転送元トーキなし", {}, {}},
    {"転送トーキなし、転送元トーキあり", {}, {}},
    {"転送トーキあり、転送元トーキあり", {}, {}},
};
// What each announcement choice means, shown while its option has the focus.
constexpr std::array<const char*, 4> kTokiNotes = {
    "注意！　発信ユーザに転送される旨を通知するトーキ、\n"
    "　　　　及び転送先ユーザに転送されてきている旨を\n"
    "　　　　通知するトーキ共になし。",
    "注意！　発信ユーザに転送される旨を通知するトーキは\n"
    "　　　　あるが、転送先ユーザに転送されてきている旨を\n"
    "　　　　通知するトーキはなし。",
    "注意！　発信ユーザに転送される旨を通知するトーキは\n"
    "　　　　ないが、転送先ユーザに転送されてきている旨を\n"
    "　　　　通知するトーキはある。",
    "注意！　発信ユーザに転送される旨を通知するトーキ、\n"
    "　　　　及び転送先ユーザに転送されてきている旨を\n"
    "　　　　通知するトーキ共にある。",
};

// A null name leaves the label's object name unset.
QLabel* AddLabel(QBoxLayout* layout, const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QString::fromUtf8(name));
    layout->addWidget(label);
    return label;
}

// The group box is returned through `frame` so a caller can keep it, as with frameTokiService_, or
// let it go, as with frameUse.
OptionGroup* AddOptions(QBoxLayout* body, QWidget* screen, const char* frameName,
                        const char* caption, const char* optionName,
                        std::span<const OptionChoice> choices, QGroupBox*& frame) {
    frame = new QGroupBox(QString::fromUtf8(caption), screen);
    frame->setObjectName(QString::fromUtf8(frameName));
    body->addWidget(frame);
    return new OptionGroup(QString::fromUtf8(optionName), choices, frame);
}

}  // namespace

frmKanni_Tenso::frmKanni_Tenso(R5Core& core, QWidget* opener, bool pseudoForwarding)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("着信転送先番号の設定"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 2}),
      pseudoForwarding_(pseudoForwarding) {
    setObjectName(QStringLiteral("frmKanni_Tenso"));
    AddLabel(Body(), "Label1",
             QStringLiteral("着信転送を使用する場合は、着信転送先番号を登録する必要があります。"),
             this);
    // The count in the second line changes with the number of Ronda numbers.
    auto* label2 = new QWidget(this);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* sentence = new QHBoxLayout(label2);
    sentence->setContentsMargins(0, 0, 0, 0);
    sentence->setSpacing(0);
    AddLabel(sentence, nullptr, QStringLiteral("着信転送先番号は"), label2);
    // Kept so Form_Fill can change the count to two places.
    lblTensosaki_ = AddLabel(sentence, "lblTensosaki", QStringLiteral("三カ所"), label2);
    AddLabel(sentence, nullptr, QStringLiteral("の設定ができます。"), label2);
    sentence->addStretch(1);
    Body()->addWidget(label2);
    AddLabel(Body(), "Label3",
             QStringLiteral("設定したい着信転送先番号を選択して設定ボタンを押してください。"),
             this);

    QGroupBox* frameUse = nullptr;
    optUse_ = AddOptions(Body(), this, "frameUse", "着信転送先番号", "optUse", kUse, frameUse);
    optToki_ = AddOptions(Body(), this, "frameTokiService", "転送ﾄｰｷｻｰﾋﾞｽ", "optToki", kToki,
                          frameTokiService_);
    // The note frame stays hidden until an announcement option takes the focus.
    frameToki_ = new QGroupBox(this);
    frameToki_->setObjectName(QStringLiteral("frameToki"));
    auto* note = new QVBoxLayout(frameToki_);
    lblToki_ = AddLabel(note, "lblToki", QString(), frameToki_);
    frameToki_->setVisible(false);
    Body()->addWidget(frameToki_);
    // Each option gets this filter so its focus events reach eventFilter.
    for (int k = 0; k < optToki_->Count(); ++k) optToki_->Option(k)->installEventFilter(this);

    // The hand-over to the entry screen, never shown.
    lblChaksintenso_ = new QLabel(QStringLiteral("0"), this);
    lblChaksintenso_->setObjectName(QStringLiteral("lblChaksintenso"));
    lblChaksintenso_->setVisible(false);
    // The slot index is carried as text; cmdSetting_Click reads it back with toInt.
    optUse_->OnClick([this](int index) { lblChaksintenso_->setText(QString::number(index)); });

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdSetting"), QStringLiteral("設定(&M)"), QStringLiteral("ｾ")),
        [this] { cmdSetting_Click(); });
    QPushButton* cmdEnd =
        Add_Button(QStringLiteral("cmdEnd"), QStringLiteral("終了(&E)"), QStringLiteral("ｼ"));
    Connect_Guarded(cmdEnd, [this] { cmdEnd_Click(); });
    Bind_Escape(cmdEnd);
}

void frmKanni_Tenso::Form_Fill() {
    // Only counts 2 and 3 change anything. For example, with 2, options 0 and 1 get the Ronda
    // captions, option 2 is hidden and the label reads 二カ所; any other count keeps all three plain
    // captions.
    const int ronda = core.model.NumDistinct_Mode;
    if (ronda == 2 || ronda == 3) {
        for (int k = 0; k < ronda; ++k)
            optUse_->Option(k)->setText(QString::fromUtf8(kUseRonda[k]));
        if (ronda == 2) {
            lblTensosaki_->setText(QStringLiteral("二カ所"));
            optUse_->Option(2)->setVisible(false);
        }
    }
    optUse_->Select(0);
    const OneHot<4>& talkie = core.xfer.Xfer_TalkieChoice;
    bool anyTalkie = false;
    for (int k = 0; k < optToki_->Count(); ++k) {
        // Any value other than 1 counts as not chosen.
        if (talkie[k] != 1) continue;
        optToki_->Select(k);  // with several, the last one stays
        anyTalkie = true;
    }
    // The group is enabled only when a choice was stored, the announcement is not marked as failed
    // (Xfer_TalkieFailed not 1), and the screen is not for pseudo-forwarding.
    optToki_->SetEnabled(anyTalkie && core.xfer.Xfer_TalkieFailed != 1 && !pseudoForwarding_);
    // Clearing the flag at each fill keeps a leftover 1 from redirecting this screen's unload.
    core.xfer.Xfer_Handover = 0;
    // The hidden label is set from the selection here instead of relying on the click handler to
    // have run.
    lblChaksintenso_->setText(QString::number(optUse_->Selected()));
}

void frmKanni_Tenso::Form_Unload() {
    // While the entry screen is open it is the one that comes back.
    if (core.xfer.Xfer_Handover == 1 && entry_) {
        entry_->show();
        return;
    }
    ScreenFrame::Form_Unload();
}

bool frmKanni_Tenso::eventFilter(QObject* watched, QEvent* event) {
    // FocusIn shows the note of option k, and FocusOut hides it by passing kNoChoice.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (int k = 0; k < optToki_->Count(); ++k) {
            if (watched != optToki_->Option(k)) continue;
            Show_TokiNote(event->type() == QEvent::FocusIn ? k : kNoChoice);
        }
    }
    // The event is always passed on; the filter never consumes it.
    return ScreenFrame::eventFilter(watched, event);
}

// The note of `option` while it has the focus; none for kNoChoice.
void frmKanni_Tenso::Show_TokiNote(int option) {
    // `option` is used unchecked as an index, so it must be 0 to 3 or kNoChoice.
    lblToki_->setText(option == kNoChoice ? QString() : QString::fromUtf8(kTokiNotes[option]));
    frameToki_->setVisible(option != kNoChoice);
}

void frmKanni_Tenso::cmdSetting_Click() {
    // The flag is set before opening, so this screen's Form_Unload defers to the entry screen.
    core.xfer.Xfer_Handover = 1;
    // The slot index comes from the hidden label, which holds "0" until a slot is clicked.
    entry_ = new frmKanni_Dialin(core, this, lblChaksintenso_->text().toInt());
    entry_->Open();
}

void frmKanni_Tenso::cmdEnd_Click() {
    // Only the end button stores the announcement; Form_Unload does not call Store_Toki.
    Store_Toki();
    core.xfer.Xfer_Handover = 0;
    close();
}

// The announcement shown becomes the working choice, offered or not.
void frmKanni_Tenso::Store_Toki() {
    // All four are reset first, so at most one is 1, and with no selection all stay 0; this also
    // happens while the group is disabled.
    core.xfer.Xfer_TalkieChoice = {};
    const int chosen = optToki_->Selected();
    if (chosen != kNoChoice) core.xfer.Xfer_TalkieChoice[chosen] = 1;
}

}  // namespace r5
