// The detailed-settings menu, opened by entry 7 of the main window and by the information menu.
#pragma once

class QWidget;

namespace r5 {

struct R5Core;
class ScreenFrame;

// The menu over `mainWindow`, not yet shown.
ScreenFrame* Open_frmShosai_menu(R5Core& core, QWidget* mainWindow);

}  // namespace r5
