// R5_310, the settings tool: start-up, main window, event loop; the program ends when the main
// window is unloaded.
#include <QApplication>

#include "core/r5_core.h"
#include "platform/dirs.h"
#include "platform/qt/qt_japanese.h"
#include "platform/qt/qt_toolkit.h"
#include "settings_tool/main/frmKanni_menu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    r5::Use_JapaneseQtTexts(app);
    // Screens hide their opener; only the main window's unload ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    r5::QtToolkit toolkit;
    r5::R5Core core(toolkit, r5::Windows_Dir());
    r5::frmKanni_menu menu(core);
    QObject::connect(&menu, &r5::frmKanni_menu::Unloaded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!menu.Form_Load()) return 0;
    menu.show();
    return QApplication::exec();
}
