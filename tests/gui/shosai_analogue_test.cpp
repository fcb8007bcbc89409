// The detailed analog-port screens against the simulated adapter: each port's commands with
// their digits, what is stored and what the adapter then reports, the power-failure and
// information-service rules, the confirmation, the Ronda check and a refused command.
#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <map>

#include "core/forms/form_texts.h"
#include "settings_tool/detailed/frmShosai_Analogue.h"
#include "tests/gui/support/screen_support.h"

namespace r5 {
namespace {

using Codes = std::map<std::string, std::string>;

// Part of the confirmation when the port refuses calls without a sub-address; tests compare the
// whole text, so wording and spacing must match the screen.
const std::string kNoSubAddressText =
    "  「ｻﾌﾞｱﾄﾞﾚｽなし着信」の設定は「着信しない」が選択されています。\n"
    "    ｻﾌﾞｱﾄﾞﾚｽのつけられない一般の電話回線からの電話の着信はすべて\n"
    "    拒否します。";
// Part of the confirmation when identified incoming is on.
const std::string kIdentifiedText =
    "  「識別着信」は「する」が選択されています。\n"
    "    一般の電話回線からの着信はすべて拒否します。\n"
    "    また、ＱＮＬ回線からの電話でも相手の電話番号登録を\n"
    "    していないと着信はすべて拒否します。";
// Ends every confirmation; with both warnings they are numbered ① and ② and joined by a blank line
// before it.
const std::string kQuestion = "\n\n    設定を登録してよいですか？";
// Shown by the information-service check for modem dial-in on a Ronda number that has no phone
// number.
const std::string kRondaMessage =
    "ロンダ情報に電話番号が指定されていません。\n"
    "ポルジオを使用する場合は必ず指定してください。";

// Create returns null for a port without a detailed analog screen, such as the data port, so Open
// is only called on a screen that exists; the QPointer turns null once the closed screen is
// deleted, which the tests wait for.
QPointer<frmShosai_Analogue> Open(test::GuiFixture& f, AdapterPort port) {
    QPointer<frmShosai_Analogue> screen = frmShosai_Analogue::Create(f.core, &f.Menu(), port);
    if (screen) screen->Open();
    return screen;
}

// Section of the settings table for port 'A', 'B' or 'C'.
std::string Section(char port) {
    return std::string("詳細ｱﾅﾛｸﾞ") + port + "ﾎﾟｰﾄ";
}

// The port's detailed groups of two models are the same.
bool SameDetail(const SettingsModel& a, const SettingsModel& b, char port) {
    const ConstAnalogDetailGroups x = AnalogDetailOf(a, port);
    const ConstAnalogDetailGroups y = AnalogDetailOf(b, port);
    // A group missing from the first model counts as equal, so ports without some groups, such as
    // C without power-failure settings, compare only by the groups they have.
    const auto same = [](const auto* p, const auto* q) { return !p || *p == *q; };
    return same(x.IdIncome, y.IdIncome) && same(x.NoSubAddrAnswer, y.NoSubAddrAnswer) &&
           same(x.HLC, y.HLC) && same(x.DialTimer, y.DialTimer) &&
           same(x.HookingTimer, y.HookingTimer) && same(x.PowerFailIncoming, y.PowerFailIncoming) &&
           same(x.PowerFailRinger, y.PowerFailRinger) && same(x.InfoNotify, y.InfoNotify) &&
           same(x.SubAddrNotify, y.SubAddrNotify) && same(x.RevPulse, y.RevPulse);
}

}  // namespace

class ShosaiAnalogueTest : public QObject {
    Q_OBJECT

  private slots:
    // The simulator's ports: A refuses calls without a sub-address and uses both information
    // services with the buzzer in a power failure; B has identified incoming and modem dial-in;
    // C has identified incoming and neither service.
    void registersEachPort() {
        // Each case lists the clicks made before "登録", the confirmation expected ("" when none is
        // shown), every command in order, and the table codes checked in memory and on disk.
        const struct {
            const char* name;
            AdapterPort port;
            std::initializer_list<const char*> clicks;
            std::string confirmation;  // "" for none
            std::vector<std::string> commands;
            Codes codes;
        } cases[] = {
            {"A as read",
             AdapterPort::A,
             {},
             kNoSubAddressText + kQuestion,
             {"AT$A3=0", "AT$A6=1", "AT$A4=1", "AT$A7=2", "AT$A8=2", "AT$D2=0", "AT$A11=4",
              "AT$A12=1", "AT$A13=1"},
             {{"識別着信", "N"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N"},
              {"高位ﾚｲﾔ整合性の使用", "Y"},
              {"ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "11"},
              {"ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "L"},
              {"停電時の着信", "Y"},
              {"停電時のﾘﾝｶﾞ鳴動", "N"},
              {"情報通知ｻｰﾋﾞｽ", "YM"},
              {"ｻﾌﾞｱﾄﾞﾚｽ通知", "Y"},
              {"ﾘﾊﾞｰｽﾊﾟﾙｽ", "Y"}}},
            // 着信しない in a power failure sends "AT$D2=3" whatever the ringer showed; the
            // sub-address notification is sent although "使用しない" disabled its frame.
            {"A changed",
             AdapterPort::A,
             {"optIdIncome_0", "optSubAddress_0", "optHLC_0", "optDial_3", "optFukking_0",
              "optTeiden_1", "optJohoTuchi_0", "optRevPulse_0"},
             kIdentifiedText + kQuestion,
             {"AT$A3=1", "AT$A6=0", "AT$A4=0", "AT$A7=3", "AT$A8=0", "AT$D2=3", "AT$A11=0",
              "AT$A12=1", "AT$A13=0"},
             {{"識別着信", "Y"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "Y"},
              {"高位ﾚｲﾔ整合性の使用", "N"},
              {"ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "13"},
              {"ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "S"},
              {"停電時の着信", "N"},
              {"停電時のﾘﾝｶﾞ鳴動", ""},
              {"情報通知ｻｰﾋﾞｽ", "N"},
              {"ｻﾌﾞｱﾄﾞﾚｽ通知", "Y"},
              {"ﾘﾊﾞｰｽﾊﾟﾙｽ", "N"}}},
            {"A ringer",
             AdapterPort::A,
             {"optSubAddress_0", "optRinga_0"},
             "",
             {"AT$A3=0", "AT$A6=0", "AT$A4=1", "AT$A7=2", "AT$A8=2", "AT$D2=1", "AT$A11=4",
              "AT$A12=1", "AT$A13=1"},
             {{"停電時の着信", "Y"}, {"停電時のﾘﾝｶﾞ鳴動", "Y"}}},
            {"B",
             AdapterPort::B,
             {"optDial_0", "optJohoTuchi_1", "optHLC_1"},
             kIdentifiedText + kQuestion,
             {"AT$B3=1", "AT$B6=0", "AT$B4=1", "AT$B7=0", "AT$B8=0", "AT$B11=1", "AT$B12=0",
              "AT$B13=0"},
             {{"識別着信", "Y"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "Y"},
              {"高位ﾚｲﾔ整合性の使用", "Y"},
              {"ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "5"},
              {"ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "S"},
              {"情報通知ｻｰﾋﾞｽ", "Y"},
              {"ｻﾌﾞｱﾄﾞﾚｽ通知", "N"},
              {"ﾘﾊﾞｰｽﾊﾟﾙｽ", "N"}}},
            {"C",
             AdapterPort::C,
             {"optIdIncome_0", "optSubAddress_1", "optFukking_2"},
             "①" + kNoSubAddressText + "\n\n②" + kIdentifiedText + kQuestion,
             {"AT$C3=1", "AT$C6=1", "AT$C4=0", "AT$C7=1", "AT$C8=2", "AT$C13=1"},
             {{"識別着信", "Y"},
              {"ｻﾌﾞｱﾄﾞﾚｽなし着信応答", "N"},
              {"高位ﾚｲﾔ整合性の使用", "N"},
              {"ﾀﾞｲﾔﾙ桁間ﾀｲﾏ", "9"},
              {"ﾌｯｷﾝｸﾞ検出ﾀｲﾏ", "L"},
              {"ﾘﾊﾞｰｽﾊﾟﾙｽ", "Y"}}},
        };
        // Each case gets a fresh fixture, so one case's registration never becomes the next case's
        // starting values.
        for (const auto& c : cases) {
            test::GuiFixture f;
            QVERIFY(test::StartShown(f));
            // IDOK answers the confirmation when a case shows one.
            f.toolkit.answers = {IDOK};
            QPointer<frmShosai_Analogue> screen = Open(f, c.port);
            QVERIFY2(screen && !f.Menu().isVisible(), c.name);
            // Worked from "A changed": optDial_3 is sent as AT$A7=3 and stored as "13", and
            // optTeiden_1 sends AT$D2=3 and stores the ringer as "".
            test::ClickAll(screen, c.clicks);
            test::ClickAll(screen, {"cmdAdd"});

            // Only port A sends AT$D2, and port C sends neither its 11 nor its 12 command, so the
            // number of commands differs per port.
            QVERIFY2(f.CommandsSinceStartUp() == c.commands, c.name);
            QVERIFY2(f.toolkit.shown.size() == (c.confirmation.empty() ? 0u : 1u), c.name);
            if (!c.confirmation.empty()) {
                QCOMPARE(f.toolkit.shown[0].text, c.confirmation);
                // The confirmation is an OK/Cancel warning under the product title.
                QCOMPARE(f.toolkit.shown[0].style, MB_OKCANCEL | MB_ICONEXCLAMATION);
                QCOMPARE(f.toolkit.shown[0].title, std::string(kProductTitle));
            }
            QTRY_VERIFY2(screen.isNull(), c.name);
            QVERIFY2(f.Menu().isVisible(), c.name);
            // PortIndex maps A, B and C to 0, 1 and 2 here, giving the letter for the section
            // name.
            const char port = "ABC"[PortIndex(c.port)];
            // SavedAndLoaded reads back the file written to disk, so each code is checked both in
            // the live table and after a round trip.
            const SettingTable saved = test::SavedAndLoaded(f);
            for (const auto& [key, code] : c.codes) {
                QVERIFY2(f.core.Setting_Table.Get_Setting(Section(port), key) == code, key.c_str());
                QVERIFY2(saved.Get_Setting(Section(port), key) == code, key.c_str());
            }
            // The adapter now reports what the model holds.
            QVERIFY2(SameDetail(test::Reread(f), f.core.model, port), c.name);
        }
    }

    void fillFollowsTheModel() {
        // An empty config lambda: the default simulator with no faults.
        test::GuiFixture f([](sim::SimConfig&) {});
        f.port.sim.WithSettings([](sim::AdapterSettings& s) {
            s.options["$A11"] = "0";  // no information service: no sub-address notification
            s.options["$D2"] = "3";   // calls refused in a power failure: no ringer
        });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Analogue> a = Open(f, AdapterPort::A);
        // "$D2" of "3" loads as optTeiden_1 and leaves both ringer buttons unset and disabled.
        QVERIFY(test::IsChecked(a, "optTeiden_1"));
        for (const char* name : {"optRinga_0", "optRinga_1"}) {
            QVERIFY(!test::IsChecked(a, name));
            QVERIFY(!test::Find<QRadioButton>(a, name)->isEnabled());
        }
        // Without an information service the sub-address notification frame is disabled but still
        // shows its loaded choice.
        QVERIFY(test::IsChecked(a, "optJohoTuchi_0"));
        QVERIFY(!test::Find<QGroupBox>(a, "frameSubaddTuchi")->isEnabled());
        QVERIFY(test::IsChecked(a, "optSubaddTuchi_1"));
        QVERIFY(test::Find<QRadioButton>(a, "optJohoTuchi_3")->isHidden());
        a->close();

        // Modem dial-in goes with the sub-address notification.
        QPointer<frmShosai_Analogue> b = Open(f, AdapterPort::B);
        // B's loaded "$B11" gives optJohoTuchi_2, modem dial-in, which enables the sub-address
        // notification frame.
        QVERIFY(test::IsChecked(b, "optJohoTuchi_2"));
        QVERIFY(test::Find<QGroupBox>(b, "frameSubaddTuchi")->isEnabled());
        // Port B has no power-failure frame at all, not just a disabled one.
        QVERIFY(!b->findChild<QGroupBox*>("frameTeiden"));
        b->close();

        QPointer<frmShosai_Analogue> c = Open(f, AdapterPort::C);
        // Port C shows none of these four frames.
        for (const char* frame :
             {"frameTeiden", "FrmRinga", "frameJohoTuchi", "frameSubaddTuchi"}) {
            QVERIFY2(!c->findChild<QGroupBox*>(frame), frame);
        }
        c->close();
        // No detailed analog screen is created for the data port.
        QVERIFY(!frmShosai_Analogue::Create(f.core, &f.Menu(), AdapterPort::Data));
    }

    // Back to 着信する with no ringer mode known: the ringer rings, and the model says so at once,
    // even when the screen is then cancelled.
    void ringerDefaultsToTheRinger() {
        test::GuiFixture f;
        f.port.sim.WithSettings([](sim::AdapterSettings& s) { s.options["$D2"] = "3"; });
        QVERIFY(test::StartShown(f));
        // "$D2" of "3" leaves no ringer mode known: both entries are 0.
        QCOMPARE(f.core.model.DetailA_PowerFailRinger, (OneHot<2>{0, 0}));
        QPointer<frmShosai_Analogue> screen = Open(f, AdapterPort::A);
        test::ClickAll(screen, {"optTeiden_0"});
        QVERIFY(test::Find<QGroupBox>(screen, "FrmRinga")->isEnabled());
        QVERIFY(test::IsChecked(screen, "optRinga_0"));
        // Choosing 着信する writes the ringer into the model right away, before any registration.
        QCOMPARE(f.core.model.DetailA_PowerFailRinger, (OneHot<2>{1, 0}));
        // Going back to 着信しない clears both ringer buttons.
        test::ClickAll(screen, {"optRinga_1", "optTeiden_1"});
        QVERIFY(!test::IsChecked(screen, "optRinga_0") && !test::IsChecked(screen, "optRinga_1"));
        test::ClickAll(screen, {"cmdCancel"});
        QTRY_VERIFY(screen.isNull());
        // Cancel sends nothing and does not undo the ringer value already written to the model.
        QVERIFY(f.CommandsSinceStartUp().empty());
        QCOMPARE(f.core.model.DetailA_PowerFailRinger, (OneHot<2>{1, 0}));
    }

    // Without the hook-flash timer in the listing the group stays disabled, sends nothing and
    // stores "".
    void hookTimerNotReported() {
        test::GuiFixture f;
        // Removing "$C8" from the adapter's listing means the hook-flash timer is not reported.
        f.port.sim.WithSettings([](sim::AdapterSettings& s) { s.options.erase("$C8"); });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Analogue> screen = Open(f, AdapterPort::C);
        QVERIFY(!test::Find<QGroupBox>(screen, "frameFukking")->isEnabled());
        for (const char* name : {"optFukking_0", "optFukking_1", "optFukking_2"}) {
            QVERIFY(!test::IsChecked(screen, name));
        }
        test::ClickAll(screen, {"optIdIncome_1", "cmdAdd"});
        // AT$C8 is left out of the usual order C3, C6, C4, C7, C8, C13.
        QCOMPARE(
            f.CommandsSinceStartUp(),
            (std::vector<std::string>{"AT$C3=0", "AT$C6=0", "AT$C4=0", "AT$C7=1", "AT$C13=1"}));
        QCOMPARE(f.core.Setting_Table.Get_Setting(Section('C'), "ﾌｯｷﾝｸﾞ検出ﾀｲﾏ"), std::string());
        // The model keeps all three entries 0 for a timer that was never reported.
        QCOMPARE(f.core.model.DetailC_HookingTimer, (OneHot<3>{0, 0, 0}));
    }

    // Modem dial-in rings on the port's Ronda numbers: with one of them unset the information
    // service is neither sent nor stored, and the rest is registered.
    void rondaNumbersForModemDialIn() {
        // rondaIn is port B's list, count the number of Ronda numbers, joho the information
        // service clicked, and refused whether the Ronda message is expected.
        const struct {
            const char* name;
            bool rondaOn;
            int count;
            const char* rondaIn;
            const char* joho;
            bool refused;
        } cases[] = {
            {"third number unset", true, 3, "3", "optJohoTuchi_2", true},
            {"both services", true, 3, "1,3", "optJohoTuchi_4", true},
            {"second of two unset", true, 2, "2", "optJohoTuchi_2", true},
            {"numbers set", true, 3, "1", "optJohoTuchi_2", false},
            {"caller display only", true, 3, "3", "optJohoTuchi_1", false},
            {"Ronda off", false, 3, "3", "optJohoTuchi_2", false},
        };
        for (const auto& c : cases) {
            test::GuiFixture f;
            // Only number 1 has a phone number, so B's list fails the check when it includes 2 or
            // 3 within the count.
            f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
                s.rondaOn = c.rondaOn;
                s.rondaCount = c.count;
                s.rondaIn[1] = c.rondaIn;
                s.rondaNumber = {"0312340001", "", ""};
            });
            QVERIFY(test::StartShown(f));
            const std::string before =
                f.core.Setting_Table.Get_Setting(Section('B'), "情報通知ｻｰﾋﾞｽ");
            QPointer<frmShosai_Analogue> screen = Open(f, AdapterPort::B);
            test::ClickAll(screen, {"optIdIncome_1", c.joho, "cmdAdd"});
            // Worked: "third number unset" has B on number 3 of 3 with only number 1 set, so modem
            // dial-in is refused; "caller display only" on the same list passes, since only modem
            // dial-in is checked.
            QVERIFY2(f.toolkit.CountShown(kRondaMessage) == (c.refused ? 1 : 0), c.name);
            if (c.refused) QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONINFORMATION);
            const auto sent = f.CommandsSinceStartUp();
            // A failed check drops only AT$B11: the rest is still sent, ending with AT$B13=0, and
            // the screen closes.
            const bool infoSent = std::ranges::any_of(
                sent, [](const std::string& s) { return s.starts_with("AT$B11="); });
            QVERIFY2(infoSent == !c.refused, c.name);
            QVERIFY2(sent.back() == "AT$B13=0", c.name);
            QTRY_VERIFY2(screen.isNull(), c.name);
            if (c.refused) {
                // The table keeps the value read before, while the model already holds the clicked
                // choice, index 2.
                QCOMPARE(f.core.Setting_Table.Get_Setting(Section('B'), "情報通知ｻｰﾋﾞｽ"), before);
                QCOMPARE(f.core.model.DetailB_InfoNotify, (OneHot<5>{0, 0, 1, 0, 0}));
            }
        }
    }

    void confirmationCancelledSendsNothing() {
        test::GuiFixture f;
        QVERIFY(test::StartShown(f));
        // IDCANCEL answers the confirmation, which must then stop the registration before any
        // command.
        f.toolkit.answers = {IDCANCEL};
        QPointer<frmShosai_Analogue> screen = Open(f, AdapterPort::A);
        // optIdIncome_0 adds identified incoming to A's refusal of calls without a sub-address, so
        // both warnings appear, numbered.
        test::ClickAll(screen, {"optIdIncome_0", "cmdAdd"});
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text,
                 "①" + kNoSubAddressText + "\n\n②" + kIdentifiedText + kQuestion);
        QVERIFY(f.CommandsSinceStartUp().empty());
        // The screen stays open after cancelling, so the settings can still be changed.
        QVERIFY(screen && screen->isVisible());
        screen->close();
    }

    // The commands before the refused one stay applied; the model and the table keep their
    // values.
    void refusedCommandStops() {
        // The simulator refuses exactly the AT$B7=1 that optDial_1 produces.
        test::GuiFixture f([](sim::SimConfig& c) { c.faults["AT$B7=1"].error = true; });
        QVERIFY(test::StartShown(f));
        QPointer<frmShosai_Analogue> screen = Open(f, AdapterPort::B);
        test::ClickAll(screen, {"optIdIncome_1", "optHLC_1", "optDial_1", "cmdAdd"});
        // Sending stops at the refused command; AT$B8 and the later commands are never sent.
        QCOMPARE(f.CommandsSinceStartUp(),
                 (std::vector<std::string>{"AT$B3=0", "AT$B6=0", "AT$B4=1", "AT$B7=1"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(screen && screen->isVisible());
        // The model and the table keep the HLC value read at start although AT$B4=1 went through;
        // rereading the adapter shows its new value {0, 1}.
        QCOMPARE(f.core.model.DetailB_HLC, (OneHot<2>{1, 0}));
        QCOMPARE(f.core.Setting_Table.Get_Setting(Section('B'), "高位ﾚｲﾔ整合性の使用"),
                 std::string("N"));
        QCOMPARE(test::Reread(f).DetailB_HLC, (OneHot<2>{0, 1}));
        screen->close();
        // Closing the screen after the failure brings the main window back.
        QVERIFY(f.Menu().isVisible());
    }
};

}  // namespace r5

// QTEST_MAIN creates the QApplication the screens need and runs every private slot.
QTEST_MAIN(r5::ShosaiAnalogueTest)
#include "shosai_analogue_test.moc"
