#include "ui/option_binding.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <algorithm>

#include "core/model/model_store.h"
#include "core/model/setting_record.h"
#include "ui/option_group.h"

namespace r5 {

OptionBinding::OptionBinding(std::span<const OptionField> fields, std::string_view section,
                             QWidget* screen, QBoxLayout* body)
    : section_(section) {
    for (const OptionField& field : fields) {
        const SettingEntry& setting = *field.setting;
        const SettingPlace* place = &PlaceOf(setting, section);
        std::vector<OptionChoice> choices;
        for (std::size_t k = 0; k < field.captions.size(); ++k) {
            choices.push_back(
                {field.captions[k], setting.choices[k].digit, setting.choices[k].code});
        }
        auto* frame = new QGroupBox(QString::fromUtf8(field.frameCaption), screen);
        frame->setObjectName(QString::fromUtf8(field.frameName));
        body->addWidget(frame);
        auto* group = new OptionGroup(QString::fromUtf8(field.optionName), choices, frame);
        if (setting.designChoice != kNoChoice) group->Select(setting.designChoice);
        bound_.push_back({&setting, place, group});
    }
}

void OptionBinding::Fill(const SettingsModel& model) const {
    for (const Bound& b : bound_) {
        const std::span<const std::int16_t> elements = b.place->group.In(model);
        // Elements past the options offered are never set.
        const auto marked = std::ranges::find_if(b.setting->fillOrder, [&](int element) {
            return element < b.group->Count() && elements[element] == 1;
        });
        if (marked != b.setting->fillOrder.end()) b.group->Select(*marked);
    }
}

OptionBinding::Choices OptionBinding::Snapshot() const {
    Choices choices;
    for (const Bound& b : bound_) choices.push_back(b.group->Selected());
    return choices;
}

AdapterCommands OptionBinding::Commands(const Choices& choices) const {
    AdapterCommands commands;
    for (std::size_t g = 0; g < bound_.size(); ++g) {
        std::string text = Command(g, choices[g]);
        if (!text.empty()) commands.push_back({std::move(text)});
    }
    return commands;
}

std::string OptionBinding::Command(std::size_t field, int choice,
                                   std::optional<std::string_view> pairedValue) const {
    const Bound& b = bound_[field];
    const std::span<const Choice> choices = b.setting->choices;
    if (choice < 0 || choice >= static_cast<int>(choices.size())) return {};
    const Choice& chosen = choices[choice];
    const bool paired =
        b.place->text && chosen.digit.empty() && choice + 1 == static_cast<int>(choices.size());
    if (paired) {
        if (b.place->command.empty() || !pairedValue) return {};
        return std::string(b.place->command) + std::string(*pairedValue);
    }
    return CommandOf(*b.place, chosen);
}

void OptionBinding::Store(const Choices& choices, SettingsModel& model, SettingTable& table) const {
    for (std::size_t g = 0; g < bound_.size(); ++g) {
        if (choices[g] != kLeftOut) Store(g, choices[g], model, table);
    }
}

void OptionBinding::Store(std::size_t field, int choice, SettingsModel& model,
                          SettingTable& table) const {
    const std::span<std::int16_t> elements = bound_[field].place->group.In(model);
    std::ranges::fill(elements, 0);
    if (choice != kNoChoice) elements[choice] = 1;
    StoreSetting(*bound_[field].setting, section_, model, table);
}

}  // namespace r5
