// A screen's option groups bound to their settings in the setting catalogue. The screen gives,
// per group, the frame and option names and the captions; the binding builds the frames and
// options, selects the design-time choice, fills the groups from the model in their fill order,
// takes the choices when registration starts, has the command builder make their commands and
// stores them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/adapter_command.h"
#include "core/model/setting_description.h"

class QBoxLayout;
class QWidget;

namespace r5 {

class OptionGroup;
class SettingTable;

// A choice that a registration leaves out: nothing is sent for its group, and the model and the
// table keep the group's value.
constexpr int kLeftOut = -2;

// Not constexpr: reaching it while a field is made fails the build.
inline void CaptionsMustOfferEveryChoice() {}

// One option group of a screen: the frame that holds it (`frameCaption` empty for none), the
// name its options are numbered under, one caption per choice, and the setting it shows. A
// screen must offer every choice that has a digit or a code, which the build checks.
struct OptionField {
    template <std::size_t N>
    consteval OptionField(const char* frameName, const char* frameCaption, const char* optionName,
                          const char* const (&captions)[N], const SettingEntry& setting)
        : frameName(frameName),
          frameCaption(frameCaption),
          optionName(optionName),
          captions(captions),
          setting(&setting) {
        if (!OffersEveryChoice(setting, N)) CaptionsMustOfferEveryChoice();
    }

    const char* frameName;
    const char* frameCaption;
    const char* optionName;
    std::span<const char* const> captions;
    const SettingEntry* setting;
};

class OptionBinding {
  public:
    // The chosen option of each group, in the order of the fields; kNoChoice where none is.
    using Choices = std::vector<int>;

    // Adds a frame with its options to `body` for each field, with the setting's design-time
    // choice selected. The groups show the settings as kept in `section`; a setting that is not
    // kept there is a programming error and ends the program.
    OptionBinding(std::span<const OptionField> fields, std::string_view section, QWidget* screen,
                  QBoxLayout* body);

    OptionGroup& Group(std::size_t field) const { return *bound_[field].group; }

    // Selects in each group the first element of its fill order that the model marks; a group
    // whose elements are all 0 keeps what it shows.
    void Fill(const SettingsModel& model) const;
    // The choices now, to be sent and stored whatever is clicked while the commands go out.
    Choices Snapshot() const;
    // The commands of the groups in field order, as the command builder makes them from `model`
    // (the screen's working copy) with the choices applied. A group left out sends nothing.
    AdapterCommands Commands(const Choices& choices, SettingsModel model) const;
    // Per group: clears the model group and marks the chosen element (none when nothing is
    // chosen). A group left out keeps its value.
    void Apply(const Choices& choices, SettingsModel& model) const;
    // The same for one group, whose choice is `choice`.
    void Apply(std::size_t field, int choice, SettingsModel& model) const;
    // Per group: clears the model group, marks the chosen element and stores the code (empty
    // when nothing is chosen). A group left out keeps its value.
    void Store(const Choices& choices, SettingsModel& model, SettingTable& table) const;
    // The same for one group, whose choice is `choice`.
    void Store(std::size_t field, int choice, SettingsModel& model, SettingTable& table) const;

  private:
    struct Bound {
        const SettingEntry* setting;
        const SettingPlace* place;
        OptionGroup* group;
    };

    std::string section_;
    std::vector<Bound> bound_;
};

}  // namespace r5
