// Bandwidth on demand against the simulated adapter: the switches that stop a registration, the
// parameters that do not, the read-back and what is stored when it fails, the boxes' checks, and
// an adapter without the settings.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <array>

#include "core/forms/form_texts.h"
#include "settings_tool/detailed/frmShosai_BOD.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

// Exercises the bandwidth-on-demand screen through registration against the simulated adapter,
// with one flow per check: start the app shown, open the screen over the menu, click choices and
// fill the four boxes, press cmdAdd. Each check then compares the commands sent, the messages the
// toolkit showed, the model, the setting table (as held and after a save and load) and a fresh
// read of the adapter. Position 0..3 means the same parameter in kBoxes, kKeys, ModelTexts and
// every case array: add time, delete time, add threshold, delete threshold.
const std::string kSection = "BOD機能設定";
// kBoxes and kKeys are parallel, so position p names both a box and the table key under kSection
// that must hold that box's stored value.
const char* const kBoxes[] = {"txtAddTime", "txtDelTime", "txtAddThreshold", "txtDelThreshold"};
const char* const kKeys[] = {"ﾘﾝｸ追加算出時間", "ﾘﾝｸ削除算出時間", "ﾘﾝｸ追加しきい値",
                             "ﾘﾝｸ削除しきい値"};
using Four = std::array<const char*, 4>;

// The QPointer lets a test check with isNull that the screen has deleted itself after a
// registration, where a raw pointer would be left dangling.
QPointer<frmShosai_BOD> Open(test::GuiFixture& f) {
    auto* screen = new frmShosai_BOD(f.core, &f.Menu());
    screen->Open();
    return screen;
}

// p must be 0..3, as an index into kBoxes.
QLineEdit* Box(QWidget* screen, int p) {
    return test::Find<QLineEdit>(screen, kBoxes[p]);
}

// Writes each box with setText rather than by typing; callers pass four non-null UTF-8 texts, and
// registersAndReadsBack skips the call when a case leaves its boxes null.
void SetBoxes(QWidget* screen, const Four& texts) {
    for (int p = 0; p < 4; ++p) Box(screen, p)->setText(QString::fromUtf8(texts[p]));
}

// Lists the model's four parameter strings in kBoxes order, so a single array comparison covers
// all four.
std::array<std::string, 4> ModelTexts(const SettingsModel& m) {
    return {m.BOD_LinkAddTime, m.BOD_LinkDelTime, m.BOD_LinkAddThreshold, m.BOD_LinkDelThreshold};
}

// Copies the case's C strings into std::string so that == against ModelTexts compares contents,
// not pointers.
std::array<std::string, 4> Expected(const Four& texts) {
    return {texts[0], texts[1], texts[2], texts[3]};
}

}  // namespace

// The table-driven slots build a new GuiFixture for every case, so faults, sent commands and
// stored values from one case never reach the next.
class ShosaiBodTest : public QObject {
    Q_OBJECT

  private slots:
    // The simulator has resource BOD on, throughput BOD off, and 30 s, 15 s, 80 %, 40 %.
    void registersAndReadsBack() {
        // In "both off, reset values" the clicks run in order: turning throughput on and then off
        // leaves the reset values 30, 10, 70, 20 in the boxes. Those are what get sent, since that
        // case types nothing.
        const struct {
            const char* name;
            std::initializer_list<const char*> clicks;
            Four boxes;  // nullptr: as shown
            std::vector<std::string> commands;
            // The stored resource and throughput codes, in that order, compared under kSection
            // after the save and load.
            const char* codes[2];
            // What the model and the table hold afterwards; for "empty boxes" this is the
            // read-back's answer, not the text that was sent.
            Four stored;
        } cases[] = {
            {"throughput on",
             {"optThroughput_0"},
             {"40", "20", "60", "10"},
             {"AT$M2=1", "AT$M3=1", "AT$M4=40", "AT$M5=20", "AT$M6=60", "AT$M7=10", "AT$M0"},
             {"Y", "Y"},
             {"40", "20", "60", "10"}},
            {"both off, reset values",
             {"optResource_1", "optThroughput_0", "optThroughput_1"},
             {},
             {"AT$M2=0", "AT$M3=0", "AT$M4=30", "AT$M5=10", "AT$M6=70", "AT$M7=20", "AT$M0"},
             {"N", "N"},
             {"30", "10", "70", "20"}},
            // Empty boxes count as 0 and are sent with nothing after "="; the adapter's read-back
            // gives what it made of them.
            {"empty boxes",
             {"optThroughput_0"},
             {"", "00", "", "0"},
             {"AT$M2=1", "AT$M3=1", "AT$M4=", "AT$M5=00", "AT$M6=", "AT$M7=0", "AT$M0"},
             {"Y", "Y"},
             {"", "0", "", "0"}},
        };
        // Every case starts from the simulator's listing, so the three checks below also confirm
        // the screen was filled from it.
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            QPointer<frmShosai_BOD> screen = Open(f);
            QVERIFY(test::IsChecked(screen, "optResource_0"));
            QVERIFY(test::IsChecked(screen, "optThroughput_1"));
            QVERIFY(!test::Find<QGroupBox>(screen, "frameParam")->isEnabled());
            // Throughput off: the boxes show the model's values, not the reset ones.
            QCOMPARE(Box(screen, 1)->text(), QString("15"));
            // Applied in order before the boxes are set, so a case that types values sees them
            // after any reset that its clicks cause.
            test::ClickAll(screen, c.clicks);
            if (c.boxes[0]) SetBoxes(screen, c.boxes);
            test::ClickAll(screen, {"cmdAdd"});

            // The expected order is the two switches, then the four parameters, then AT$M0 as the
            // read-back; AT$M2=1 is sent even when resource BOD is already on, as in "throughput
            // on".
            QVERIFY2(f.CommandsSinceStartUp() == c.commands, c.name);
            QVERIFY2(f.toolkit.shown.empty(), c.name);
            // QTRY_VERIFY2 keeps processing events until the screen object is gone, since it may
            // be deleted later rather than at once.
            QTRY_VERIFY2(screen.isNull(), c.name);
            QVERIFY(f.Menu().isVisible());
            // The model must match the stored texts before the table is checked through the save
            // and load below.
            QVERIFY2(ModelTexts(f.core.model) == Expected(c.stored), c.name);
            const SettingTable saved = test::SavedAndLoaded(f);
            QCOMPARE(saved.Get_Setting(kSection, "ﾘｿｰｽBOD"), std::string(c.codes[0]));
            QCOMPARE(saved.Get_Setting(kSection, "ｽﾙｰﾌﾟｯﾄBOD"), std::string(c.codes[1]));
            for (int p = 0; p < 4; ++p) {
                QCOMPARE(saved.Get_Setting(kSection, kKeys[p]), std::string(c.stored[p]));
            }
            // The adapter is read afresh, so its switches and parameter texts must agree with what
            // the model now holds.
            const SettingsModel adapter = test::Reread(f);
            QCOMPARE(adapter.BOD_ResourceBOD, f.core.model.BOD_ResourceBOD);
            QCOMPARE(adapter.BOD_ThroughputBOD, f.core.model.BOD_ThroughputBOD);
            QVERIFY2(ModelTexts(adapter) == ModelTexts(f.core.model), c.name);
        }
    }

    // A parameter the read-back does not give is stored as sent when the adapter accepted it,
    // else as it was; what the read-back gives wins.
    void readBackFailures() {
        // faults are keyed by the exact command text; failures is both the count of kCmdFailedMsg
        // messages and the count of all messages shown. In "two parameters refused, read-back
        // refused", add time keeps 30 and delete threshold keeps 40, while delete time and add
        // threshold are accepted and stored as sent: 20 and 60. In "read-back cut short", the 50
        // reported for add time beats the 40 sent.
        const struct {
            const char* name;
            std::map<std::string, sim::CommandFault> faults;
            int failures;  // messages
            Four stored;
        } cases[] = {
            {"read-back refused", {{"AT$M0", test::Refused()}}, 0, {"40", "20", "60", "10"}},
            {"read-back silent", {{"AT$M0", test::Silent()}}, 0, {"40", "20", "60", "10"}},
            {"parameter refused", {{"AT$M5=20", test::Refused()}}, 1, {"40", "15", "60", "10"}},
            {"parameter refused, read-back silent",
             {{"AT$M5=20", test::Refused()}, {"AT$M0", test::Silent()}},
             1,
             {"40", "15", "60", "10"}},
            {"two parameters refused, read-back refused",
             {{"AT$M4=40", test::Refused()},
              {"AT$M7=10", test::Refused()},
              {"AT$M0", test::Refused()}},
             2,
             {"30", "20", "60", "40"}},
            {"read-back cut short",
             {{"AT$M0",
               test::Answer({"MULTI LINK PPP SETTING", "(4)LINK ADD TIME           50", "ERROR"})}},
             0,
             {"50", "20", "60", "10"}},
            {"another listing",
             {{"AT$M0", test::Answer({"DATA PORT SETTING", "OK"})}},
             0,
             {"40", "20", "60", "10"}},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // Faults are set only after start-up, so the start-up listing is read normally and
            // only the registration meets them.
            f.port.sim.Configure([&](sim::SimConfig& config) { config.faults = c.faults; });
            QPointer<frmShosai_BOD> screen = Open(f);
            test::ClickAll(screen, {"optThroughput_0"});
            SetBoxes(screen, {"40", "20", "60", "10"});
            test::ClickAll(screen, {"cmdAdd"});

            QVERIFY2(f.toolkit.CountShown(kCmdFailedMsg) == c.failures, c.name);
            QVERIFY2(int(f.toolkit.shown.size()) == c.failures, c.name);
            const auto sent = f.CommandsSinceStartUp();
            // Index 6 follows the two switches and four parameters, so the read-back is sent even
            // after a parameter is refused.
            QVERIFY2(sent.size() >= 7 && sent[6] == "AT$M0", c.name);
            // Unlike a refused switch, a refused parameter or read-back still ends the
            // registration and the screen goes away.
            QTRY_VERIFY2(screen.isNull(), c.name);
            QVERIFY2(ModelTexts(f.core.model) == Expected(c.stored), c.name);
            for (int p = 0; p < 4; ++p) {
                QVERIFY2(f.core.Setting_Table.Get_Setting(kSection, kKeys[p]) == c.stored[p],
                         c.name);
            }
            // The throughput switch is accepted in every case here, so the model holds the choice
            // of optThroughput_0.
            QCOMPARE(f.core.model.BOD_ThroughputBOD, (OneHot<2>{1, 0}));
        }
    }

    // A refused switch stops: nothing more is sent and nothing stored.
    void refusedSwitchStops() {
        // Each switch is refused in turn; AT$M2=1 is sent although no case clicks a resource
        // choice.
        for (const char* refused : {"AT$M2=1", "AT$M3=1"}) {
            test::GuiFixture f([&](sim::SimConfig& c) { c.faults[refused].error = true; });
            QVERIFY(test::StartShown(f));
            QPointer<frmShosai_BOD> screen = Open(f);
            test::ClickAll(screen, {"optThroughput_0"});
            SetBoxes(screen, {"40", "20", "60", "10"});
            test::ClickAll(screen, {"cmdAdd"});
            // The refused command is the last one sent: no parameter and no read-back follow it.
            QCOMPARE(f.CommandsSinceStartUp().back(), std::string(refused));
            QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
            // The screen stays open, and the model and the table keep the start-up values:
            // throughput off and add time 30.
            QVERIFY(screen && screen->isVisible());
            QCOMPARE(f.core.model.BOD_ThroughputBOD, (OneHot<2>{0, 1}));
            QCOMPARE(f.core.Setting_Table.Get_Setting(kSection, "ﾘﾝｸ追加算出時間"),
                     std::string("30"));
            screen->close();
        }
    }

    // Every box is checked at registration; each that fails is told, emptied, and the first
    // gets the focus.
    void registrationChecksEveryBox() {
        // emptied lists the positions that must be empty afterwards, and focused is the first
        // failing position. In "two boxes", "15" and "50" fail, so boxes 1 and 3 are emptied, "30"
        // and "70" stay, and box 1 gets the focus.
        const struct {
            const char* name;
            Four boxes;
            std::vector<std::string> messages;
            std::vector<int> emptied;
            int focused;  // -1: the registration goes on
        } cases[] = {
            {"single digit",
             {"5", "10", "70", "20"},
             {"ﾘﾝｸ追加算出時間の設定値は\n0から60までの範囲の10おきの値です。"},
             {0},
             0},
            {"two boxes",
             {"30", "15", "70", "50"},
             {"ﾘﾝｸ削除算出時間の設定値は\n0から60までの範囲の10おきの値です。",
              "ﾘﾝｸ削除しきい値の設定値は\n0から40までの範囲の10おきの値です。"},
             {1, 3},
             1},
            {"threshold 50",
             {"30", "10", "50", "20"},
             {"ﾘﾝｸ追加しきい値の設定値は\n0または、60から90までの範囲の10おきの値です。"},
             {2},
             2},
            {"zeros pass", {"0", "00", "", "0"}, {}, {}, -1},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            QPointer<frmShosai_BOD> screen = Open(f);
            QApplication::setActiveWindow(screen);
            test::ClickAll(screen, {"optThroughput_0"});
            SetBoxes(screen, c.boxes);
            test::ClickAll(screen, {"cmdAdd"});
            std::vector<std::string> shown;
            // Every message must carry the input-error title, and the texts are kept in the order
            // shown, so the two-box case also checks box order.
            for (const auto& m : f.toolkit.shown) {
                QCOMPARE(m.title, std::string(kInputErrorTitle));
                shown.push_back(m.text);
            }
            QVERIFY2(shown == c.messages, c.name);
            // With no failure, commands must have gone out; "zeros pass" accepts "0", "00" and an
            // empty box.
            if (c.focused < 0) {
                QVERIFY2(!f.CommandsSinceStartUp().empty(), c.name);
                continue;
            }
            QVERIFY2(f.CommandsSinceStartUp().empty(), c.name);
            for (int p = 0; p < 4; ++p) {
                const bool emptied = std::ranges::count(c.emptied, p) > 0;
                // A box must be empty exactly when it is listed in emptied; a box given an empty
                // text passes either way.
                QVERIFY2(Box(screen, p)->text().isEmpty() == emptied || !c.boxes[p][0], c.name);
            }
            QVERIFY2(screen->focusWidget() == Box(screen, c.focused), c.name);
            screen->close();
        }
    }

    // Typed values are checked from their second character on.
    void boxesCheckWhatIsTyped() {
        // One screen serves every case: a single "5" is accepted while typing although
        // registration refuses it, while a single "x" is refused at once with the digits message.
        // "65" and "45" fail their own box's range.
        const struct {
            int box;
            const char* typed;
            const char* message;  // nullptr: accepted
        } cases[] = {
            {2, "70", nullptr},
            {2, "50", "設定値は0または、60から90までの範囲の10おきの値です。"},
            {0, "5", nullptr},
            {0, "65", "設定値は0から60までの範囲の10おきの値です。"},
            {1, "60", nullptr},
            {3, "45", "設定値は0から40までの範囲の10おきの値です。"},
            {3, "x", "数字を入力して下さい。"},
        };
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_BOD> screen = Open(f);
        test::ClickAll(screen, {"optThroughput_0"});
        for (const auto& c : cases) {
            // The messages and the box are cleared, so each case types into an empty box and
            // counts only its own message.
            f.toolkit.shown.clear();
            Box(screen, c.box)->clear();
            test::TypeInto(screen, kBoxes[c.box], QString::fromUtf8(c.typed));
            QVERIFY2(f.toolkit.shown.size() == (c.message ? 1u : 0u), c.typed);
            if (c.message) {
                QCOMPARE(f.toolkit.shown[0].text, std::string(c.message));
                // A refused value leaves the box empty; an accepted one stays exactly as typed.
                QVERIFY(Box(screen, c.box)->text().isEmpty());
            } else {
                QCOMPARE(Box(screen, c.box)->text(), QString::fromUtf8(c.typed));
            }
        }
        screen->close();
    }

    // しない resets and disables the parameters; する enables them with what they show.
    void throughputSwitchesTheParameters() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_BOD> screen = Open(f);
        test::ClickAll(screen, {"optThroughput_0"});
        QVERIFY(test::Find<QGroupBox>(screen, "frameParam")->isEnabled());
        // Values other than the reset ones, so the reset on switching throughput off can be seen.
        SetBoxes(screen, {"60", "60", "90", "40"});
        test::ClickAll(screen, {"optThroughput_1"});
        QVERIFY(!test::Find<QLineEdit>(screen, "txtAddTime")->isEnabled());
        QVERIFY(!test::Find<QWidget>(screen, "lblBOD_7")->isEnabled());
        const char* reset[] = {"30", "10", "70", "20"};
        for (int p = 0; p < 4; ++p) QCOMPARE(Box(screen, p)->text(), QString(reset[p]));
        // Switching throughput on again enables the boxes but keeps the reset values, not the 60,
        // 60, 90, 40 entered before.
        test::ClickAll(screen, {"optThroughput_0"});
        QVERIFY(Box(screen, 3)->isEnabled());
        for (int p = 0; p < 4; ++p) QCOMPARE(Box(screen, p)->text(), QString(reset[p]));
        screen->close();
    }

    // A version 2 program, or one that refused the listing at start-up, has no BOD settings.
    void notAvailable_data() {
        // Each row gives the simulated program version and whether the start-up listing is
        // refused.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("listingRefused");
        QTest::newRow("version 2") << "2.10" << false;
        QTest::newRow("listing refused") << "3.00" << true;
    }
    void notAvailable() {
        QFETCH(QString, version);
        QFETCH(bool, listingRefused);
        // The lambda captures the fetched values by reference; it is used while they are still in
        // scope.
        test::GuiFixture f([&](sim::SimConfig& c) {
            c.version = version.toStdString();
            if (listingRefused) c.faults["AT$M0"].error = true;
        });
        QVERIFY(test::StartShown(f));
        // After start-up, the flag is set only when the listing was refused; for version 2.10 it
        // becomes 1 only once the screen opens.
        QCOMPARE(f.core.model.BOD_NotAvail, std::int16_t(listingRefused ? 1 : 0));
        QPointer<frmShosai_BOD> screen = Open(f);
        QCOMPARE(f.core.model.BOD_NotAvail, std::int16_t(1));
        // Frames, choices, labels, boxes and cmdAdd are all disabled, and the first box is left
        // empty.
        for (const char* name :
             {"frameResource", "optResource_0", "optThroughput_1", "frameParam", "lblBOD_0",
              "lblBOD_4", "txtAddTime", "txtDelThreshold", "cmdAdd"}) {
            QVERIFY2(!test::Find<QWidget>(screen, name)->isEnabled(), name);
        }
        QVERIFY(Box(screen, 0)->text().isEmpty());
        // Escape closes the screen without sending anything, and the menu comes back.
        QTest::keyClick(screen, Qt::Key_Escape);
        QTRY_VERIFY(screen.isNull());
        QVERIFY(f.CommandsSinceStartUp().empty());
        QVERIFY(f.Menu().isVisible());
    }
};

}  // namespace r5

QTEST_MAIN(r5::ShosaiBodTest)
#include "shosai_bod_test.moc"
