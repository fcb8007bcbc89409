// What the information screens share: the area title "各種情報表示", the reading of the adapter
// when the screen opens (on failure the message, and the menu stays shown beside the screen),
// the refresh and end buttons, and the value labels.
#pragma once

#include <optional>
#include <string>

#include "core/model/listing_text.h"
#include "ui/screen_frame.h"

class QGridLayout;
class QLabel;

namespace r5 {

class InfoScreen : public ScreenFrame {
    Q_OBJECT
  protected:
    InfoScreen(R5Core& core, QWidget* opener, const QString& formTitle, int helpContext);

    // Clears the display and reads the adapter again; true on failure, with what was read
    // before it shown.
    virtual bool Get_Info() = 0;

    // At load: reads the adapter; on failure tells it, and the opener stays shown.
    void Form_Fill() override;

    // "更新": reads the adapter again, guarded.
    QPushButton* Add_RefreshButton();
    // "終了", also pressed by Esc.
    QPushButton* Add_EndButton();

    // The answer lines to `cmd`; none when the adapter did not answer.
    std::optional<Lines> Ask(const std::string& cmd, int timeoutSec);
    void Tell_Failure();

    // A row of `grid`: the caption and a value label named `name`.
    static QLabel* Add_Value(QGridLayout* grid, const QString& caption, const QString& name);
};

}  // namespace r5
