// R5L_310, the firmware updater: the start window's loading, then the event loop; the updater
// ends when the start window is unloaded.
#include <QApplication>

#include "core/updater/updater_core.h"
#include "platform/dirs.h"
#include "platform/qt/qt_japanese.h"
#include "platform/qt/qt_toolkit.h"
#include "updater/frmLoadStart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    r5::Use_JapaneseQtTexts(app);
    // Windows hide the start window; only its unload ends the updater.
    QApplication::setQuitOnLastWindowClosed(false);

    r5::QtToolkit toolkit;
    r5::UpdaterCore core(toolkit, r5::Windows_Dir());
    r5::frmLoadStart start(core);
    QObject::connect(&start, &r5::frmLoadStart::Unloaded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!start.Form_Load()) return 0;
    start.show();
    return QApplication::exec();
}
