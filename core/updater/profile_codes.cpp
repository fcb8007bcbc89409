/*
 * Turns one stored value of the settings table into the model. A text setting is copied. An option
 * setting selects the choice whose catalogue code the stored value matches; failing that, a number
 * in the stored range selects the last choice and becomes the paired text. Unmatched decides what
 * a value that selects nothing does.
 */
#include "core/updater/profile_codes.h"

#include <algorithm>

#include "core/model/decimal_text.h"
#include "core/settings/setting_table.h"

namespace r5 {
namespace {

bool SameCode(const CodeRule& rule, std::string_view code, const std::string& stored) {
    // Without a range, or when either side is not a decimal number, the two texts must match
    // exactly.
    if (StoredRange(rule).Any()) {
        const std::optional<int> value = Decimal_Value(stored);
        const std::optional<int> codeValue = Decimal_Value(code);
        if (value && codeValue) return *value == *codeValue;
    }
    return code == stored;
}

}  // namespace

NumberRange StoredRange(const CodeRule& rule) {
    if (rule.range.Any()) return rule.range;
    // A rule's own range comes first; failing that, only option settings take their field's range,
    // and text settings get none.
    return rule.setting->IsOption() ? rule.setting->field.range : NumberRange{};
}

std::optional<Selection> Select_Choice(const CodeRule& rule, const std::string& stored) {
    const auto& choices = rule.setting->choices;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        // A choice without a code is never stored; the empty value selects nothing.
        if (choices[k].code.empty()) continue;
        if (SameCode(rule, choices[k].code, stored)) return Selection{static_cast<int>(k), {}};
    }
    // Reached only when no code matched. Example: with a range of 1 to 255, "0064" gives 64,
    // inside it, so the last choice is taken with the text "64".
    const std::optional<int> value = Decimal_Value(stored);
    const NumberRange range = StoredRange(rule);
    if (!range.Any() || !value || !range.Holds(*value)) return std::nullopt;
    const int last = static_cast<int>(choices.size()) - 1;
    return Selection{last, rule.asStored ? stored : Plain_Number(stored)};
}

void Prep_Setting(const CodeRule& rule, std::string_view section, const SettingTable& table,
                  SettingsModel& model, Unmatched unmatched) {
    const SettingPlace* place = PlaceIn(*rule.setting, section);
    if (!place) return;
    const std::string stored =
        table.Get_Setting(std::string(section), std::string(rule.setting->key));
    if (!rule.setting->IsOption()) {
        // With KeepRead an empty saved text is left alone, so the model keeps what was read from
        // the adapter.
        if (stored.empty() && unmatched == Unmatched::KeepRead) return;
        if (place->text) place->text.In(model) = stored;
        return;
    }
    const std::span<std::int16_t> group = place->group.In(model);
    std::optional<Selection> selection = Select_Choice(rule, stored);
    if (!selection) {
        // With KeepRead a group that already holds a selected choice is kept; a group with none
        // still gets the default.
        if (unmatched == Unmatched::KeepRead && std::ranges::find(group, 1) != group.end()) return;
        selection = Selection{rule.defaultChoice, {}};
        if (!rule.defaultText.empty()) selection->text = std::string(rule.defaultText);
    }
    // One choice per group: a known code replaces whatever the group held.
    std::ranges::fill(group, 0);
    group[selection->choice] = 1;
    // The paired text is written only when the selection carries one; a matched code leaves it as
    // it was.
    if (selection->text) place->text.In(model) = *selection->text;
}

}  // namespace r5
