/*
 * Builds the updater's serial variant from two fixed numbers, its title and its port-in-use
 * question.
 */
#include "core/updater/updater_texts.h"

namespace r5 {

SerialVariant UpdaterSerialVariant() {
    return {4086, 5200, kUpdaterTitle,
            "指定されたＣＯＭポートは他のプログラムが使っています。\n"
            "ＣＯＭポートを変更する場合は「はい」を、\n"
            "バージョンアップを終了する場合は「いいえ」を\n"
            "選択してください。"};
}

}  // namespace r5
