// An indexed group of option buttons built from a choice table: one QRadioButton per choice,
// named "<name>_<index>", in a frame. Setting an option from the program runs the click handler,
// as a user's click does.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;

namespace r5 {

// One row of a choice table. The row's position in its table is the option index, which is
// also the element index of the settings-model group.
struct OptionChoice {
    std::string_view caption;
    std::string_view digit;  // what the setting command sends
    std::string_view code;   // what the settings table stores
};

class OptionGroup : public QObject {
    Q_OBJECT
  public:
    // Builds the options inside `frame` (which gets a vertical layout when it has none).
    OptionGroup(const QString& name, std::span<const OptionChoice> choices, QGroupBox* frame);

    int Count() const { return static_cast<int>(options_.size()); }
    const OptionChoice& Choice(int index) const { return choices_[index]; }

    // Index of the selected option, -1 when none is.
    int Selected() const;
    // Selects an option from the program; its click handler runs.
    void Select(int index);
    // Leaves no option selected.
    void Clear();
    // Enables or disables the frame and its options.
    void SetEnabled(bool enabled);
    // One option, for the rules of a screen that enable, hide or retitle single options.
    QRadioButton* Option(int index) const { return options_.at(index); }

    // Runs `handler(index)` whenever an option becomes selected, by the user or the program.
    void OnClick(std::function<void(int)> handler);

  private:
    std::vector<OptionChoice> choices_;
    QGroupBox* frame_;
    QButtonGroup* group_;
    std::vector<QRadioButton*> options_;
};

}  // namespace r5
