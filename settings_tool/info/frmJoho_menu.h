// The information menu, opened by entry 6 of the main window and by the detailed-settings menu.
#pragma once

class QWidget;

namespace r5 {

struct R5Core;
class ScreenFrame;

// The menu over `mainWindow`, not yet shown.
ScreenFrame* Open_frmJoho_menu(R5Core& core, QWidget* mainWindow);

}  // namespace r5
