// The PAD profile screen against the simulated adapter: every parameter in X.28 PAD command mode,
// only P2, P3, P4 and P5/P12 in the other modes with the rest kept as read, flow control, a
// refused command, and the input checks of the numeric boxes on the screen itself.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "tests/gui/support/packet_flow.h"

using r5::sim::SimConfig;
using r5::test::GuiFixture;
using r5::test::PacketFlow;
using r5::test::Tabs;
using r5::test::TypeOver;
using r5::test::VisibleWindow;
using Commands = std::vector<std::string>;

namespace {

// For example, Section(3) is the profile-3 section whose keys the edits store under.
std::string Section(int profile) {
    return "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ" + std::to_string(profile);
}

// Same helpers as the common test, here taking QString names so that QFETCH values can be passed
// directly.
QRadioButton* Option(QWidget* screen, const QString& name) {
    return screen->findChild<QRadioButton*>(name);
}

QLineEdit* Box(QWidget* screen, const QString& name) {
    return screen->findChild<QLineEdit*>(name);
}

// A name that matches no widget counts as disabled.
bool Enabled(QWidget* screen, const QString& name) {
    auto* w = screen->findChild<QWidget*>(name);
    return w && w->isEnabled();
}

// One parameter changed: an option clicked, or a text typed into a box, on its tab.
struct Edit {
    int tab;
    const char* option;  // nullptr: none
    const char* box;     // nullptr: none
    // Used only when box is set; TypeOver replaces the box's whole text with it.
    const char* typed;
    const char* key;   // of the profile section
    const char* code;  // stored
};

// The simulator's profile 3 holds P1 35, P4 20, P10 80 and P14 10, so every box is in use; the
// edits move every parameter away from it.
const Edit kX28Edits[] = {
    {0, nullptr, "txtEscchar", "126", "ｴｽｹｰﾌﾟｷｬﾗｸﾀ", "126"},
    {0, "optEcho_0", nullptr, nullptr, "通信中ｴｺｰ制御", "N"},
    {0, "optDSchar_4", nullptr, nullptr, "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ", "126"},
    {0, nullptr, "txtIdolTimer", "255", "ｱｲﾄﾞﾙﾀｲﾏ", "255"},
    {0, "optFlow_1", nullptr, nullptr, "ﾌﾛｰ制御", "C"},
    {1, "optPADss_0", nullptr, nullptr, "PADｻｰﾋﾞｽ信号", "0"},
    {1, "optDataCancel_0", nullptr, nullptr, "ﾃﾞｰﾀ破棄", "N"},
    {1, nullptr, "txtCRpadding", "05", "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ", "05"},
    {1, nullptr, "txtCharLimit", "255", "1行の字数指定", "255"},
    {2, "optCRafterLF_5", nullptr, nullptr, "<CR>後の<LF>挿入", "7"},
    {2, nullptr, "txtLFpadding", "32", "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", "32"},
    {2, "optEditing_0", nullptr, nullptr, "編集機能", "N"},
    {2, nullptr, "txtCharDelChar", "065", "ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ", "065"},
    {2, nullptr, "txtLineDelChar", "0", "行削除用ｷｬﾗｸﾀ", "0"},
    {2, nullptr, "txtLineDispChar", "127", "行表示用ｷｬﾗｸﾀ", "127"},
};

// Values are sent without leading zeros; "<CR>受信時、<CR>ｴｺｰ後<LF>挿入" sends 7.
const Commands kX28Commands = {"ATP1=126",  "ATP2=0",   "ATP3=126", "ATP4=255", "ATP5=2",
                               "ATP12=2",   "ATP6=0",   "ATP8=0",   "ATP9=5",   "ATP10=255",
                               "ATP13=7",   "ATP14=32", "ATP15=0",  "ATP16=65", "ATP17=0",
                               "ATP18=127", "AT@PRS"};

// The tab is set first so the controls are enabled, and the option is clicked before typing:
// optIdolTimer_1 in kBasicEdits enables txtIdolTimer and fills its default, which TypeOver then
// replaces with "20".
void Apply(QWidget* screen, const Edit& e) {
    Tabs(screen)->setCurrentIndex(e.tab);
    if (e.option) Option(screen, e.option)->click();
    if (e.box) TypeOver(Box(screen, e.box), QString::fromUtf8(e.typed));
}

// The four parameters of every mode, and what the AT and V.25bis command modes send for them.
const Edit kBasicEdits[] = {
    {0, "optEcho_0", nullptr, nullptr, "通信中ｴｺｰ制御", "N"},
    {0, "optDSchar_0", nullptr, nullptr, "ﾃﾞｰﾀ送信ｷｬﾗｸﾀ", "0"},
    {0, "optIdolTimer_1", "txtIdolTimer", "20", "ｱｲﾄﾞﾙﾀｲﾏ", "20"},
    {0, "optFlow_2", nullptr, nullptr, "ﾌﾛｰ制御", "RC"},
};
// Flow control "RC" sends 3 to both P5 and P12, one after the other; "AT@PRS" always comes last.
const Commands kBasicCommands = {"ATP2=0", "ATP3=0", "ATP4=20", "ATP5=3", "ATP12=3", "AT@PRS"};

}  // namespace

class PacketProfileTest : public QObject {
    Q_OBJECT

  private slots:
    // X.28 PAD command mode, profile 3: every parameter read, changed and registered; the
    // adapter's profile and the table take them, the other profiles keep theirs.
    void x28EveryParameter() {
        // X.28 PAD mode on profile 3, where every box has a value, as the comment above kX28Edits
        // explains.
        PacketFlow p(3);
        QWidget* screen = p.Next(3);
        QVERIFY(screen);
        // The selection command names the chosen profile, here "AT@PR3".
        QCOMPARE(p.read, (Commands{"AT@PR3", "AT@PR", "AT@PAR"}));
        QVERIFY(!VisibleWindow("frmKanni_DchPacket"));
        QCOMPARE(screen->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("プロファイル番号Ｘ設定"));
        // The chosen profile number is shown in full-width digits.
        QCOMPARE(screen->findChild<QLabel*>("lblProfileNo")->text(), QStringLiteral("３"));
        QCOMPARE(screen->findChild<QLabel*>("lblPcktFWMode")->text(),
                 QStringLiteral(" X.28 PADｺﾏﾝﾄﾞﾓｰﾄﾞ"));
        // What the adapter holds.
        for (const char* shown : {"optEscchar_2", "optEcho_1", "optDSchar_3", "optIdolTimer_1",
                                  "optFlow_2", "optPADss_2", "optDataCancel_1", "optCharLimit_1",
                                  "optCRafterLF_2", "optLFpadding_1", "optEditing_1"}) {
            // Options as read from the simulator's profile 3.
            QVERIFY2(Option(screen, shown)->isChecked(), shown);
        }
        // Box texts as read, written without leading zeros.
        const struct {
            const char* box;
            const char* text;
        } read[] = {{"txtEscchar", "35"},     {"txtIdolTimer", "20"},   {"txtCRpadding", "5"},
                    {"txtCharLimit", "80"},   {"txtLFpadding", "10"},   {"txtCharDelChar", "127"},
                    {"txtLineDelChar", "24"}, {"txtLineDispChar", "65"}};
        for (const auto& r : read) QCOMPARE(Box(screen, r.box)->text(), QString(r.text));
        QCOMPARE(p.Setting(Section(3), "ｴｽｹｰﾌﾟｷｬﾗｸﾀ"), std::string("35"));

        // Every edit is a valid value, so no input message may appear while applying them.
        for (const Edit& e : kX28Edits) Apply(screen, e);
        QVERIFY(p.f.toolkit.shown.empty());
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // The commands drop leading zeros: "05" is sent as "ATP9=5" and "065" as "ATP16=65".
        QCOMPARE(p.Commands(), kX28Commands);
        QVERIFY(p.f.toolkit.shown.empty());
        QTRY_VERIFY(!VisibleWindow("frmKanni_Profile"));
        QVERIFY(VisibleWindow("frmKanni_DchPacket"));
        // The table stores the text as typed, so "065" keeps its zero.
        for (const Edit& e : kX28Edits) {
            QVERIFY2(p.Setting(Section(3), e.key) == e.code, e.key);
        }
        const r5::PktProfile& m = p.f.core.model.Pkt_Profile;
        // The escape box was already in use (optEscchar_2), so EscChar keeps its third place;
        // optCRafterLF_5 sets the sixth place of LFInsert.
        QCOMPARE(m.EscChar, (r5::OneHot<3>{0, 0, 1}));
        QCOMPARE(m.EscCharText, std::string("126"));
        QCOMPARE(m.LFInsert, (r5::OneHot<6>{0, 0, 0, 0, 0, 1}));
        QCOMPARE(m.CharDelete, std::string("065"));
        // Profile 4 was never read, so its section stays empty.
        QCOMPARE(p.Setting(Section(4), "ｴｽｹｰﾌﾟｷｬﾗｸﾀ"), std::string(""));  // never read

        // Read again: the adapter's profile 3 holds the values sent.
        screen = p.Next(3);
        QVERIFY(screen);
        // The adapter reports the stored values without leading zeros.
        QCOMPARE(Box(screen, "txtCharDelChar")->text(), QStringLiteral("65"));
        QCOMPARE(Box(screen, "txtCRpadding")->text(), QStringLiteral("5"));
        QVERIFY(Option(screen, "optCRafterLF_5")->isChecked());
        QVERIFY(Option(screen, "optFlow_1")->isChecked());
        // WithSettings gives direct access to the simulator's state; profile 4's entry at index 1
        // must still be 1.
        p.f.port.sim.WithSettings([](r5::sim::AdapterSettings& s) {
            QCOMPARE(s.profiles[4][1], 1);  // another profile, untouched
        });
    }

    // AT and V.25bis command modes edit only P2, P3, P4 and P5/P12: the rest is disabled on
    // every tab, not sent, and keeps in the model and the table what the adapter holds.
    void otherModesOnlyTheFour_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("label");
        // AT mode is tried on profile 0 and V.25bis on profile 3.
        QTest::newRow("AT") << 1 << 0 << " ATｺﾏﾝﾄﾞﾓｰﾄﾞ";
        QTest::newRow("V.25bis") << 2 << 3 << " V.25bisｺﾏﾝﾄﾞﾓｰﾄﾞ";
    }
    void otherModesOnlyTheFour() {
        QFETCH(int, mode);
        QFETCH(int, profile);
        QFETCH(QString, label);
        PacketFlow p(mode);
        QWidget* screen = p.Next(profile);
        QVERIFY(screen);
        QCOMPARE(screen->findChild<QLabel*>("lblPcktFWMode")->text(), label);
        const std::string section = Section(profile);
        // Snapshot of the X.28-only keys right after the read, to compare after the registration.
        const std::vector<std::pair<std::string, std::string>> x28Keys = {
            {"ｴｽｹｰﾌﾟｷｬﾗｸﾀ", p.Setting(section, "ｴｽｹｰﾌﾟｷｬﾗｸﾀ")},
            {"PADｻｰﾋﾞｽ信号", p.Setting(section, "PADｻｰﾋﾞｽ信号")},
            {"<CR>後のﾊﾟﾃﾞｨﾝｸﾞ", p.Setting(section, "<CR>後のﾊﾟﾃﾞｨﾝｸﾞ")},
            {"1行の字数指定", p.Setting(section, "1行の字数指定")},
            {"<LF>後のﾊﾟﾃﾞｨﾝｸﾞ", p.Setting(section, "<LF>後のﾊﾟﾃﾞｨﾝｸﾞ")},
            {"ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ", p.Setting(section, "ｷｬﾗｸﾀ削除用ｷｬﾗｸﾀ")},
            {"行表示用ｷｬﾗｸﾀ", p.Setting(section, "行表示用ｷｬﾗｸﾀ")},
        };
        // As read from the adapter, not the screen's design-time choices.
        QCOMPARE(x28Keys[5].second, std::string(profile == 3 ? "127" : "8"));
        // Copy of the model before the edits; the X.28 fields must still match it afterwards.
        const r5::PktProfile before = p.f.core.model.Pkt_Profile;

        // Controls of P1 and P6 to P18 on all three tabs; none may be enabled in these modes.
        const QStringList x28Controls = {
            "optEscchar_0",    "txtEscchar",     "frameEscchar",    "optPADss_1",
            "optDataCancel_1", "txtCRpadding",   "optCharLimit_1",  "txtCharLimit",
            "optCRafterLF_1",  "optLFpadding_1", "txtLFpadding",    "optEditing_1",
            "txtCharDelChar",  "txtLineDelChar", "txtLineDispChar", "frameCharDelChar"};
        for (int tab : {0, 1, 2, 0}) {
            Tabs(screen)->setCurrentIndex(tab);
            for (const QString& name : x28Controls)
                QVERIFY2(!Enabled(screen, name), qPrintable(name));
            // optEcho_0 is on tab 0 and follows the tab rule.
            QCOMPARE(Enabled(screen, "optEcho_0"), tab == 0);
            // P11 is shown as fixed; AT command mode disables it.
            QCOMPARE(Enabled(screen, "lblBaudrate"), mode != 1);
        }
        QVERIFY(p.f.toolkit.shown.empty());

        for (const Edit& e : kBasicEdits) Apply(screen, e);
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // Only P2, P3, P4, P5 and P12 are sent, then "AT@PRS".
        QCOMPARE(p.Commands(), kBasicCommands);
        QTRY_VERIFY(!VisibleWindow("frmKanni_Profile"));
        for (const Edit& e : kBasicEdits) QVERIFY2(p.Setting(section, e.key) == e.code, e.key);
        // Every X.28 key keeps the value it had after the read.
        for (const auto& [key, value] : x28Keys)
            QVERIFY2(p.Setting(section, key) == value, key.c_str());
        const r5::PktProfile& m = p.f.core.model.Pkt_Profile;
        // The idle timer value typed into the box reaches the model.
        QCOMPARE(m.IdleTimerText, std::string("20"));
        QCOMPARE(m.EscChar, before.EscChar);
        QCOMPARE(m.EscCharText, before.EscCharText);
        QCOMPARE(m.PadService, before.PadService);
        QCOMPARE(m.CharDelete, before.CharDelete);
        QCOMPARE(m.LineLengthText, before.LineLengthText);
    }

    void flowControlSendsP5ThenP12_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Commands>("sent");
        QTest::addColumn<QString>("code");
        QTest::newRow("なし") << "optFlow_0" << Commands{"ATP5=0", "ATP12=0"} << "N";
        QTest::newRow("CS") << "optFlow_1" << Commands{"ATP5=2", "ATP12=2"} << "C";
        QTest::newRow("RS/CS") << "optFlow_2" << Commands{"ATP5=3", "ATP12=3"} << "RC";
    }
    void flowControlSendsP5ThenP12() {
        QFETCH(QString, option);
        QFETCH(Commands, sent);
        QFETCH(QString, code);
        // No tab is chosen before the click, so the click only counts if tab 0, which holds the
        // flow options, is shown when the screen opens.
        PacketFlow p(1);
        QWidget* screen = p.Next(0);
        QVERIFY(screen);
        Option(screen, option)->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        const Commands all = p.Commands();
        // Six commands as in kBasicCommands; places 3 and 4 are P5 and P12, in that order.
        QCOMPARE(all.size(), std::size_t(6));
        QCOMPARE((Commands{all[3], all[4]}), sent);
        QCOMPARE(p.Setting(Section(0), "ﾌﾛｰ制御"), code.toStdString());
    }

    // A refused command stops the registration before "AT@PRS"; nothing is stored.
    void refusedCommandStoresNothing_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<int>("sent");
        // "ATP3=2" is the second command after "ATP2=0", and "AT@PRS" is the sixth.
        QTest::newRow("P3") << "ATP3=2" << 2;
        QTest::newRow("AT@PRS") << "AT@PRS" << 6;
    }
    void refusedCommandStoresNothing() {
        QFETCH(QString, refused);
        QFETCH(int, sent);
        // Only the named command is refused; every other command succeeds.
        PacketFlow p(1, [&](SimConfig& c) { c.faults[refused.toStdString()].error = true; });
        QWidget* screen = p.Next(0);
        QVERIFY(screen);
        // Changing echo means that a stored value would differ from the "Y" that was read.
        Option(screen, "optEcho_0")->click();
        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        // Sending stops at the refused command, which is the last one sent.
        QCOMPARE(p.Commands().size(), std::size_t(sent));
        QCOMPARE(p.Commands().back(), refused.toStdString());
        QCOMPARE(p.f.toolkit.CountShown(r5::kCmdFailedMsg), 1);
        // A fixed wait gives a pending close time to happen, so the next line can show that the
        // screen really stayed open.
        QTest::qWait(20);
        QVERIFY(VisibleWindow("frmKanni_Profile"));
        QCOMPARE(p.Setting(Section(0), "通信中ｴｺｰ制御"), std::string("Y"));  // as read
        // The model keeps the echo option as read, {0,1}.
        QCOMPARE(p.f.core.model.Pkt_Profile.Echo, (r5::OneHot<2>{0, 1}));
    }

    // The range rules after every change of a box, typed key by key or pasted, with their
    // messages; a refused box is emptied.
    void rangeRulesWhileTyping_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("messages");
        // Range message of the escape character; the line-length box has its own.
        const QString esc = "設定値は32から126までの範囲です。";
        const QString length = "設定値は32から255までの範囲です。";
        QTest::newRow("escape 12") << 0 << "txtEscchar"
                                   << "12"
                                   << "12" << QStringList{};
        QTest::newRow("escape 127") << 0 << "txtEscchar"
                                    << "127"
                                    << "" << QStringList{esc};
        QTest::newRow("escape 25") << 0 << "txtEscchar"
                                   << "25"
                                   << "25" << QStringList{};
        QTest::newRow("escape 31") << 0 << "txtEscchar"
                                   << "31"
                                   << "" << QStringList{esc};
        QTest::newRow("escape 32") << 0 << "txtEscchar"
                                   << "32"
                                   << "32" << QStringList{};
        QTest::newRow("idle 0") << 0 << "txtIdolTimer"
                                << "0"
                                << "" << QStringList{"設定値は1から255までの範囲です。"};
        // A non-digit key is dropped with its own message while the earlier digit stays; a value
        // out of range empties the box instead.
        QTest::newRow("idle letter") << 0 << "txtIdolTimer"
                                     << "2a"
                                     << "2" << QStringList{"数字を入力して下さい。"};
        QTest::newRow("line length 26") << 1 << "txtCharLimit"
                                        << "26"
                                        << "" << QStringList{length};
        QTest::newRow("line length 255") << 1 << "txtCharLimit"
                                         << "255"
                                         << "255" << QStringList{};
        QTest::newRow("line length 256") << 1 << "txtCharLimit"
                                         << "256"
                                         << "" << QStringList{length};
        QTest::newRow("CR padding 0") << 1 << "txtCRpadding"
                                      << "0"
                                      << "0" << QStringList{};
        QTest::newRow("CR padding 33") << 1 << "txtCRpadding"
                                       << "33"
                                       << "" << QStringList{"設定値は0から32までの範囲です。"};
        // A third digit in this box is refused as too long and leaves "32", with no range message.
        QTest::newRow("CR padding third digit")
            << 1 << "txtCRpadding"
            << "321"
            << "32" << QStringList{"入力した文字が長すぎます。"};
        QTest::newRow("LF padding 0") << 2 << "txtLFpadding"
                                      << "0"
                                      << "" << QStringList{"設定値は1から32までの範囲です。"};
        QTest::newRow("delete 0") << 2 << "txtCharDelChar"
                                  << "0"
                                  << "0" << QStringList{};
        QTest::newRow("display 128") << 2 << "txtLineDispChar"
                                     << "128"
                                     << "" << QStringList{"設定値は0から127までの範囲です。"};
    }
    void rangeRulesWhileTyping() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(QStringList, messages);
        PacketFlow p(3);
        QWidget* screen = p.Next(3);  // every box in use
        QVERIFY(screen);
        Tabs(screen)->setCurrentIndex(tab);
        QLineEdit* edit = Box(screen, box);
        QVERIFY(edit->isEnabled());
        edit->setFocus();
        // Emptying the box first makes the typed keys the box's whole text.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), after);
        QStringList shown;
        // Every message shown must carry the input-error title and the OK-with-exclamation style.
        for (const auto& m : p.f.toolkit.shown) {
            shown << QString::fromStdString(m.text);
            QCOMPARE(m.title, std::string(r5::kInputErrorTitle));
            QCOMPARE(m.style, r5::MB_OK | r5::MB_ICONEXCLAMATION);
        }
        // The list must match exactly: one message for a refused row, none otherwise.
        QCOMPARE(shown, messages);
    }

    void pastedValueFollowsTheRangeRule() {
        PacketFlow p(3);
        QWidget* screen = p.Next(3);
        QVERIFY(screen);
        // The escape box is on tab 0 and is used without switching tabs.
        QLineEdit* edit = Box(screen, "txtEscchar");
        edit->selectAll();
        edit->insert("127");  // as a paste or a drop replaces the text
        // A replaced text is checked as a whole: out of range, the box is emptied and one message
        // is shown.
        QCOMPARE(edit->text(), QString());
        QCOMPARE(p.f.toolkit.CountShown("設定値は32から126までの範囲です。"), 1);
    }

    // The check before registration: the first fault's message, its tab shown, its box focused
    // and, for a value out of range, emptied; nothing is sent.
    void checkBeforeRegistration_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("tab");  // where the box is edited
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");  // "" empties the box
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("escape 25")
            << 3 << 0 << ""
            << "txtEscchar"
            << "25"
            << "エスケープキャラクタの設定値は32から126までの範囲です。" << true;
        QTest::newRow("escape missing")
            << 3 << 0 << ""
            << "txtEscchar"
            << ""
            << "エスケープキャラクタの設定値を入力して下さい。" << false;
        QTest::newRow("idle missing") << 3 << 0 << ""
                                      << "txtIdolTimer"
                                      << ""
                                      << "アイドルタイマの設定値を入力して下さい。" << false;
        QTest::newRow("CR padding missing")
            << 3 << 1 << ""
            << "txtCRpadding"
            << ""
            << "＜ＣＲ＞後のパディングの設定値を入力して下さい。" << false;
        QTest::newRow("line length 1")
            << 3 << 1 << ""
            << "txtCharLimit"
            << "1"
            << "１行の字数指定の設定値は32から255までの範囲です。" << true;
        QTest::newRow("LF padding missing")
            << 3 << 2 << ""
            << "txtLFpadding"
            << ""
            << "＜ＬＦ＞後のパディングの設定値を入力して下さい。" << false;
        QTest::newRow("line display missing")
            << 3 << 2 << ""
            << "txtLineDispChar"
            << ""
            << "行表示用キャラクタの設定値を入力して下さい。" << false;
        // AT command mode checks only the idle timer; "あり" fills in 1, which is taken out.
        QTest::newRow("AT mode, idle missing")
            << 1 << 0 << "optIdolTimer_1"
            << "txtIdolTimer"
            << ""
            << "アイドルタイマの設定値を入力して下さい。" << false;
    }
    void checkBeforeRegistration() {
        QFETCH(int, mode);
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, emptied);
        PacketFlow p(mode);
        // In X.28 mode profile 3 puts every box in use; in AT mode profile 0 is read.
        QWidget* screen = p.Next(mode == 3 ? 3 : 0);
        QVERIFY(screen);
        Tabs(screen)->setCurrentIndex(tab);
        if (!option.isEmpty()) Option(screen, option)->click();
        QLineEdit* edit = Box(screen, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        // Leave the box's tab, so that the check has to bring it back.
        Tabs(screen)->blockSignals(true);
        Tabs(screen)->setCurrentIndex((tab + 1) % 3);
        Tabs(screen)->blockSignals(false);
        // No message yet, which confirms that the blocked switch ran no check.
        QVERIFY(p.f.toolkit.shown.empty());

        QVERIFY(GuiFixture::Click(*screen, "cmdAdd"));
        QCOMPARE(p.f.toolkit.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(p.f.toolkit.shown[0].text), message);
        QCOMPARE(p.f.toolkit.shown[0].title, std::string(r5::kInputErrorTitle));
        QCOMPARE(p.f.toolkit.shown[0].style, r5::MB_OK | r5::MB_ICONEXCLAMATION);
        QVERIFY(p.Commands().empty());
        // The check brings back the tab of the faulty box and focuses that box.
        QCOMPARE(Tabs(screen)->currentIndex(), tab);
        QVERIFY(edit->isEnabled());
        QCOMPARE(screen->focusWidget(), edit);
        // A value out of range is emptied; a missing value stays empty, as typed.
        QCOMPARE(edit->text(), emptied ? QString() : typed);
        QVERIFY(screen->isVisible());
    }

    // Leaving a tab runs the same check: a missing value brings its tab back.
    void tabSwitchTellsWhatIsMissing() {
        PacketFlow p(3);
        QWidget* screen = p.Next(3);
        QVERIFY(screen);
        Tabs(screen)->setCurrentIndex(1);
        QLineEdit* edit = Box(screen, "txtCRpadding");
        edit->setFocus();
        edit->selectAll();
        // Empties the CR padding box on tab 1; then switching tabs with signals on runs the check.
        QTest::keyClick(edit, Qt::Key_Backspace);
        Tabs(screen)->setCurrentIndex(2);
        QCOMPARE(p.f.toolkit.CountShown("＜ＣＲ＞後のパディングの設定値を入力して下さい。"), 1);
        // Exactly one message, the missing-value one, and tab 1 is shown again.
        QCOMPARE(p.f.toolkit.shown.size(), std::size_t(1));
        QCOMPARE(Tabs(screen)->currentIndex(), 1);
        QCOMPARE(screen->focusWidget(), edit);
        QVERIFY(p.Commands().empty());
    }

    // The options that switch a box give it a default text; the rest of the tab rule follows
    // the option.
    void optionsGiveTheirBoxDefaults() {
        PacketFlow p(3);
        QWidget* screen = p.Next(0);  // P1 "ＤＬＥ", P4, P10 and P14 "なし", their boxes empty
        QVERIFY(screen);
        // Each step sets a tab, optionally presets the box text, clicks an option, then checks the
        // box's text and state.
        const struct {
            int tab;
            const char* option;
            const char* preset;  // the box's text before the click; nullptr: as it is
            const char* box;
            const char* text;
            // For example, optEscchar_2 gives an empty box "32" but keeps a preset "127";
            // optEscchar_0 resets it to "32"; optEscchar_1 keeps the text, even an empty one, and
            // disables the box.
            bool enabled;
        } steps[] = {
            {0, "optEscchar_2", nullptr, "txtEscchar", "32", true},
            {0, "optEscchar_1", nullptr, "txtEscchar", "32", false},
            {0, "optEscchar_2", "127", "txtEscchar", "127", true},
            {0, "optEscchar_0", nullptr, "txtEscchar", "32", false},
            {0, "optEscchar_2", "", "txtEscchar", "32", true},
            {0, "optEscchar_1", "", "txtEscchar", "", false},
            {0, "optIdolTimer_1", nullptr, "txtIdolTimer", "1", true},
            {0, "optIdolTimer_0", "7", "txtIdolTimer", "7", false},
            {1, "optCharLimit_1", nullptr, "txtCharLimit", "32", true},
            {1, "optCharLimit_0", "", "txtCharLimit", "32", false},
            {1, "optCharLimit_1", "300", "txtCharLimit", "300", true},
            {1, "optCharLimit_0", nullptr, "txtCharLimit", "32", false},
            {2, "optLFpadding_1", nullptr, "txtLFpadding", "1", true},
            {2, "optLFpadding_0", "", "txtLFpadding", "", false},
        };
        // The tab is switched first so the step's option can be clicked.
        for (const auto& s : steps) {
            Tabs(screen)->setCurrentIndex(s.tab);
            if (s.preset) Box(screen, s.box)->setText(QString::fromUtf8(s.preset));
            Option(screen, s.option)->click();
            QVERIFY2(Box(screen, s.box)->text() == QString::fromUtf8(s.text), s.option);
            QVERIFY2(Box(screen, s.box)->isEnabled() == s.enabled, s.option);
        }
        // No message at all, even with "300" placed in the line-length box.
        QVERIFY(p.f.toolkit.shown.empty());
    }
};

// QTEST_MAIN creates the application object and runs every private slot in turn.
QTEST_MAIN(PacketProfileTest)
#include "packet_profile_test.moc"
