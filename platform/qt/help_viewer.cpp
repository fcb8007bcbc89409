/*
 * A text browser window that shows a help file as UTF-8 HTML, rereading it only when another file
 * is asked for.
 */
#include "platform/qt/help_viewer.h"

#include <QFile>
#include <QScrollBar>

namespace r5 {

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("helpViewer"));
    // Closing destroys the window, so the toolkit's guarded pointer clears and the next request
    // makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ヘルプ"));
    setOpenLinks(true);
    resize(560, 480);
}

void HelpViewer::Show_Context(const QString& helpFile, int context) {
    if (helpFile != file_) {
        QFile file(helpFile);
        if (file.open(QIODevice::ReadOnly)) {
            setHtml(QString::fromUtf8(file.readAll()));
        } else {
            setPlainText(helpFile + QStringLiteral(" が開けません。"));
        }
        file_ = helpFile;
    }
    show();
    raise();
    activateWindow();
    if (context > 0) {
        // Context 12 scrolls to the anchor named "context-12".
        scrollToAnchor(QStringLiteral("context-%1").arg(context));
    } else {
        verticalScrollBar()->setValue(0);
    }
}

}  // namespace r5
