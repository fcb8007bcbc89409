/*
 * Installs Qt's Japanese translation for its built-in texts when it loads from Qt's translations
 * folder.
 */
#include "platform/qt/qt_japanese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace r5 {

void Use_JapaneseQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        // Without the file, Qt's English texts stay.
        delete translator;
    }
}

}  // namespace r5
