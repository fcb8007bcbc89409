/*
 * Adds the menus "ヘルプ" and "初期化" to a menu bar and connects their items to the given callbacks.
 * Each menu and item gets an object name and a half-width kana access key besides its Latin one.
 */
#include "settings_tool/main/main_menus.h"

#include <QMenu>
#include <QMenuBar>

#include "ui/access_key.h"

namespace r5 {

void Add_MainMenus(QMenuBar* bar, const MainMenuActions& actions) {
    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("menu_Help"));
    Add_KanaAccessKey(bar, help, QStringLiteral("ﾍ"));
    // The bar is the context object, so each connection ends when the bar is destroyed.
    QAction* info = help->addAction(QStringLiteral("ヘルプ情報(&H)"), bar, actions.helpInfo);
    info->setObjectName(QStringLiteral("menu_HelpInfo"));
    Add_KanaAccessKey(help, info, QStringLiteral("ﾍ"));
    QAction* version = help->addAction(QStringLiteral("バージョン表示(&V)"), bar, actions.version);
    version->setObjectName(QStringLiteral("menu_Version"));
    Add_KanaAccessKey(help, version, QStringLiteral("ﾊ"));
    QMenu* format = bar->addMenu(QStringLiteral("初期化(&I)"));
    format->setObjectName(QStringLiteral("menu_Format"));
    Add_KanaAccessKey(bar, format, QStringLiteral("ｼ"));
    QAction* reset = format->addAction(QStringLiteral("初期値に戻す(&I)"), bar, actions.syokika);
    reset->setObjectName(QStringLiteral("menu_Syokika"));
    Add_KanaAccessKey(format, reset, QStringLiteral("ｼ"));
}

}  // namespace r5
