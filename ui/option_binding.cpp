/*
 * Builds one framed OptionGroup per field and keeps, in field order, the setting, its place in the
 * section and the group; every Choices vector is indexed by that same order. Commands works on its
 * own copy of the model, so applying the choices there leaves the caller's model as it was.
 */
#include "ui/option_binding.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <algorithm>

#include "core/model/command_builder.h"
#include "core/model/model_store.h"
#include "core/model/setting_record.h"
#include "ui/option_group.h"

namespace r5 {

OptionBinding::OptionBinding(std::span<const OptionField> fields, std::string_view section,
                             QWidget* screen, QBoxLayout* body)
    : section_(section) {
    for (const OptionField& field : fields) {
        const SettingEntry& setting = *field.setting;
        // Looked up once per field and kept in Bound, so Fill reads the model group of this
        // section without searching again.
        const SettingPlace* place = &PlaceOf(setting, section);
        std::vector<OptionChoice> choices;
        // One choice per caption, with digit and code from the setting's choice at the same index,
        // so option k and setting choice k always agree.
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

AdapterCommands OptionBinding::Commands(const Choices& choices, SettingsModel model) const {
    Apply(choices, model);
    AdapterCommands commands;
    for (std::size_t g = 0; g < bound_.size(); ++g) {
        // Every group's command is built from the copy after all the choices have been applied to
        // it.
        if (choices[g] != kLeftOut) Add_Commands(*bound_[g].setting, section_, model, commands);
    }
    return commands;
}

void OptionBinding::Apply(const Choices& choices, SettingsModel& model) const {
    for (std::size_t g = 0; g < bound_.size(); ++g) {
        if (choices[g] != kLeftOut) Apply(g, choices[g], model);
    }
}

void OptionBinding::Apply(std::size_t field, int choice, SettingsModel& model) const {
    Mark_Choice(*bound_[field].setting, section_, choice, model);
}

void OptionBinding::Store(const Choices& choices, SettingsModel& model, SettingTable& table) const {
    for (std::size_t g = 0; g < bound_.size(); ++g) {
        if (choices[g] != kLeftOut) Store(g, choices[g], model, table);
    }
}

void OptionBinding::Store(std::size_t field, int choice, SettingsModel& model,
                          SettingTable& table) const {
    // The choice goes into the model first, so StoreSetting writes the model's new value to the
    // table.
    Apply(field, choice, model);
    StoreSetting(*bound_[field].setting, section_, model, table);
}

}  // namespace r5
