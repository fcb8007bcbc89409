/*
 * Edits the packet parameters of one PAD profile on three tabs, for the profile number the chooser
 * has just read into the model and the table. Each option group belongs to an OptionBinding on a
 * tab page, and boxes_ holds the text boxes by PadBox. An option that switches a box calls
 * Switch_Box, which gives the box its default and enables it only while the option is on. params_
 * lists every parameter with its binding, field and box, and Take_Values, Commands and
 * Store_ToTable all walk it in that order. Registering first checks the input, then sends the
 * edited parameters' commands followed by the profile store command. The model and table are
 * updated only in Register's callback.
 */
#include "settings_tool/simple/frmKanni_Profile.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <span>

#include "core/forms/form_texts.h"
#include "core/model/command_builder.h"
#include "core/model/field_rule.h"
#include "core/model/model_store.h"
#include "core/model/setting_catalogue.h"
#include "core/model/setting_record.h"
#include "core/r5_core.h"
#include "platform/toolkit.h"
#include "settings_tool/simple/frmKanni_DchPacket.h"
#include "ui/option_group.h"
#include "ui/setting_field.h"

namespace r5 {
namespace {

namespace c = catalogue;

// Option texts in element order; an element's index is the choice value the code compares against,
// for example index 2 of kEscChar for "その他".
constexpr const char* kEscChar[] = {"不可能", "ＤＬＥ", "その他"};
constexpr const char* kOffOn[] = {"なし", "あり"};
constexpr const char* kDSChar[] = {"なし", "<CR>,<LF>受信後のﾃﾞｰﾀ", "<CR>,<ESC>,<BEL>,<ENQ>,<ACK>",
                                   "<CR>,<EOT>,<ETX>", "00～1Fh,DLE"};
constexpr const char* kFlow[] = {"なし", "CSﾌﾛｰ制御", "RS/CSﾌﾛｰ制御"};
constexpr const char* kPADss[] = {"PADｻｰﾋﾞｽ信号送出しない", "標準型PADｻｰﾋﾞｽ信号送出",
                                  "標準型、ﾌﾟﾛﾝﾌﾟﾄPADｻｰﾋﾞｽ信号送出"};
constexpr const char* kDataCancel[] = {"送出する", "破棄する"};
constexpr const char* kCRafterLF[] = {"挿入なし",
                                      "<CR>送出後<LF>挿入",
                                      "<CR>ｴｺｰ後<LF>挿入",
                                      "<CR>送出後、<CR>ｴｺｰ後<LF>挿入",
                                      "<CR>受信後、<CR>ｴｺｰ後<LF>挿入",
                                      "<CR>受信時、<CR>ｴｺｰ後<LF>挿入"};
constexpr const char* kEditing[] = {"編集なし", "編集あり"};

// P1 has a binding of its own, so it can be filled and disabled apart from the basic options that
// share tab 1.
constexpr OptionField kEscCharField[] = {
    {"frameEscchar", "P1(ｴｽｹｰﾌﾟｷｬﾗｸﾀ)", "optEscchar", kEscChar, c::Pkt_EscChar},
};
constexpr OptionField kBasic[] = {
    {"Frame1", "P2(通信中のｴｺｰ)", "optEcho", kOffOn, c::Pkt_Echo},
    {"Frame2", "P3(ﾊﾟｹｯﾄ送出ｷｬﾗｸﾀ)", "optDSchar", kDSChar, c::Pkt_DataSendChar},
    {"Frame3", "P4(ｱｲﾄﾞﾙﾀｲﾏ)", "optIdolTimer", kOffOn, c::Pkt_IdleTimer},
    {"Frame4", "P5/P12(ﾌﾛｰ制御)", "optFlow", kFlow, c::Pkt_FlowControl},
};
constexpr OptionField kPad[] = {
    {"framePADss", "P6(PADｻｰﾋﾞｽ信号)", "optPADss", kPADss, c::Pkt_PadService},
    {"frameDataCancel", "P8(ﾃﾞｰﾀ破棄)", "optDataCancel", kDataCancel, c::Pkt_DataDiscard},
    {"frameCharLimit", "P10(1行の字数指定)", "optCharLimit", kOffOn, c::Pkt_LineLength},
};
constexpr OptionField kEditingFields[] = {
    {"frameCRafterLF", "P13(<CR>後の<LF>挿入)", "optCRafterLF", kCRafterLF, c::Pkt_LFInsert},
    {"frameLFpadding", "P14(<LF>後のﾊﾟﾃﾞｨﾝｸﾞ)", "optLFpadding", kOffOn, c::Pkt_LFPadding},
    {"frameEditing", "P15(編集機能)", "optEditing", kEditing, c::Pkt_Editing},
};

// Fields of the bindings.
enum : std::size_t { kEchoField = 0, kDSCharField, kIdleField, kFlowField };
// These field indices follow the order of kPad and kEditingFields and must change with them.
enum : std::size_t { kPADssField = 0, kDataCancelField, kCharLimitField };
enum : std::size_t { kCRafterLFField = 0, kLFPaddingField, kEditingField };

constexpr int kEscOther = 2;  // optEscchar "その他"
constexpr int kOn = 1;        // "あり" of P4, P10 and P14
// TA_Mode values for X.28 and AT command mode.
constexpr int kX28Mode = 3;
constexpr int kATMode = 1;

// Looks up the group box named by the field's frameName among the screen's children.
QGroupBox* FrameOf(QWidget* screen, const OptionField& field) {
    return screen->findChild<QGroupBox*>(QString::fromUtf8(field.frameName));
}

}  // namespace

frmKanni_Profile* frmKanni_Profile::Create(R5Core& core, frmKanni_DchPacket& chooser) {
    // A profile number whose section name is empty gives no screen; the chooser then stays where
    // it is.
    if (PacketProfileSection(chooser.Pkt_ProfileNo()).empty()) return nullptr;
    return new frmKanni_Profile(core, chooser, chooser.Pkt_ProfileNo());
}

frmKanni_Profile::frmKanni_Profile(R5Core& core, frmKanni_DchPacket& chooser, int profileNo)
    : ScreenFrame(core, &chooser,
                  FrameConfig{.formTitle = QStringLiteral("プロファイル番号Ｘ設定"),
                              .areaTitle = QStringLiteral("簡易設定"),
                              .helpContext = 13}),
      m_Section(PacketProfileSection(profileNo)),
      chooser_(&chooser),
      tabs_(QStringLiteral("sstabProfile"),
            {QStringLiteral("PADﾊﾟﾗﾒｰﾀ設定１"), QStringLiteral("PADﾊﾟﾗﾒｰﾀ設定２"),
             QStringLiteral("PADﾊﾟﾗﾒｰﾀ設定３")},
            this, Body(), [this] { return !chooser_ || chooser_->Pkt_FormReady(); }),
      escChar_(kEscCharField, m_Section, this, tabs_.Page(0)),
      basic_(kBasic, m_Section, this, tabs_.Page(0)),
      pad_(kPad, m_Section, this, tabs_.Page(1)),
      editing_(kEditingFields, m_Section, this, tabs_.Page(2)) {
    setObjectName(QStringLiteral("frmKanni_Profile"));
    Cover_TitleX();
    Add_ModeLabel(this, Body(), core.TA_Mode());
    Build_Tab1();
    Build_Tab2();
    Build_Tab3();
    // Runs after the Build_Tab calls have added their frames and boxes to the pages.
    for (int tab = 0; tab < 3; ++tab) tabs_.Arrange_Columns(tab);

    for (std::size_t b = 0; b < kPadBoxes; ++b) {
        const auto box = static_cast<PadBox>(b);
        // Each box gets the rule of its parameter and a typing check that hands the box and its
        // text to Pad_TypingPasses.
        Install_Field(Box(box), core.toolkit, Pad_Rule(box),
                      [box](const std::string& text) { return Pad_TypingPasses(box, text); });
    }
    // P1's box is on only for "その他". The boxes of P4, P10 and P14 are on only for "あり".
    escChar_.Group(0).OnClick([this](int i) { Switch_Box(PadBox::EscChar, i == kEscOther); });
    basic_.Group(kIdleField).OnClick([this](int i) { Switch_Box(PadBox::IdleTimer, i == kOn); });
    pad_.Group(kCharLimitField).OnClick([this](int i) { Switch_Box(PadBox::CharLimit, i == kOn); });
    editing_.Group(kLFPaddingField).OnClick([this](int i) {
        Switch_Box(PadBox::LFPadding, i == kOn);
    });
    Add_TabRule();
    tabs_.On_Switch([this](int) {
        // Leaving a tab tells what is missing or out of range; only the message and the jump
        // count here.
        if (!checking_) Check_Input();
    });

    // One row per parameter: setting, binding and field (null and 0 for parameters that are only a
    // box), box if any, and a flag set for P1 and every parameter of tabs 2 and 3. Take_Values
    // fills Values in this row order, so Commands and Store_ToTable use the row number as the
    // index into both vectors.
    params_ = {
        {&c::Pkt_EscChar, &escChar_, 0, PadBox::EscChar, true},
        {&c::Pkt_Echo, &basic_, kEchoField, std::nullopt, false},
        {&c::Pkt_DataSendChar, &basic_, kDSCharField, std::nullopt, false},
        {&c::Pkt_IdleTimer, &basic_, kIdleField, PadBox::IdleTimer, false},
        {&c::Pkt_FlowControl, &basic_, kFlowField, std::nullopt, false},
        {&c::Pkt_PadService, &pad_, kPADssField, std::nullopt, true},
        {&c::Pkt_DataDiscard, &pad_, kDataCancelField, std::nullopt, true},
        {&c::Pkt_CRPadding, nullptr, 0, PadBox::CRPadding, true},
        {&c::Pkt_LineLength, &pad_, kCharLimitField, PadBox::CharLimit, true},
        {&c::Pkt_LFInsert, &editing_, kCRafterLFField, std::nullopt, true},
        {&c::Pkt_LFPadding, &editing_, kLFPaddingField, PadBox::LFPadding, true},
        {&c::Pkt_Editing, &editing_, kEditingField, std::nullopt, true},
        {&c::Pkt_CharDelete, nullptr, 0, PadBox::CharDelChar, true},
        {&c::Pkt_LineDelete, nullptr, 0, PadBox::LineDelChar, true},
        {&c::Pkt_LineDisplay, nullptr, 0, PadBox::LineDispChar, true},
    };

    Add_RegisterButtons([this] { cmdAdd_Click(); });
}

// lblProfileNo covers the title's "Ｘ" with the profile number.
void frmKanni_Profile::Cover_TitleX() {
    // A child of the title label, with a filled background, so that it hides the title's "Ｘ" and
    // shows the profile number in its place.
    lblProfileNo = new QLabel(QStringLiteral("Ｘ"), lblFormTitle);
    lblProfileNo->setObjectName(QStringLiteral("lblProfileNo"));
    lblProfileNo->setFont(lblFormTitle->font());
    lblProfileNo->setAutoFillBackground(true);
    auto* over = new QHBoxLayout(lblFormTitle);
    over->setContentsMargins(0, 0, 0, 0);
    over->setSpacing(0);
    // The spacer is as wide as the title text before "Ｘ", so the label starts over that character.
    over->addSpacing(
        QFontMetrics(lblFormTitle->font()).horizontalAdvance(QStringLiteral("プロファイル番号")));
    over->addWidget(lblProfileNo);
    over->addStretch(1);
}

// The box is followed by its unit, if any, and by its range, "(low～high)", in `rangeLabel`.
QLineEdit* frmKanni_Profile::Add_Box(PadBox box, const char* name, const char* frameName,
                                     const char* rangeLabel, const char* unit) {
    auto* frame = findChild<QGroupBox*>(QString::fromUtf8(frameName));
    // For example, a rule from 1 to 255 gives the caption "(1～255)", placed after the box.
    const NumberRange range = Pad_Rule(box).range;
    const std::string caption =
        "(" + std::to_string(range.low) + "～" + std::to_string(range.high) + ")";
    // With a unit, the unit comes right after the box and the range caption after that.
    QLineEdit* edit =
        unit ? Add_TextBox(frame, name, {{nullptr, unit}, {rangeLabel, caption.c_str()}})
             : Add_TextBox(frame, name, {{rangeLabel, caption.c_str()}});
    boxes_[static_cast<std::size_t>(box)] = edit;
    return edit;
}

void frmKanni_Profile::Build_Tab1() {
    Add_Box(PadBox::EscChar, "txtEscchar", "frameEscchar", "lblEscchar");
    Add_Box(PadBox::IdleTimer, "txtIdolTimer", "Frame3", "lblIdolTimer", "x 50ms");
    // As designed: "ＤＬＥ" and "なし" leave them off.
    Box(PadBox::EscChar)->setEnabled(false);
    Box(PadBox::IdleTimer)->setEnabled(false);
}

void frmKanni_Profile::Build_Tab2() {
    QBoxLayout* page = tabs_.Page(1);
    QGroupBox* padding = Add_Frame(this, page, "frameCRpadding", "P9(<CR>後のﾊﾟﾃﾞｨﾝｸﾞ)");
    // Puts P9's frame just before P10's frame, so the page reads in parameter order.
    page->insertWidget(page->indexOf(FrameOf(this, kPad[kCharLimitField])), padding);
    Add_Box(PadBox::CRPadding, "txtCRpadding", "frameCRpadding", "lblCRpadding");
    Add_Box(PadBox::CharLimit, "txtCharLimit", "frameCharLimit", "lblCharLimit");
    // P10's box starts disabled, like the other boxes that "あり" switches on.
    Box(PadBox::CharLimit)->setEnabled(false);
    QGroupBox* baudrate = Add_Frame(this, page, "frameBaudrate", "P11(端末速度)");
    // P11 is only a fixed label; no row of params_ stands for it, so nothing is sent for it.
    auto* lblBaudrate = new QLabel(QStringLiteral(" 9600bit/s固定"), baudrate);
    lblBaudrate->setObjectName(QStringLiteral("lblBaudrate"));
    lblBaudrate->setFrameShape(QFrame::Box);
    baudrate->layout()->addWidget(lblBaudrate);
}

void frmKanni_Profile::Build_Tab3() {
    QBoxLayout* page = tabs_.Page(2);
    Add_Box(PadBox::LFPadding, "txtLFpadding", "frameLFpadding", "lblLFpadding");
    Box(PadBox::LFPadding)->setEnabled(false);
    const struct {
        PadBox box;
        const char* name;
        const char* frame;
        const char* caption;
        const char* label;
    } characters[] = {
        {PadBox::CharDelChar, "txtCharDelChar", "frameCharDelChar", "P16(ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ)",
         "lblCharDelChar"},
        {PadBox::LineDelChar, "txtLineDelChar", "frameLineDelChar", "P17(行削除用ｷｬﾗｸﾀ)",
         "lblLineDelChar"},
        {PadBox::LineDispChar, "txtLineDispChar", "frameLineDispChar", "P18(行表示用ｷｬﾗｸﾀ)",
         "lblLineDispChar"},
    };
    // P16 to P18 each get a frame of their own and a box with no option to switch it.
    for (const auto& c : characters) {
        Add_Frame(this, page, c.frame, c.caption);
        Add_Box(c.box, c.name, c.frame, c.label);
    }
}

// Tab 1 holds what every mode edits (P1 only in X.28 mode); tabs 2 and 3 are X.28 only. A box
// switched by an option is enabled only while the option switches it on.
void frmKanni_Profile::Add_TabRule() {
    const auto x28 = [this] { return X28(); };
    // Builds a tab rule that holds while the option shows the given choice and, if x28Only is set,
    // while in X.28 mode. The binding is captured by reference, which lasts as long as the screen,
    // since the bindings are its members.
    const auto when = [this](const OptionBinding& b, std::size_t field, int choice, bool x28Only) {
        return [this, &b, field, choice, x28Only] {
            return (!x28Only || X28()) && Selected(b, field, choice);
        };
    };
    tabs_.Add_Options(0, FrameOf(this, kEscCharField[0]), x28);
    tabs_.Add(0, Box(PadBox::EscChar), when(escChar_, 0, kEscOther, true));
    // The basic options get no rule, so they stay enabled in every mode.
    for (const OptionField& f : kBasic) tabs_.Add_Options(0, FrameOf(this, f));
    tabs_.Add(0, Box(PadBox::IdleTimer), when(basic_, kIdleField, kOn, false));

    for (const OptionField& f : kPad) tabs_.Add_Options(1, FrameOf(this, f), x28);
    tabs_.Add(1, Box(PadBox::CRPadding), x28);
    tabs_.Add(1, Box(PadBox::CharLimit), when(pad_, kCharLimitField, kOn, true));

    for (const OptionField& f : kEditingFields) tabs_.Add_Options(2, FrameOf(this, f), x28);
    for (PadBox box : {PadBox::CharDelChar, PadBox::LineDelChar, PadBox::LineDispChar}) {
        tabs_.Add(2, Box(box), x28);
    }
    tabs_.Add(2, Box(PadBox::LFPadding), when(editing_, kLFPaddingField, kOn, true));
}

bool frmKanni_Profile::X28() const {
    return core.TA_Mode() == kX28Mode;
}

bool frmKanni_Profile::Selected(const OptionBinding& binding, std::size_t field, int choice) const {
    return binding.Group(field).Selected() == choice;
}

void frmKanni_Profile::Form_Fill() {
    const SettingsModel& m = core.model;
    const PktProfile& p = m.Pkt_Profile;
    const auto show = [this](PadBox box, const std::string& text) {
        Box(box)->setText(QString::fromStdString(text));
    };
    // Without a chooser the label keeps its "Ｘ".
    if (chooser_) lblProfileNo->setText(chooser_->ProfileNoText());

    // Selecting an option from the model runs its click, which switches its box.
    basic_.Fill(m);
    // The model's text goes into a box only while its option is on; otherwise the box keeps what
    // the option's click left there.
    if (Selected(basic_, kIdleField, kOn)) show(PadBox::IdleTimer, p.IdleTimerText);
    // Outside X.28 mode the X.28 bindings are not filled, so they keep the state they were built
    // with.
    if (X28()) {
        escChar_.Fill(m);
        if (Selected(escChar_, 0, kEscOther)) show(PadBox::EscChar, p.EscCharText);
        pad_.Fill(m);
        if (Selected(pad_, kCharLimitField, kOn)) show(PadBox::CharLimit, p.LineLengthText);
        editing_.Fill(m);
        if (Selected(editing_, kLFPaddingField, kOn)) show(PadBox::LFPadding, p.LFPaddingText);
        // P9 and P16 to P18 have no option and are always shown in X.28 mode.
        show(PadBox::CRPadding, p.CRPadding);
        show(PadBox::CharDelChar, p.CharDelete);
        show(PadBox::LineDelChar, p.LineDelete);
        show(PadBox::LineDispChar, p.LineDisplay);
    } else {
        Disable_X28();
    }
    // P11's frame is greyed only in AT command mode.
    if (core.TA_Mode() == kATMode)
        findChild<QWidget*>(QStringLiteral("frameBaudrate"))->setEnabled(false);
    tabs_.Widget()->setCurrentIndex(0);
    // Tab 1's rule is applied directly, because setCurrentIndex reports no change when tab 1 is
    // already current.
    tabs_.Apply(0);
}

// Outside X.28 mode the X.28 parameters are shown as designed and cannot be changed.
void frmKanni_Profile::Disable_X28() {
    const std::span<const OptionField> fields[] = {kEscCharField, kPad, kEditingFields};
    for (std::span<const OptionField> group : fields) {
        for (const OptionField& f : group) FrameOf(this, f)->setEnabled(false);
    }
    for (const char* frame :
         {"frameCRpadding", "frameCharDelChar", "frameLineDelChar", "frameLineDispChar"}) {
        findChild<QWidget*>(QString::fromUtf8(frame))->setEnabled(false);
    }
}

// Pad_OptionDefault picks the box's text from whether the box is on and what it holds now; the box
// is then enabled only while on.
void frmKanni_Profile::Switch_Box(PadBox box, bool on) {
    QLineEdit* edit = Box(box);
    const std::string text = Pad_OptionDefault(box, on, edit->text().toStdString());
    edit->setText(QString::fromStdString(text));
    edit->setEnabled(on);
}

// Gathers the mode, the four switching options and every box's text for Pad_CheckInput. On a fault
// it shows the message, jumps to the fault's tab and focuses its box, emptying the box when the
// fault asks for that.
bool frmKanni_Profile::Check_Input() {
    PadInput input;
    input.TA_Mode = core.TA_Mode();
    input.escOther = Selected(escChar_, 0, kEscOther);
    input.idleOn = Selected(basic_, kIdleField, kOn);
    input.charLimitOn = Selected(pad_, kCharLimitField, kOn);
    input.lfPaddingOn = Selected(editing_, kLFPaddingField, kOn);
    for (std::size_t b = 0; b < kPadBoxes; ++b) input.text[b] = boxes_[b]->text().toStdString();
    const std::optional<PadInputFault> fault = Pad_CheckInput(input);
    if (!fault) return true;
    core.toolkit.MsgBox(std::string(fault->message), MB_OK | MB_ICONEXCLAMATION, kInputErrorTitle);
    // Showing the tab runs its rule, so that the box can take the focus.
    checking_ = true;
    // The fault's tab counts from 1, so a fault on tab 3 selects index 2.
    tabs_.Widget()->setCurrentIndex(fault->tab - 1);
    checking_ = false;
    QLineEdit* edit = Box(fault->box);
    edit->setFocus();
    // Cleared after the focus moves, so the user can type the value afresh.
    if (fault->empties) edit->clear();
    return false;
}

void frmKanni_Profile::cmdAdd_Click() {
    if (!Check_Input()) return;
    const Values v = Take_Values();
    AdapterCommands commands = Commands(v);
    // The profile store command always goes last, after the commands of the edited parameters.
    commands.push_back(Profile_Store());
    // The screen gives the adapter a second for each of its commands, storing included.
    commands.back().timeoutSec = kOptionSec;
    // v is captured by value, so the callback stores exactly the values that were sent.
    Register(commands, [this, v](const CmdOutcomes&) { Store_ToTable(v); });
}

frmKanni_Profile::Values frmKanni_Profile::Take_Values() const {
    Values v;
    for (const Param& p : params_) {
        // Rows without a binding take kNoChoice and rows without a box an empty text, so both
        // vectors have one element per row of params_.
        v.choice.push_back(p.binding ? p.binding->Group(p.field).Selected() : kNoChoice);
        v.text.push_back(p.box ? Box(*p.box)->text().toStdString() : std::string());
    }
    return v;
}

// The parameters edited, from the working copy: the choices taken, each box's value without
// leading zeros.
AdapterCommands frmKanni_Profile::Commands(const Values& v) const {
    SettingsModel working = core.model;
    AdapterCommands commands;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const Param& p = params_[i];
        // Rows that Edited rejects are neither applied nor sent.
        if (!Edited(p)) continue;
        if (p.binding) p.binding->Apply(p.field, v.choice[i], working);
        const SettingPlace& place = PlaceOf(*p.setting, m_Section);
        // Only settings with a text place take the box's value, through Field_ValueText.
        if (place.text) place.text.In(working) = Field_ValueText(v.text[i]);
        Add_Commands(*p.setting, m_Section, working, commands);
    }
    return commands;
}

// Only the parameters edited are cleared and stored: in AT and V.25bis command mode the X.28
// parameters keep what the adapter holds, which the chooser has just read and stored.
void frmKanni_Profile::Store_ToTable(const Values& v) {
    SettingsModel& m = core.model;
    SettingTable& table = core.Setting_Table;
    for (std::size_t i = 0; i < params_.size(); ++i) {
        const Param& p = params_[i];
        if (!Edited(p)) continue;
        // Texts are stored as typed.
        if (!p.binding) {
            Record_Text(*p.setting, m_Section, v.text[i], m, table);
            continue;
        }
        const SettingPlace& place = PlaceOf(*p.setting, m_Section);
        if (place.text) {
            // The last element of the group stands for a typed value, for example P10's "あり" as
            // element 1 of 2 or P1's "その他" as element 2 of 3. Any other choice stores an empty
            // text.
            const bool standsForText = v.choice[i] == p.binding->Group(p.field).Count() - 1;
            place.text.In(m) = standsForText ? v.text[i] : std::string();
        }
        // The choice is stored after the text, through the same binding that applied it to the
        // working copy.
        p.binding->Store(p.field, v.choice[i], m, table);
    }
}

}  // namespace r5
