// What the detailed-settings screens share: the area title "詳細設定" and the register, cancel
// (also Esc) and help buttons.
#pragma once

#include <span>

#include "ui/screen_frame.h"

class QPushButton;

namespace r5 {

struct OptionField;

class DetailScreen : public ScreenFrame {
    Q_OBJECT
  protected:
    DetailScreen(R5Core& core, QWidget* opener, const QString& formTitle, int helpContext);

    // The register button's work; runs only while no exchange runs.
    virtual void cmdAdd_Click() = 0;

    // The data port's screens offer nothing while the adapter's packet side is in V.25bis or
    // X.28 PAD command mode.
    bool DataPortLocked() const;

    // Lays the frames of `fields`, which an option binding put in Body(), out in two columns:
    // the first `left` of them on the left.
    void Arrange_InColumns(std::span<const OptionField> fields, std::size_t left);

    QPushButton* cmdAdd;
};

}  // namespace r5
