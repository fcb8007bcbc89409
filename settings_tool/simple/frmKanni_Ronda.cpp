/*
 * Shows one option, whether Ronda is used, filled from the model's Ronda section. "次へ" marks the
 * screen and closes it. The unload then opens either the common-address list or the Ronda numbers
 * screen, handing on the same opener.
 */
#include "settings_tool/simple/frmKanni_Ronda.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/model/setting_catalogue.h"
#include "core/r5_core.h"
#include "settings_tool/simple/frmKanni_AddrList.h"
#include "settings_tool/simple/frmKanni_RondaInfo.h"
#include "ui/option_group.h"

namespace r5 {
namespace {

constexpr const char* kRonda[] = {"使用しない", "使用する"};
constexpr OptionField kFields[] = {
    {"Frame1", "ﾛﾝﾀﾞ", "optRonda", kRonda, catalogue::Ronda_Use},
};
// Index of "使用しない" in kRonda; any other selection leads to the Ronda numbers screen.
constexpr int kNotUsed = 0;

}  // namespace

frmKanni_Ronda::frmKanni_Ronda(R5Core& core, QWidget* opener)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = QStringLiteral("共通アドレス登録"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 12}),
      groups_(kFields, catalogue::kRondaSection, this, Body()) {
    setObjectName(QStringLiteral("frmKanni_Ronda"));
    auto* label1 = new QLabel(
        QStringLiteral("ロンダに契約されている方は、「使用する」を選択して下さい。"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    // Index 0 puts the hint above the option group that groups_ already placed in Body() during
    // construction.
    Body()->insertWidget(0, label1);

    Connect_Guarded(
        Add_Button(QStringLiteral("cmdNext"), QStringLiteral("次へ(&N)"), QStringLiteral("ﾂ")),
        [this] {
            // Set before close(), so the unload sees that "次へ" was pressed; cancel leaves it 0.
            m_Next = 1;
            close();
        });
    Bind_Escape(Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"),
                                QStringLiteral("ｷ")));
    Add_HelpButton();
}

void frmKanni_Ronda::Form_Fill() {
    groups_.Fill(core.model);
}

void frmKanni_Ronda::Form_Unload() {
    // Cancel and the title bar take the ordinary unload.
    if (m_Next != 1) {
        ScreenFrame::Form_Unload();
        return;
    }
    // The main window stays hidden: the next screen takes it as its opener.
    ScreenFrame* next = groups_.Group(0).Selected() == kNotUsed
                            ? frmKanni_AddrList::Create(core, Opener())
                            : new frmKanni_RondaInfo(core, Opener());
    next->Open();
}

}  // namespace r5
