// The windows both programs show, and the texts in which they differ: the product titles of
// captions and message boxes, the COM port dialog's lines, and the version window's program name.
#pragma once

#include "core/forms/caption.h"
#include "core/forms/form_texts.h"

namespace r5 {

inline constexpr ProductTitles kSettingsToolTitles{kProductTitle, kProductTitleShort};

// The COM port dialog; the five ports and the two buttons are the same in both programs.
struct CommDialogTexts {
    const char* title;
    const char* label1;  // first line: what "はい" does
    const char* label0;  // second line: what "いいえ" does
};

inline constexpr CommDialogTexts kSettingsToolCommDialog{
    "ＣＯＭポートの選択",
    "ＣＯＭポートを変更したら「はい」を選択してください。",
    "ＴＥＬＶＯＸＡＲ－５カルノセットソフトを終了する場合は「いいえ」を選択して下さい。",
};

// The version window.
struct VersionWindowTexts {
    ProductTitles titles;     // caption and messages
    const char* programName;  // the program's own name and version
    // The settings tool's window reads the adapter's version and name and shows them; the
    // updater's shows only its own.
    bool readsAdapter;
};

inline constexpr VersionWindowTexts kSettingsToolVersionWindow{
    kSettingsToolTitles,
    "ＴＥＬＶＯＸＡＲ－５ カルノセットソフト Ver3.10",
    true,
};

}  // namespace r5
