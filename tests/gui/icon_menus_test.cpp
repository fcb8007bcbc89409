// The detailed-settings and information menus over a started program: their entries, the
// screens they open, the switch between them without the main window, their menus, access keys,
// and nothing started while the adapter is busy.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>

#include "core/forms/form_texts.h"
#include "settings_tool/main/icon_menu.h"
#include "tests/gui/support/screen_support.h"
#include "tests/support/held_answer.h"

namespace r5 {
namespace {

// Indexes of the main window's entries, passed to its picCommand_GotFocus; 6 opens the information
// menu and 7 the detailed-settings menu, as the cases below confirm by window name.
constexpr int kInfoEntry = 6;
constexpr int kDetailEntry = 7;

// Counts the times a window is shown.
struct ShowCounter : QObject {
    // Only QEvent::Show is counted, so the value stays 0 for as long as the watched window is
    // never shown again.
    int shows = 0;
    // Returning false lets every event, Show included, go on to the watched window, so the filter
    // only observes.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
};

// Gives null when no shown window has that name or the one found is not an IconMenu, so callers
// can check the result with QVERIFY.
IconMenu* ShownMenu(const char* name) {
    return qobject_cast<IconMenu*>(test::ShownWindow(name));
}

// The main window's entry is reached through picCommand_GotFocus rather than a click, and the menu
// it opens is then looked up by object name.
IconMenu* OpenFromMain(test::GuiFixture& f, int entry, const char* name) {
    f.Menu().picCommand_GotFocus(entry);
    return ShownMenu(name);
}

// Captions are held as rich text, so the label is turned back into plain text through
// QTextDocumentFragment before it is compared with an entry name.
QString PlainCaption(const QWidget* menu, int index) {
    return QTextDocumentFragment::fromHtml(
               test::LabelText(menu, QStringLiteral("lblCommand_%1").arg(index).toUtf8()))
        .toPlainText();
}

// The window of `name` is the only visible top-level window but for `others`.
int VisibleMenus() {
    // Every visible top-level IconMenu is counted, whatever its name; the tests expect 1 while a
    // menu is open and 0 once all have gone.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += w->isVisible() && qobject_cast<IconMenu*>(w) != nullptr;
    }
    return count;
}

}  // namespace

class IconMenusTest : public QObject {
    Q_OBJECT

  private slots:
    // Each case starts its own fixture, so each menu is checked straight after start-up, with no
    // commands sent yet.
    void entriesAndCaptions() {
        const struct {
            int mainEntry;
            const char* name;
            const char* caption;
            std::vector<const char*> entries;
        } cases[] = {
            {kDetailEntry,
             "frmShosai_menu",
             "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ　詳細設定",
             {"ｱﾅﾛｸﾞAﾎﾟｰﾄ登録(A)", "ｱﾅﾛｸﾞBﾎﾟｰﾄ登録(B)", "ｱﾅﾛｸﾞCﾎﾟｰﾄ登録(C)", "ﾃﾞｰﾀﾎﾟｰﾄ登録(D)",
              "ＢＯＤ機能設定(O)", "データポート   信号制御設定(S)", "各種情報表示(G)",
              "簡易設定へ戻る(K)"}},
            {kInfoEntry,
             "frmJoho_menu",
             "ＴＥＬＶＯＸＡＲ－５ ｶﾙﾉｾｯﾄｿﾌﾄ　各種情報表示",
             {"回線状態・信号線・ 切断理由表示(S)", "通信料金表示(C)", "着信情報表示(L)",
              "発信番号表示(R)", "簡易設定へ戻る(K)", "詳細設定へ戻る(P)"}},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            IconMenu* menu = OpenFromMain(f, c.mainEntry, c.name);
            QVERIFY2(menu, c.name);
            // Opening a menu hides the main window instead of leaving it under the menu.
            QVERIFY(!f.Menu().isVisible());
            QCOMPARE(menu->windowTitle(), QString::fromUtf8(c.caption));
            // A nonzero cache key shows that the menu carries an icon.
            QCOMPARE(menu->windowIcon().cacheKey() != 0, true);
            // Index i names both the caption lblCommand_i and the icon picCommand_i; each listed
            // entry must have its caption and an enabled icon.
            for (int i = 0; i < static_cast<int>(c.entries.size()); ++i) {
                QCOMPARE(PlainCaption(menu, i), QString::fromUtf8(c.entries[i]));
                QVERIFY(test::Find<QToolButton>(menu, QStringLiteral("picCommand_%1").arg(i))
                            ->isEnabled());
            }
            // No icon exists one past the last entry, 8 for the detailed-settings menu and 6 for
            // the information menu, so the lists above are complete.
            QVERIFY(
                !menu->findChild<QWidget*>(QStringLiteral("picCommand_%1").arg(c.entries.size())));
            // menu_Syokika is searched as a QObject, so it is found whether or not it is a widget.
            QVERIFY(menu->findChild<QObject*>("menu_Syokika"));
            // Opening and showing a menu sends nothing to the adapter.
            QVERIFY(f.CommandsSinceStartUp().empty());
            // The close box brings the main window back.
            menu->close();
            QVERIFY(f.Menu().isVisible());
        }
    }

    // Each screen entry opens its screen over the menu, again after it was closed.
    void screenEntries() {
        // Each case gives the main entry that opens the menu, the menu's entry, and the object
        // name of the screen that entry must show.
        const struct {
            int mainEntry;
            const char* menu;
            int entry;
            const char* screen;
        } cases[] = {
            {kDetailEntry, "frmShosai_menu", 0, "frmShosai_AnalogueA"},
            {kDetailEntry, "frmShosai_menu", 1, "frmShosai_AnalogueB"},
            {kDetailEntry, "frmShosai_menu", 2, "frmShosai_AnalogueC"},
            {kDetailEntry, "frmShosai_menu", 3, "frmShosai_Data"},
            {kDetailEntry, "frmShosai_menu", 4, "frmShosai_BOD"},
            {kDetailEntry, "frmShosai_menu", 5, "frmShosai_DpSignal"},
            {kInfoEntry, "frmJoho_menu", 0, "frmJoho_Status"},
            {kInfoEntry, "frmJoho_menu", 1, "frmJoho_Account"},
            {kInfoEntry, "frmJoho_menu", 2, "frmJoho_ChakNoChk"},
            {kInfoEntry, "frmJoho_menu", 3, "frmJoho_HassinNoChk"},
        };
        // One fixture serves all cases; each case closes its menu, so the next one opens from the
        // main window again.
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        for (const auto& c : cases) {
            IconMenu* menu = OpenFromMain(f, c.mainEntry, c.menu);
            QVERIFY2(menu, c.menu);
            // Two rounds per entry: the first clicks the icon and the second calls
            // picCommand_GotFocus directly, both after a screen of the same kind was opened and
            // closed.
            for (int time = 0; time < 2; ++time) {
                // The second time through the caption.
                if (time == 0) {
                    test::ClickAll(menu, {QStringLiteral("picCommand_%1").arg(c.entry).toUtf8()});
                } else {
                    menu->picCommand_GotFocus(c.entry);
                }
                QWidget* screen = test::ShownWindow(c.screen);
                QVERIFY2(screen, c.screen);
                // While a screen is shown, both the menu and the main window are hidden.
                QVERIFY(!menu->isVisible() && !f.Menu().isVisible());
                // Screens carry the main window's icon, compared by cache key.
                QCOMPARE(screen->windowIcon().cacheKey(), f.Menu().windowIcon().cacheKey());
                screen->close();
                // QTRY_ polls the event loop until the closed screen is no longer found as shown.
                QTRY_VERIFY2(!test::ShownWindow(c.screen), c.screen);
                // Closing the screen shows the menu it came from again.
                QVERIFY(menu->isVisible());
            }
            menu->close();
            QVERIFY(f.Menu().isVisible());
        }
        // Over all the cases the toolkit recorded no message or question.
        QVERIFY(f.toolkit.shown.empty());
    }

    // The menus replace each other; the main window is not shown until an entry goes back to it.
    void switchingKeepsTheMainWindowHidden() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        ShowCounter counter;
        // Installed before any switch, so any show of the main window during the steps would be
        // counted.
        f.Menu().installEventFilter(&counter);
        QPointer<IconMenu> detail = OpenFromMain(f, kDetailEntry, "frmShosai_menu");
        QVERIFY(detail);
        // Entry 6 of the detailed-settings menu opens the information menu and entry 5 of the
        // information menu opens the detailed-settings menu; the three steps end on the
        // information menu.
        const struct {
            const char* from;
            int entry;
            const char* to;
        } steps[] = {
            {"frmShosai_menu", 6, "frmJoho_menu"},
            {"frmJoho_menu", 5, "frmShosai_menu"},
            {"frmShosai_menu", 6, "frmJoho_menu"},
        };
        for (const auto& s : steps) {
            // A QPointer turns null once the old menu is destroyed, which the check after each
            // switch relies on.
            QPointer<IconMenu> from = ShownMenu(s.from);
            QVERIFY2(from, s.from);
            from->picCommand_GotFocus(s.entry);
            QVERIFY2(ShownMenu(s.to), s.to);
            // A switch destroys the menu it leaves rather than only hiding it; QTRY_ waits because
            // that can take a turn of the event loop.
            QTRY_VERIFY(from.isNull());
            // Exactly one menu is visible after each switch, so the new menu does not stack on the
            // old one.
            QCOMPARE(VisibleMenus(), 1);
            QVERIFY(!f.Menu().isVisible());
        }
        QCOMPARE(counter.shows, 0);
        // Back to the main window from the information menu.
        ShownMenu("frmJoho_menu")->picCommand_GotFocus(4);
        QVERIFY(f.Menu().isVisible());
        QTRY_COMPARE(VisibleMenus(), 0);
        // And from the detailed-settings menu.
        OpenFromMain(f, kDetailEntry, "frmShosai_menu")->picCommand_GotFocus(7);
        QVERIFY(f.Menu().isVisible());
        QTRY_COMPARE(VisibleMenus(), 0);
        // Out of range: nothing.
        IconMenu* menu = OpenFromMain(f, kInfoEntry, "frmJoho_menu");
        menu->picCommand_GotFocus(6);
        menu->picCommand_GotFocus(-1);
        QCOMPARE(VisibleMenus(), 1);
        menu->close();
    }

    // An entry's keys, Latin or kana; a kana that two entries share opens the first of them.
    void accessKeys() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        IconMenu* detail = OpenFromMain(f, kDetailEntry, "frmShosai_menu");
        // Alt shortcuts act in the active window, so the menu is activated and waited for before
        // each key is sent.
        QApplication::setActiveWindow(detail);
        QVERIFY(QTest::qWaitForWindowActive(detail));
        // Alt+O is the Latin key of the BOD entry and opens its screen.
        QTest::keyClick(detail, Qt::Key_O, Qt::AltModifier);
        QWidget* bod = test::ShownWindow("frmShosai_BOD");
        QVERIFY(bod);
        bod->close();
        // Closing the BOD screen shows the detailed-settings menu again.
        QTRY_VERIFY(detail->isVisible());
        QApplication::setActiveWindow(detail);
        QVERIFY(QTest::qWaitForWindowActive(detail));
        // The half-width kana is sent as both key code and text with Alt; on the detailed-settings
        // menu it opens the information menu.
        QTest::sendKeyEvent(QTest::Click, detail, Qt::Key(u'ｶ'), QString(QChar(u'ｶ')),
                            Qt::AltModifier);
        IconMenu* info = ShownMenu("frmJoho_menu");
        QVERIFY(info);
        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        // On the information menu the same kana opens its first entry, the status screen.
        QTest::sendKeyEvent(QTest::Click, info, Qt::Key(u'ｶ'), QString(QChar(u'ｶ')),
                            Qt::AltModifier);
        QWidget* status = test::ShownWindow("frmJoho_Status");
        QVERIFY(status);
        status->close();
        QTRY_VERIFY(info->isVisible());
        info->close();
        QVERIFY(f.Menu().isVisible());
    }

    void versionWindowOverTheMenu() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        IconMenu* menu = OpenFromMain(f, kInfoEntry, "frmJoho_menu");
        bool shown = false;
        // Exec_Modal is replaced so the version window is opened, checked and closed from within
        // the test; the lambda clicks cmdOK itself.
        menu->Exec_Modal = [&](ScreenFrame& window) {
            window.Open();
            shown = true;
            // The menu stays visible under the version window.
            QVERIFY(menu->isVisible());
            QCOMPARE(test::LabelText(&window, "lblVersion"), QString(" 3.00"));
            test::ClickAll(&window, {"cmdOK"});
        };
        menu->menu_Version_Click();
        QVERIFY(shown);
        // Showing the version sends ATI3 and then ATI4, and nothing else since start-up.
        QCOMPARE(f.CommandsSinceStartUp(), (std::vector<std::string>{"ATI3", "ATI4"}));
        QVERIFY(menu->isVisible());
        menu->close();
    }

    // During the factory reset the menu's icons, captions and menu items do nothing, and the
    // menu cannot be closed.
    void nothingStartsWhileBusy() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<IconMenu> menu = OpenFromMain(f, kDetailEntry, "frmShosai_menu");
        bool versionOpened = false;
        // A version window opened during the reset would set this flag, which must stay false.
        menu->Exec_Modal = [&](ScreenFrame& window) {
            versionOpened = true;
            window.close();
        };
        // The reset's answer is held until the menu has been tried.
        f.port.sim.HoldAnswer("ATZ1");
        int tries = 0;
        // tries counts the runs of the lambda; it must run exactly once while the answer is held.
        f.toolkit.onEvents = test::WhileHeld(f.port.sim, [&] {
            // The QPointer guards against the menu being gone by the time events are processed.
            if (!menu) return;
            ++tries;
            // All eight entries, two icon clicks, the three menu items and a close are tried while
            // the reset runs.
            for (int i = 0; i < 8; ++i) menu->picCommand_GotFocus(i);
            test::ClickAll(menu, {"picCommand_0", "picCommand_7"});
            menu->menu_Version_Click();
            menu->menu_HelpInfo_Click();
            menu->menu_Syokika_Click();
            // close() returns false when the close is refused.
            QVERIFY(!menu->close());
        });
        // The confirmation question is answered yes, which starts the reset with ATZ1.
        f.toolkit.answers = {IDYES};
        menu->menu_Syokika_Click();
        // Cleared so that later event processing does not call back into this test.
        f.toolkit.onEvents = nullptr;
        QCOMPARE(tries, 1);
        QVERIFY(!versionOpened);
        // The only toolkit message is the reset's question, so no attempt during the reset showed
        // anything.
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});  // the one question
        const auto sent = f.CommandsSinceStartUp();
        // ATZ1 comes first and is sent once, and ATI3 is absent, so neither a second reset nor the
        // version item sent a command.
        QCOMPARE(sent.front(), std::string("ATZ1"));
        QCOMPARE(std::ranges::count(sent, std::string("ATZ1")), 1);
        QCOMPARE(std::ranges::count(sent, std::string("ATI3")), 0);
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(VisibleMenus(), 1);
        // Neither the first detailed-settings screen nor the information menu opened.
        for (const char* screen : {"frmShosai_AnalogueA", "frmJoho_menu"}) {
            QVERIFY(!test::ShownWindow(screen));
        }
        // The main window stays hidden, so the entry that goes back to it did nothing either.
        QVERIFY(!f.Menu().isVisible());
        menu->close();
    }
};

}  // namespace r5

QTEST_MAIN(r5::IconMenusTest)
#include "icon_menus_test.moc"
