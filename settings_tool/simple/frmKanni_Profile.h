// One PAD profile: X.3 parameters P1 to P18 but P7, on three tabs, with P11 shown as fixed. In
// X.28 PAD command mode every parameter is edited; in the other modes only P2, P3, P4 and
// P5/P12. Registration checks the numeric boxes first and ends with the adapter storing the
// profile.
#pragma once

#include <QPointer>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/pad_input.h"
#include "settings_tool/simple/packet_screen.h"
#include "ui/option_binding.h"
#include "ui/screen_frame.h"

class QLabel;
class QLineEdit;

namespace r5 {

class frmKanni_DchPacket;

class frmKanni_Profile : public ScreenFrame {
    Q_OBJECT
  public:
    // The screen of the profile the chooser has just read; null when it read none.
    static frmKanni_Profile* Create(R5Core& core, frmKanni_DchPacket& chooser);

  protected:
    void Form_Fill() override;

  private:
    // One parameter, in the order registration sends them.
    struct Param {
        const SettingEntry* setting;
        const OptionBinding* binding;  // null for a text
        std::size_t field;
        std::optional<PadBox> box;  // the text box it sends, if any
        bool x28;                   // edited and sent in X.28 PAD command mode only
    };
    // What registration sends and stores, per parameter, taken when it starts.
    struct Values {
        std::vector<int> choice;
        std::vector<std::string> text;
    };

    frmKanni_Profile(R5Core& core, frmKanni_DchPacket& chooser, int profileNo);

    void Build_Tab1();
    void Build_Tab2();
    void Build_Tab3();
    void Add_TabRule();
    QLineEdit* Add_Box(PadBox box, const char* name, const char* frameName, const char* rangeLabel,
                       const char* unit = nullptr);
    void Cover_TitleX();

    bool X28() const;
    bool Edited(const Param& p) const { return !p.x28 || X28(); }
    QLineEdit* Box(PadBox box) const { return boxes_[static_cast<std::size_t>(box)]; }
    bool Selected(const OptionBinding& binding, std::size_t field, int choice) const;

    void Disable_X28();
    // An option that switches a box on or off: the box's default text and its state.
    void Switch_Box(PadBox box, bool on);
    // The first missing or out-of-range value is told, its tab shown and its box focused.
    bool Check_Input();

    void cmdAdd_Click();
    Values Take_Values() const;
    AdapterCommands Commands(const Values& v) const;
    void Store_ToTable(const Values& v);

    const std::string m_Section;  // the profile's section of the settings table
    QPointer<frmKanni_DchPacket> chooser_;
    PacketTabs tabs_;
    OptionBinding escChar_;  // tab 1: P1
    OptionBinding basic_;    // tab 1: P2, P3, P4, P5/P12, edited in every mode
    OptionBinding pad_;      // tab 2: P6, P8, P10
    OptionBinding editing_;  // tab 3: P13, P14, P15
    std::array<QLineEdit*, kPadBoxes> boxes_{};
    std::vector<Param> params_;
    QLabel* lblProfileNo = nullptr;
    bool checking_ = false;  // Check_Input is showing a tab
};

}  // namespace r5
