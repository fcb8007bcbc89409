#include "settings_tool/detailed/detail_screen.h"

#include <QPushButton>

#include "core/r5_core.h"

namespace r5 {

DetailScreen::DetailScreen(R5Core& core, QWidget* opener, const QString& formTitle, int helpContext)
    : ScreenFrame(core, opener,
                  FrameConfig{.formTitle = formTitle,
                              .areaTitle = QStringLiteral("詳細設定"),
                              .helpContext = helpContext}) {
    cmdAdd = Add_Button(QStringLiteral("cmdAdd"), QStringLiteral("登録(&S)"), QStringLiteral("ﾄ"));
    Connect_Guarded(cmdAdd, [this] { cmdAdd_Click(); });
    Set_EscapeButton(Add_CloseButton(QStringLiteral("cmdCancel"), QStringLiteral("ｷｬﾝｾﾙ(&C)"),
                                     QStringLiteral("ｷ")));
    Add_HelpButton();
}

bool DetailScreen::DataPortLocked() const {
    const int mode = core.TA_Mode();
    return mode == 2 || mode == 3;
}

}  // namespace r5
