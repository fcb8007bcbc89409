// The detailed data-port screen against the simulated adapter: the commands of the choices and
// their numbers, what is stored and read back, the number boxes' checks on every change and at
// registration, a timer the adapter does not report, and the screen locked in the V.25bis and
// X.28 PAD modes.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "core/forms/form_texts.h"
#include "settings_tool/detailed/frmShosai_Data.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

using Codes = std::map<std::string, std::string>;

// Exercises the detailed data-port screen against the simulated adapter: each check opens it over
// the menu from a fresh GuiFixture, or from one shared fixture for the per-change checks. It
// queues the answers for the confirmation through the toolkit, then drives choices, boxes and
// cmdAdd. The results checked are the command sequence, the table codes (held and after a save and
// load), the model's number texts and a fresh read of the adapter. Other checks cover the box
// checks on each edit and at registration, a timer the adapter does not report, a refused command,
// and the screen locked in two other command modes.
const std::string kSection = "詳細ﾃﾞｰﾀﾎﾟｰﾄ";
// The confirmation text, compared whole with its line breaks, after optIdIncome_0 is clicked and
// the no-subaddress answer keeps its start-up "N".
const std::string kConfirmBoth =
    "①  「ｻﾌﾞｱﾄﾞﾚｽなし着信」の設定は「着信しない」が選択されています。\n"
    "    ｻﾌﾞｱﾄﾞﾚｽのつけられない一般の電話回線からの電話の着信はすべて\n"
    "    拒否します。\n\n"
    "②  「識別着信」は「する」が選択されています。\n"
    "    一般の電話回線からの着信はすべて拒否します。\n"
    "    また、ＱＮＬ回線からの電話でも相手の電話番号登録を\n"
    "    していないと着信はすべて拒否します。\n\n"
    "    設定を登録してよいですか？";

// Returns a QPointer so that isNull shows when the screen has deleted itself after a registration.
QPointer<frmShosai_Data> Open(test::GuiFixture& f) {
    auto* screen = new frmShosai_Data(f.core, &f.Menu());
    screen->Open();
    return screen;
}

// Looks the box up by its UTF-8 object name; the result is used without a null check everywhere
// except SetBox.
QLineEdit* Box(QWidget* screen, const char* name) {
    return test::Find<QLineEdit>(screen, QString::fromUtf8(name));
}

// Uses setText, not typing, so the per-change checks are skipped and only registration can catch
// the value; an unknown name is ignored.
void SetBox(QWidget* screen, const char* name, const char* text) {
    if (QLineEdit* box = Box(screen, name)) box->setText(QString::fromUtf8(text));
}

// Compares the seven choice groups but not the number texts; those are compared only where their
// choice is on.
bool DataGroupsAgree(const SettingsModel& a, const SettingsModel& b) {
    return a.DetailData_IdIncome == b.DetailData_IdIncome &&
           a.DetailData_NoSubAddrAnswer == b.DetailData_NoSubAddrAnswer &&
           a.DetailData_HLC == b.DetailData_HLC &&
           a.DetailData_AnswerAverage == b.DetailData_AnswerAverage &&
           a.DetailData_IdleMonitor == b.DetailData_IdleMonitor &&
           a.DetailData_ForcedDisconnect == b.DetailData_ForcedDisconnect &&
           a.DetailData_StealthCallback == b.DetailData_StealthCallback;
}

}  // namespace

class ShosaiDataTest : public QObject {
    Q_OBJECT

  private slots:
    // The simulator's data port has every number on: HLC 64, 4 devices, 5 minutes, 10 hours.
    void registersTheChoicesAndNumbers() {
        // texts are the model's number strings after registration. In "all off", HLC is sent as
        // "N", and AT$N8 is left out because averaging is off (AT$N7=0), which gives seven
        // commands. In "numbers", "007" goes out as AT$N3=7 and "01" as AT$N14=1.
        const struct {
            const char* name;
            std::initializer_list<const char*> clicks;
            std::map<const char*, const char*> boxes;  // typed over what the screen shows
            std::vector<std::string> commands;
            Codes codes;
            const char* texts[4];  // HLC, averaging, idle, forced disconnect in the model
        } cases[] = {
            {"as read",
             {},
             {},
             {"AT$N2=0", "AT$N6=1", "AT$N3=64", "AT$N7=1", "AT$N8=4", "AT$N9=5", "AT$N14=10",
              "AT$N10=1"},
             {{"識別着信", "N"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N"},
              {"高位ﾚｲﾔ整合性の使用", "64"},
              {"応答平均化機能", "4"},
              {"無通信監視ﾀｲﾏ", "5"},
              {"強制切断ﾀｲﾏ", "10"},
              {"ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用", "Y"}},
             {"64", "4", "5", "10"}},
            {"all off",
             {"optIdIncome_0", "optHLC_0", "optOtou_0", "optKansi_0", "optTusinKansi_0",
              "optCallback_0"},
             {},
             {"AT$N2=1", "AT$N6=1", "AT$N3=N", "AT$N7=0", "AT$N9=0", "AT$N14=0", "AT$N10=0"},
             {{"識別着信", "Y"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N"},
              {"高位ﾚｲﾔ整合性の使用", "N"},
              {"応答平均化機能", "N"},
              {"無通信監視ﾀｲﾏ", "N"},
              {"強制切断ﾀｲﾏ", "N"},
              {"ｽﾃｨﾙｽｺｰﾙﾊﾞｯｸ使用", "N"}},
             {"", "", "", ""}},
            // Numbers are sent and stored without leading zeros.
            {"numbers",
             {"optSubAddress_0"},
             {{"txtHLC", "007"}, {"txtOtou", "8"}, {"txtKansi", "10"}, {"txtTusinKansi", "01"}},
             {"AT$N2=0", "AT$N6=0", "AT$N3=7", "AT$N7=1", "AT$N8=8", "AT$N9=10", "AT$N14=1",
              "AT$N10=1"},
             {{"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "Y"},
              {"高位ﾚｲﾔ整合性の使用", "7"},
              {"応答平均化機能", "8"},
              {"無通信監視ﾀｲﾏ", "10"},
              {"強制切断ﾀｲﾏ", "1"}},
             {"7", "8", "10", "1"}},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Queued answer for the single confirmation that each registration shows.
            f.toolkit.answers = {IDOK};
            QPointer<frmShosai_Data> screen = Open(f);
            QVERIFY(!f.Menu().isVisible());
            // Start-up fills the boxes from the listing: HLC 64, averaging 4, idle 5, forced 10.
            QCOMPARE(Box(screen, "txtHLC")->text(), QString("64"));
            QCOMPARE(Box(screen, "txtOtou")->text(), QString("4"));
            QCOMPARE(Box(screen, "txtKansi")->text(), QString("5"));
            QCOMPARE(Box(screen, "txtTusinKansi")->text(), QString("10"));
            test::ClickAll(screen, c.clicks);
            // Each box is cleared and then typed into, so the per-change checks run on the new
            // value.
            for (const auto& [box, text] : c.boxes) {
                Box(screen, box)->clear();
                test::TypeInto(screen, box, QString::fromUtf8(text));
            }
            test::ClickAll(screen, {"cmdAdd"});

            QVERIFY2(f.CommandsSinceStartUp() == c.commands, c.name);
            // Exactly one message means that no box check and no command failure showed anything.
            QVERIFY2(f.toolkit.shown.size() == 1, c.name);  // the confirmation, nothing else
            QTRY_VERIFY2(screen.isNull(), c.name);
            QVERIFY(f.Menu().isVisible());
            const SettingTable saved = test::SavedAndLoaded(f);
            // Only the listed keys are checked, both in the live table and after the save and
            // load.
            for (const auto& [key, code] : c.codes) {
                QVERIFY2(f.core.Setting_Table.Get_Setting(kSection, key) == code, key.c_str());
                QVERIFY2(saved.Get_Setting(kSection, key) == code, key.c_str());
            }
            const SettingsModel& m = f.core.model;
            const std::string texts[] = {m.DetailData_HLCText, m.DetailData_AnswerAverageText,
                                         m.DetailData_IdleMonitorText,
                                         m.DetailData_ForcedDisconnectText};
            for (int k = 0; k < 4; ++k) QVERIFY2(texts[k] == c.texts[k], c.name);
            const SettingsModel adapter = test::Reread(f);
            QVERIFY2(DataGroupsAgree(adapter, m), c.name);
            // Index 1 of each group is the "on" choice; only then must the adapter's text match
            // the model's.
            if (m.DetailData_HLC[1] == 1)
                QCOMPARE(adapter.DetailData_HLCText, m.DetailData_HLCText);
            if (m.DetailData_IdleMonitor[1] == 1) {
                QCOMPARE(adapter.DetailData_IdleMonitorText, m.DetailData_IdleMonitorText);
            }
        }
    }

    // Each change of a box is checked, typed or pasted: a value out of range shows the box's
    // message and empties it.
    void boxesCheckEveryChange() {
        // choice is clicked first so the box is in use. "123" pasted into txtKansi gets the
        // too-long message rather than the range one, and HLC accepts 0 while the other boxes
        // start at 1.
        const struct {
            const char* box;
            const char* choice;  // puts the box in use
            const char* text;
            bool paste;
            const char* message;  // nullptr: accepted
        } cases[] = {
            {"txtHLC", "optHLC_1", "128", false, "設定値は0から127までの範囲です。"},
            {"txtHLC", "optHLC_1", "127", false, nullptr},
            {"txtHLC", "optHLC_1", "0", false, nullptr},
            {"txtOtou", "optOtou_1", "0", false, "設定値は1から8までの範囲です。"},
            {"txtOtou", "optOtou_1", "9", true, "設定値は1から8までの範囲です。"},
            {"txtKansi", "optKansi_1", "11", false, "設定値は1から10までの範囲です。"},
            {"txtKansi", "optKansi_1", "10", true, nullptr},
            {"txtTusinKansi", "optTusinKansi_1", "0", true, "設定値は1から10までの範囲です。"},
            {"txtTusinKansi", "optTusinKansi_1", "A", false, "数字を入力して下さい。"},
            {"txtKansi", "optKansi_1", "123", true, "入力した文字が長すぎます。"},
        };
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Data> screen = Open(f);
        QApplication::setActiveWindow(screen);
        for (const auto& c : cases) {
            f.toolkit.shown.clear();
            test::ClickAll(screen, {c.choice});
            QLineEdit* box = Box(screen, c.box);
            box->clear();
            if (c.paste) {
                // Pasting goes through the application clipboard and QLineEdit::paste, so the
                // change arrives the way a user's paste would.
                QApplication::clipboard()->setText(QString::fromUtf8(c.text));
                box->setFocus();
                box->paste();
            } else {
                test::TypeInto(screen, c.box, QString::fromUtf8(c.text));
            }
            const std::size_t messages = c.message ? 1 : 0;
            QVERIFY2(f.toolkit.shown.size() == messages, c.text);
            if (c.message) {
                QCOMPARE(f.toolkit.shown[0].text, std::string(c.message));
                // Each refusal is an OK box with the exclamation icon and the input-error title.
                QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
                QCOMPARE(f.toolkit.shown[0].title, std::string(kInputErrorTitle));
            } else {
                QCOMPARE(box->text(), QString::fromUtf8(c.text));
            }
        }
        // No box check sends anything to the adapter.
        QVERIFY(f.CommandsSinceStartUp().empty());
        screen->close();
    }

    // A chosen number must be there and in range when the registration starts, however it got
    // into the box; the first box that fails stops it with nothing sent.
    void registrationChecksTheNumbers() {
        // The boxes are set with SetBox, so the per-change checks never see these values and only
        // the registration check can catch them. In "averaging empty", both txtOtou and txtKansi
        // are emptied; the averaging box gets the message and the focus.
        const struct {
            const char* name;
            std::initializer_list<const char*> clicks;
            std::map<const char*, const char*> boxes;  // set by the program, not typed
            const char* message;
            const char* focused;
        } cases[] = {
            {"HLC empty",
             {"optHLC_1"},
             {{"txtHLC", ""}},
             "ＨＬＣの設定値を入力して下さい。",
             "txtHLC"},
            {"averaging empty",
             {"optOtou_1"},
             {{"txtOtou", ""}, {"txtKansi", ""}},
             "応答平均化の設定値を入力して下さい。",
             "txtOtou"},
            {"idle empty",
             {"optKansi_1"},
             {{"txtKansi", ""}},
             "無通信監視タイマの設定値を入力して下さい。",
             "txtKansi"},
            {"forced empty",
             {"optTusinKansi_1"},
             {{"txtTusinKansi", ""}},
             "強制切断タイマの設定値を入力して下さい。",
             "txtTusinKansi"},
            {"averaging out of range",
             {"optOtou_1"},
             {{"txtOtou", "9"}},
             "設定値は1から8までの範囲です。",
             "txtOtou"},
            {"idle zero",
             {"optKansi_1"},
             {{"txtKansi", "0"}},
             "設定値は1から10までの範囲です。",
             "txtKansi"},
            {"HLC too big",
             {"optHLC_1"},
             {{"txtHLC", "999"}},
             "設定値は0から127までの範囲です。",
             "txtHLC"},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Queued in case the confirmation is reached; every case expects the registration to
            // stop before any command is sent.
            f.toolkit.answers = {IDOK};
            QPointer<frmShosai_Data> screen = Open(f);
            QApplication::setActiveWindow(screen);
            test::ClickAll(screen, c.clicks);
            for (const auto& [box, text] : c.boxes) SetBox(screen, box, text);
            test::ClickAll(screen, {"cmdAdd"});
            QVERIFY2(f.CommandsSinceStartUp().empty(), c.name);
            QVERIFY2(f.toolkit.CountShown(c.message) == 1, c.name);
            // The last message shown must be the input error, not the confirmation.
            QCOMPARE(f.toolkit.shown.back().title, std::string(kInputErrorTitle));
            QVERIFY2(screen->focusWidget() == Box(screen, c.focused), c.name);
            QVERIFY2(screen->isVisible(), c.name);
            screen->close();
        }
    }

    // An averaging count that the adapter never reported leaves the box empty when averaging is
    // switched on; the idle timer's box gets "1".
    void emptyBoxesGetTheirDefaults() {
        // The adapter reports no averaging count, and averaging and idle are off, so both boxes
        // start disabled and the idle box empty.
        test::GuiFixture f;
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.options.erase("$N8");
            s.options["$N7"] = "0";
            s.options["$N9"] = "0";
        });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Data> screen = Open(f);
        QVERIFY(!Box(screen, "txtOtou")->isEnabled());
        QVERIFY(!Box(screen, "txtKansi")->isEnabled());
        QCOMPARE(Box(screen, "txtKansi")->text(), QString());
        test::ClickAll(screen, {"optOtou_1", "optKansi_1"});
        QVERIFY(Box(screen, "txtOtou")->isEnabled());
        QCOMPARE(Box(screen, "txtOtou")->text(), QString());
        // When switched on, the averaging box stays empty for want of a reported value, while the
        // idle box gets "1".
        QCOMPARE(Box(screen, "txtKansi")->text(), QString("1"));
        // Off again: the box keeps its text, disabled, and it is neither sent nor stored.
        test::ClickAll(screen, {"optKansi_0"});
        QVERIFY(!Box(screen, "txtKansi")->isEnabled());
        QCOMPARE(Box(screen, "txtKansi")->text(), QString("1"));
        f.toolkit.answers = {IDOK};
        test::ClickAll(screen, {"cmdAdd"});
        // Averaging is still on with an empty box, so the registration stops there with nothing
        // sent.
        QCOMPARE(f.toolkit.CountShown("応答平均化の設定値を入力して下さい。"), 1);
        QVERIFY(f.CommandsSinceStartUp().empty());
        screen->close();
    }

    // Without $N14 in the adapter's settings, the forced-disconnect group is disabled with neither
    // choice set. AT$N14 is then left out of the commands, the table value is empty and the model
    // group stays all zero.
    void forcedDisconnectNotReported() {
        test::GuiFixture f;
        f.port.sim.WithSettings([](sim::AdapterSettings& s) { s.options.erase("$N14"); });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Data> screen = Open(f);
        for (const char* name : {"frameTusinkansi", "txtTusinKansi", "lblTusinkansi"}) {
            QVERIFY2(!test::Find<QWidget>(screen, name)->isEnabled(), name);
        }
        QVERIFY(!test::IsChecked(screen, "optTusinKansi_0"));
        QVERIFY(!test::IsChecked(screen, "optTusinKansi_1"));
        f.toolkit.answers = {IDOK};
        test::ClickAll(screen, {"cmdAdd"});
        QCOMPARE(f.CommandsSinceStartUp(),
                 (std::vector<std::string>{"AT$N2=0", "AT$N6=1", "AT$N3=64", "AT$N7=1", "AT$N8=4",
                                           "AT$N9=5", "AT$N10=1"}));
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, "強制切断ﾀｲﾏ"), std::string());
        QCOMPARE(f.core.model.DetailData_ForcedDisconnect, (OneHot<2>{0, 0}));
    }

    // AT$N7=1 is refused; the first attempt is cancelled at the confirmation, the second goes
    // ahead until the refusal.
    void refusedCommandStopsAndCancelSendsNothing() {
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT$N7=1"].error = true; });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Data> screen = Open(f);
        // The confirmation of both refusals, cancelled.
        f.toolkit.answers = {IDCANCEL};
        test::ClickAll(screen, {"optIdIncome_0", "optHLC_0", "cmdAdd"});
        QCOMPARE(f.toolkit.shown.at(0).text, kConfirmBoth);
        QVERIFY(f.CommandsSinceStartUp().empty());

        f.toolkit.answers = {IDOK};
        test::ClickAll(screen, {"cmdAdd"});
        QCOMPARE(f.CommandsSinceStartUp(),
                 (std::vector<std::string>{"AT$N2=1", "AT$N6=1", "AT$N3=N", "AT$N7=1"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(screen && screen->isVisible());
        // AT$N3=N was accepted, but the model and the table still hold the start-up HLC 64, so
        // nothing is stored after a refusal.
        QCOMPARE(f.core.model.DetailData_HLC, (OneHot<2>{0, 1}));
        QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, "高位ﾚｲﾔ整合性の使用"),
                 std::string("64"));
        screen->close();
    }

    // Each row names an adapter command mode that locks the screen.
    void lockedInTheOtherCommandModes_data() {
        QTest::addColumn<QString>("cmdMode");
        QTest::newRow("V.25bis") << "VAL";
        QTest::newRow("X.28 PAD") << "ACKNOWLEDGED";
    }
    void lockedInTheOtherCommandModes() {
        QFETCH(QString, cmdMode);
        // Both modes are simulated with program version 2.30.
        test::GuiFixture f([&](sim::SimConfig& c) {
            c.version = "2.30";
            c.cmdMode = cmdMode.toStdString();
        });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Data> screen = Open(f);
        // Every choice, box, frame and label is disabled except lblFormTitle, found by object-name
        // prefix; cmdAdd is disabled too.
        for (QWidget* w : screen->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.startsWith("opt") || name.startsWith("txt") || name.startsWith("frame") ||
                (name.startsWith("lbl") && name != "lblFormTitle") || name == "cmdAdd") {
                QVERIFY2(!w->isEnabled(), qPrintable(name));
            }
        }
        // Nothing from the model: the boxes are as designed.
        QCOMPARE(Box(screen, "txtHLC")->text(), QString());
        // Only cmdCancel stays usable, and leaving sends nothing.
        QVERIFY(test::Find<QWidget>(screen, "cmdCancel")->isEnabled());
        QTest::keyClick(screen, Qt::Key_Escape);
        QTRY_VERIFY(screen.isNull());
        QVERIFY(f.CommandsSinceStartUp().empty());
    }
};

}  // namespace r5

QTEST_MAIN(r5::ShosaiDataTest)
#include "shosai_data_test.moc"
