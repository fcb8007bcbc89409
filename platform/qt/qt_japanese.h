// Qt's own texts in the standard windows (the file choice, context menus) in Japanese, as the
// rest of the programs, where Qt's Japanese translation is installed; in English otherwise.
#pragma once

class QCoreApplication;

namespace r5 {

void Use_JapaneseQtTexts(QCoreApplication& app);

}  // namespace r5
