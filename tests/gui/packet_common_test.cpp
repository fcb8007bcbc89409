// The packet chooser and the common packet parameters against the simulated adapter: the profile
// list by command mode, the read and its failures, the tab rule, registration on every tab with
// the values each choice sends and stores, P61 and P62 by mode, and the IA5 rule of the answer
// information.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "core/forms/form_texts.h"
#include "core/r5_core.h"
#include "settings_tool/simple/frmKanni_DchPacket.h"
#include "tests/gui/support/packet_flow.h"

using r5::sim::SimConfig;
using r5::test::PacketFlow;
using r5::test::Tabs;
using r5::test::TypeOver;
using r5::test::VisibleWindow;

namespace {

// Section of the setting table that holds the common packet parameters; the tests both seed it and
// read it back.
const std::string kSection = "ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ";
// Texts of the two input-error messages for the answer information; the cases compare the shown
// message text with these exact strings.
const std::string kNotIA5 = "ＩＡ５キャラクタを入力して下さい。";
const std::string kTooLong = "入力した文字が長すぎます。";
// What the read sends, in order, for the common parameters: a profile selection, a read, then the
// parameter listing; a profile read for profile 3 sends "AT@PR3" instead of "AT@PR0".
const std::vector<std::string> kRead = {"AT@PR0", "AT@PR", "AT@PAR"};

// Finds a radio button by object name; findChild gives nullptr when no child has that name.
QRadioButton* Option(QWidget* screen, const char* name) {
    return screen->findChild<QRadioButton*>(QString::fromUtf8(name));
}

QLineEdit* Box(QWidget* screen, const char* name) {
    return screen->findChild<QLineEdit*>(QString::fromUtf8(name));
}

// A name that matches no widget counts as disabled here, so a check for false also holds when the
// name is absent.
bool Enabled(QWidget* screen, const char* name) {
    auto* w = screen->findChild<QWidget*>(QString::fromUtf8(name));
    return w && w->isEnabled();
}

// One option of each group, by tab, with what it sends and stores.
struct Change {
    // Tab that must be current before the click, since the tab rule disables the controls of every
    // other tab.
    int tab;
    const char* option;
    // Exact command the registration must send for this option, compared in kChanges order.
    const char* command;
    // Key in kSection whose stored code must become code.
    const char* key;
    const char* code;
};

// Away from what the simulated adapter holds in every group.
const Change kChanges[] = {
    {0, "optFacility_0", "ATP30=0", "ﾌｧｼﾘﾃｨ選択", "N"},
    {0, "optFirstSelect_1", "ATP31=1", "発信時ﾌｧｰｽﾄｾﾚｸﾄ", "U"},
    {0, "optProtocolID_0", "ATP32=0", "発呼要求ﾊﾟｹｯﾄのﾌﾟﾛﾄｺﾙID", "N"},
    {0, "optRevCharge_0", "ATP33=0", "着信課金要求の着信応答", "N"},
    {0, "optResetPackt_0", "ATP34=0", "ﾘｾｯﾄﾊﾟｹｯﾄ受信動作", "C"},
    {1, "optSPacktSize_0", "ATP43=7", "送信ﾊﾟｹｯﾄｻｲｽﾞ", "128"},
    {1, "optRPacktSize_1", "ATP44=8", "受信ﾊﾟｹｯﾄｻｲｽﾞ", "256"},
    {1, "optSWindwSize_3", "ATP45=5", "送信ｳｨﾝﾄﾞｳｻｲｽﾞ", "5"},
    {1, "optRWindwSize_0", "ATP46=2", "受信ｳｨﾝﾄﾞｳｻｲｽﾞ", "2"},
    {1, "optINC_0", "ATP61=0", "INCの付加情報", "N"},
    {1, "optCFIAB_0", "ATP62=0", "CFIABの付加情報", "N"},
};

}  // namespace

// Qt Test runs each private slot as a case; a slot ending in _data fills the rows that the slot of
// the same name fetches with QFETCH.
class PacketCommonTest : public QObject {
    Q_OBJECT

  private slots:
    // Mode numbers follow the row names: 1 AT, 2 V.25bis, 3 X.28 PAD. AT offers the single profile
    // "０", the other two offer ten.
    void chooserByCommandMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("profiles");
        QTest::newRow("AT") << 1 << QStringList{"０"};
        const QStringList ten{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
        QTest::newRow("V.25bis") << 2 << ten;
        QTest::newRow("X.28 PAD") << 3 << ten;
    }
    void chooserByCommandMode() {
        QFETCH(int, mode);
        QFETCH(QStringList, profiles);
        // PacketFlow opens the packet chooser for the given command mode against the simulated
        // adapter.
        PacketFlow p(mode);
        QWidget* chooser = p.Chooser();
        QVERIFY(chooser);
        // The main menu stays hidden for as long as the chooser is open.
        QVERIFY(!p.f.Menu().isVisible());
        QCOMPARE(chooser->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("パケット通信の設定"));
        auto* list = chooser->findChild<QComboBox*>("cmbProfileNo");
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        QCOMPARE(items, profiles);
        // The first profile is preselected.
        QCOMPARE(list->currentIndex(), 0);
        // The profile choice is offered only with the PAD parameters.
        QVERIFY(Option(chooser, "optDchPacket_0")->isChecked());
        // The false, true, false order checks that the PAD option enables the profile controls and
        // that going back disables them again.
        for (bool pad : {false, true, false}) {
            Option(chooser, pad ? "optDchPacket_1" : "optDchPacket_0")->click();
            QCOMPARE(Enabled(chooser, "cmbProfileNo"), pad);
            QCOMPARE(Enabled(chooser, "lblProfileNo"), pad);
            QCOMPARE(Enabled(chooser, "frameProfile"), pad);
        }
        // Toggling the options sends nothing to the adapter.
        QVERIFY(p.Commands().empty());
        // Escape answers "ｷｬﾝｾﾙ": the main window comes back.
        QTest::keyClick(chooser, Qt::Key_Escape);
        // QTRY_VERIFY keeps processing events until the condition holds or times out, so a close
        // that finishes on a later event-loop pass still passes.
        QTRY_VERIFY(!VisibleWindow("frmKanni_DchPacket"));
        QVERIFY(p.f.Menu().isVisible());
    }

    // A command mode without packet communication gets no chooser.
    void noChooserWithoutPacketModes() {
        // Modes -1 and 0 have no packet communication, so Create must return null; each mode gets
        // its own fixture, so the two runs share no state.
        for (int mode : {-1, 0}) {
            r5::test::GuiFixture f;
            f.core.connection.TA_Mode = mode;
            QWidget opener;
            QVERIFY(!r5::frmKanni_DchPacket::Create(f.core, &opener));
        }
    }

    void readFailureClosesTheChooser_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("sent");  // commands that reached the adapter
        // With profile -1 the first command is "AT@PR0", so refusing it stops after 1; profile 3
        // gets "AT@PR3" then a refused "AT@PR", which makes 2.
        QTest::newRow("selection refused") << -1 << "AT@PR0" << false << QStringList{} << 1;
        QTest::newRow("read refused") << 3 << "AT@PR" << false << QStringList{} << 2;
        // An unanswered command is sent twice.
        QTest::newRow("listing unanswered") << -1 << "AT@PAR" << true << QStringList{} << 4;
        // The listing starts normally and ends in "ERROR" after "AT@PR0", "AT@PR" and "AT@PAR",
        // which makes 3; a silent "AT@PAR" is tried twice, which makes 4 in the row above.
        QTest::newRow("error in the listing")
            << 3 << "AT@PAR" << false
            << QStringList{"PARAMETER LIST", "P001:035    P002:001    P003:018    P004:020",
                           "ERROR"}
            << 3;
    }
    void readFailureClosesTheChooser() {
        QFETCH(int, profile);
        QFETCH(QString, command);
        QFETCH(bool, silent);
        QFETCH(QStringList, lines);
        QFETCH(int, sent);
        // The fault is a plain error reply only when the row is neither silent nor gives a
        // listing, so the listing row fails through its own "ERROR" line.
        PacketFlow p(3, [&](SimConfig& c) {
            r5::sim::CommandFault& fault = c.faults[command.toStdString()];
            fault.silent = silent;
            fault.error = !silent && lines.isEmpty();
            for (const QString& line : lines) fault.lines.push_back(line.toStdString());
        });
        // Seeds "before" in the section and key the read would fill, common or profile 3, so the
        // test can see that a failed read writes nothing.
        const std::string section = profile < 0 ? kSection : "ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ3";
        const char* key = profile < 0 ? "ﾌｧｼﾘﾃｨ選択" : "ｴｽｹｰﾌﾟｷｬﾗｸﾀ";
        p.f.core.Setting_Table.Set_Setting(section, key, "before");

        // Next returns null when the read fails; p.read then holds every command that reached the
        // adapter.
        QVERIFY(!p.Next(profile));
        QCOMPARE(p.read.size(), std::size_t(sent));
        QCOMPARE(p.f.toolkit.CountShown(r5::kCmdFailedMsg), 1);
        // Exactly one failure message, shown with OK and an exclamation icon under the product
        // title.
        QCOMPARE(p.f.toolkit.shown[0].style, r5::MB_OK | r5::MB_ICONEXCLAMATION);
        QCOMPARE(p.f.toolkit.shown[0].title, std::string(r5::kProductTitle));
        QTRY_VERIFY(!VisibleWindow("frmKanni_DchPacket"));
        QVERIFY(p.f.Menu().isVisible());
        // The table keeps the seeded value, so nothing from the partial listing was stored.
        QCOMPARE(p.Setting(section, key), std::string("before"));
    }

    // V.25bis command mode: every group, P61 and P62 included, read, changed and registered; the
    // table, the file written at exit and a new read show the new values.
    void commonParametersRegistered() {
        // Mode 2 is V.25bis, the only mode where P61 and P62 are enabled.
        PacketFlow p(2);
        QWidget* screen = p.Next(-1);
        QVERIFY(screen);
        QCOMPARE(p.read, kRead);
        // The chooser is hidden while the common screen is shown.
        QVERIFY(!VisibleWindow("frmKanni_DchPacket"));
        QCOMPARE(screen->findChild<QLabel*>("lblPcktFWMode")->text(),
                 QStringLiteral(" V.25bisｺﾏﾝﾄﾞﾓｰﾄﾞ"));
        // What the adapter holds is shown and already in the table.
        for (const char* shown :
             {"optFacility_1", "optFirstSelect_2", "optProtocolID_2", "optRevCharge_1",
              "optResetPackt_1", "optSPacktSize_1", "optRPacktSize_0", "optSWindwSize_1",
              "optRWindwSize_3", "optINC_1", "optCFIAB_1"}) {
            // Each listed option is what the simulator holds; kChanges then picks a different
            // option in every group, so every registered value differs from the read one.
            QVERIFY2(Option(screen, shown)->isChecked(), shown);
        }
        QCOMPARE(Box(screen, "txtMyAddress")->text(), QStringLiteral("0312345000"));
        QCOMPARE(Box(screen, "txtMySubaddress")->text(), QStringLiteral("77"));
        // The trailing spaces of the read answer information are kept as they are.
        QCOMPARE(Box(screen, "txtChakInform")->text(), QStringLiteral("ABC  "));
        // The read already filled the table before any registration.
        QCOMPARE(p.Setting(kSection, "発信時ﾌｧｰｽﾄｾﾚｸﾄ"), std::string("R"));
        QCOMPARE(p.Setting(kSection, "受信ｳｨﾝﾄﾞｳｻｲｽﾞ"), std::string("5"));
        QCOMPARE(p.Setting(kSection, "着信応答通知情報"), std::string("ABC  "));

        // The tab is switched before each click because the option is disabled on any other tab;
        // the isEnabled check catches a wrong tab.
        for (const Change& c : kChanges) {
            Tabs(screen)->setCurrentIndex(c.tab);
            QVERIFY2(Option(screen, c.option)->isEnabled(), c.option);
            Option(screen, c.option)->click();
        }
        // Tab 2 holds the three text boxes.
        Tabs(screen)->setCurrentIndex(2);
        TypeOver(Box(screen, "txtMyAddress"), "0311112222");
        // Selecting all and pressing Backspace empties the subaddress, so the registration must
        // send "ATP52=" with an empty value.
        Box(screen, "txtMySubaddress")->selectAll();
        QTest::keyClick(Box(screen, "txtMySubaddress"), Qt::Key_Backspace);
        TypeOver(Box(screen, "txtChakInform"), "XYZ 123");
        QVERIFY(r5::test::GuiFixture::Click(*screen, "cmdAdd"));

        // The expected commands are the options in kChanges order, then P51, P52 and P53, so
        // kChanges must list the groups in the order the screen sends them.
        std::vector<std::string> expected;
        for (const Change& c : kChanges) expected.push_back(c.command);
        for (const char* text : {"ATP51=0311112222", "ATP52=", "ATP53=XYZ 123"}) {
            expected.push_back(text);
        }
        QCOMPARE(p.Commands(), expected);
        // A valid registration shows no message of any kind.
        QVERIFY(p.f.toolkit.shown.empty());
        // After registration the common screen closes and the chooser is shown again.
        QTRY_VERIFY(!VisibleWindow("frmKanni_DPacketKyotu"));
        QVERIFY(VisibleWindow("frmKanni_DchPacket"));
        for (const Change& c : kChanges) QCOMPARE(p.Setting(kSection, c.key), std::string(c.code));
        QCOMPARE(p.Setting(kSection, "自己ｱﾄﾞﾚｽ"), std::string("0311112222"));
        QCOMPARE(p.Setting(kSection, "自己ｻﾌﾞｱﾄﾞﾚｽ"), std::string(""));
        QCOMPARE(p.Setting(kSection, "着信応答通知情報"), std::string("XYZ 123"));
        const r5::SettingsModel& m = p.f.core.model;
        // optSWindwSize_3 sets the fourth of five places, {0,0,0,1,0}; optINC_0 sets the first of
        // two, {1,0}.
        QCOMPARE(m.PktCommon_SendWindowSize, (r5::OneHot<5>{0, 0, 0, 1, 0}));
        QCOMPARE(m.PktCommon_IncInfo, (r5::OneHot<2>{1, 0}));
        QCOMPARE(m.PktCommon_AnswerInfo, std::string("XYZ 123"));

        // Read again: the adapter took every change.
        screen = p.Next(-1);
        QVERIFY(screen);
        for (const Change& c : kChanges) QVERIFY2(Option(screen, c.option)->isChecked(), c.option);
        QCOMPARE(Box(screen, "txtChakInform")->text(), QStringLiteral("XYZ 123"));
        QVERIFY(r5::test::GuiFixture::Click(*screen, "cmdCancel"));
        QTRY_VERIFY(!VisibleWindow("frmKanni_DPacketKyotu"));
        QVERIFY(r5::test::GuiFixture::Click(*p.Chooser(), "cmdCancel"));
        QTRY_VERIFY(p.f.Menu().isVisible());

        // IDNO is queued as the toolkit's answer to any question asked while the menu closes; the
        // close must then unload the application.
        p.f.toolkit.answers = {r5::IDNO};
        p.f.Menu().close();
        QVERIFY(p.f.unloaded);
        // A fresh SettingTable loads R5.INI from the port's winDir, so the codes are checked on
        // disk rather than in memory.
        r5::SettingTable saved(p.f.port.winDir.path() / "R5.INI");
        saved.Load_IniSettings();
        for (const Change& c : kChanges) {
            QCOMPARE(saved.Get_Setting(kSection, c.key), std::string(c.code));
        }
        QCOMPARE(saved.Get_Setting(kSection, "着信応答通知情報"), std::string("XYZ 123"));
    }

    // The tab rule: only the controls of the tab shown are enabled; P61 and P62 only in
    // V.25bis command mode, where they are also sent and stored.
    void infoGroupsByMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::newRow("AT") << 1 << " ATｺﾏﾝﾄﾞﾓｰﾄﾞ";
        QTest::newRow("V.25bis") << 2 << " V.25bisｺﾏﾝﾄﾞﾓｰﾄﾞ";
        QTest::newRow("X.28 PAD") << 3 << " X.28 PADｺﾏﾝﾄﾞﾓｰﾄﾞ";
    }
    void infoGroupsByMode() {
        QFETCH(int, mode);
        QFETCH(QString, label);
        // P61 and P62 apply only in V.25bis command mode (mode 2).
        const bool info = mode == 2;
        PacketFlow p(mode);
        QWidget* screen = p.Next(-1);
        QVERIFY(screen);
        QCOMPARE(screen->findChild<QLabel*>("lblPcktFWMode")->text(), label);
        QCOMPARE(Enabled(screen, "frameINC"), info);
        QCOMPARE(Enabled(screen, "frameCFIAB"), info);

        // Sample controls for each of the three tabs, including the INC and CFIAB options on tab
        // 1.
        const std::vector<std::vector<const char*>> byTab = {
            {"optFacility_0", "optResetPackt_1"},
            {"optSPacktSize_0", "optRWindwSize_3", "optINC_1", "optCFIAB_0"},
            {"txtMyAddress", "txtMySubaddress", "txtChakInform"}};
        // Ending back on tab 0 checks that leaving tabs 1 and 2 disables their controls again.
        for (int shown : {0, 1, 2, 0}) {
            Tabs(screen)->setCurrentIndex(shown);
            for (int tab = 0; tab < 3; ++tab) {
                for (const char* name : byTab[tab]) {
                    const bool infoGroup =
                        QString(name).startsWith("optINC") || QString(name).startsWith("optCFIAB");
                    // Enabled only on the tab shown, and INC or CFIAB only in V.25bis as well; for
                    // example, in AT mode with tab 1 shown, optSPacktSize_0 is enabled and
                    // optINC_1 is not.
                    QVERIFY2(Enabled(screen, name) == (tab == shown && (!infoGroup || info)), name);
                }
            }
        }
        QVERIFY(r5::test::GuiFixture::Click(*screen, "cmdAdd"));
        const std::vector<std::string> sent = p.Commands();
        // The nine option groups plus P51 to P53 make 12 commands; V.25bis adds P61 and P62 for
        // 14.
        QCOMPARE(sent.size(), std::size_t(info ? 14 : 12));
        // Among the commands sent, only P61 and P62 begin with "ATP6".
        const bool sentInfo = std::ranges::any_of(
            sent, [](const std::string& cmd) { return cmd.starts_with("ATP6"); });
        QCOMPARE(sentInfo, info);
        // Outside V.25bis mode the groups are left cleared and their codes as read.
        const r5::SettingsModel& m = p.f.core.model;
        // In V.25bis the model holds the second option as read, {0,1}; in the other modes both
        // places are cleared, but the table keeps "Y" as read.
        QCOMPARE(m.PktCommon_IncInfo, (info ? r5::OneHot<2>{0, 1} : r5::OneHot<2>{0, 0}));
        QCOMPARE(m.PktCommon_CfiabInfo, (info ? r5::OneHot<2>{0, 1} : r5::OneHot<2>{0, 0}));
        QCOMPARE(p.Setting(kSection, "INCの付加情報"), std::string("Y"));
        QCOMPARE(p.Setting(kSection, "CFIABの付加情報"), std::string("Y"));
    }

    // The answer information goes inside "ATP53=": only printable IA5 characters, at most 128,
    // get into the box, however they come; and a text read from the adapter is checked again
    // at registration.
    void answerInfoTakesPrintableIA5Only() {
        PacketFlow p(3);
        QWidget* screen = p.Next(-1);
        QVERIFY(screen);
        // Tab 2 has to be shown, or the box is disabled and takes no input.
        Tabs(screen)->setCurrentIndex(2);
        QLineEdit* box = Box(screen, "txtChakInform");
        // Puts the text on the system clipboard and calls QLineEdit::paste, so the check must also
        // cover the paste path.
        const auto paste = [box](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            box->paste();
        };
        const struct {
            const char* name;
            std::function<void()> edit;
            QString after;
            const std::string* message;  // nullptr: none
        } cases[] = {
            {"typed", [box] { QTest::keyClicks(box, "Hi!"); }, "ABCHi!", nullptr},
            {"Enter", [box] { QTest::keyClick(box, Qt::Key_Return); }, "ABC", nullptr},
            {"pasted CR LF", [&] { paste("D\r\nE"); }, "ABC", &kNotIA5},
            {"pasted LF", [&] { paste("D\nE"); }, "ABC", &kNotIA5},
            {"pasted CR", [&] { paste("D\r"); }, "ABC", &kNotIA5},
            {"pasted DEL", [&] { paste("D\x7f"); }, "ABC", &kNotIA5},
            {"pasted kana", [&] { paste("ｱ"); }, "ABC", &kNotIA5},
            {"input method",
             [box] {
                 // Commits a full-width character through an input-method event, a path that
                 // bypasses key events.
                 QInputMethodEvent commit;
                 commit.setCommitString(QStringLiteral("Ａ"));
                 QApplication::sendEvent(box, &commit);
             },
             "ABC", &kNotIA5},
            {"pasted 200", [&] { paste(QString(200, 'x')); }, "ABC", &kTooLong},
            {"pasted up to 128", [&] { paste(QString(125, 'x')); }, "ABC" + QString(125, 'x'),
             nullptr},
        };
        // Every case starts from "ABC" with the cursor at the end and no message, so after is the
        // text the edit leaves behind; 125 pasted characters make exactly 128 and are taken, while
        // 200 are refused and leave "ABC".
        for (const auto& c : cases) {
            box->setText("ABC");
            box->setFocus();
            // end(false) moves the cursor without selecting, so an edit appends instead of
            // replacing.
            box->end(false);
            p.f.toolkit.shown.clear();
            c.edit();
            QVERIFY2(box->text() == c.after, c.name);
            QVERIFY2(p.f.toolkit.shown.size() == (c.message ? 1u : 0u), c.name);
            if (c.message) {
                QCOMPARE(p.f.toolkit.shown[0].text, *c.message);
                QCOMPARE(p.f.toolkit.shown[0].title, std::string(r5::kInputErrorTitle));
            }
        }
        box->setText("ABC");
        QVERIFY(r5::test::GuiFixture::Click(*screen, "cmdAdd"));
        // P53 is the last command sent, and it carries the text exactly as it is in the box.
        QCOMPARE(p.Commands().back(), std::string("ATP53=ABC"));
    }

    void answerInfoReadIsCheckedAtRegistration_data() {
        // The listed bytes are CP932, as the adapter sends them; the read column is how the box
        // must show them.
        QTest::addColumn<QByteArray>("listed");  // CP932, as the adapter sends it
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("message");
        QTest::newRow("kana") << QByteArray("AB\xB1\xB2") << "ABｱｲ"
                              << QString::fromStdString(kNotIA5);
        QTest::newRow("tab") << QByteArray("AB\tC") << "AB\tC" << QString::fromStdString(kNotIA5);
        // 130 characters, two over the 128 limit.
        QTest::newRow("too long") << QByteArray(130, 'x') << QString(130, 'x')
                                  << QString::fromStdString(kTooLong);
    }
    void answerInfoReadIsCheckedAtRegistration() {
        QFETCH(QByteArray, listed);
        QFETCH(QString, read);
        QFETCH(QString, message);
        PacketFlow p(2);
        // Changes the simulator's stored answer information before the read.
        p.f.port.sim.WithSettings(
            [&](r5::sim::AdapterSettings& s) { s.packetAnswerInfo = listed.toStdString(); });
        QWidget* screen = p.Next(-1);
        QVERIFY(screen);
        // The read text goes into the box without the input check; only the registration checks
        // it.
        QCOMPARE(Box(screen, "txtChakInform")->text(), read);
        p.f.toolkit.shown.clear();
        QVERIFY(r5::test::GuiFixture::Click(*screen, "cmdAdd"));
        QCOMPARE(p.f.toolkit.shown.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(p.f.toolkit.shown[0].text), message);
        QCOMPARE(p.f.toolkit.shown[0].title, std::string(r5::kInputErrorTitle));
        // A refused check sends nothing, brings tab 2 back, enables and focuses the box, and
        // leaves the screen open.
        QVERIFY(p.Commands().empty());
        QCOMPARE(Tabs(screen)->currentIndex(), 2);
        QVERIFY(Enabled(screen, "txtChakInform"));
        QCOMPARE(screen->focusWidget(), Box(screen, "txtChakInform"));
        QVERIFY(screen->isVisible());
    }

    // The digit boxes: digits only, 15 and 38 at most, pasted or typed.
    void addressBoxesTakeDigits() {
        // In AT command mode the address boxes are on tab 2 as well.
        PacketFlow p(1);
        QWidget* screen = p.Next(-1);
        QVERIFY(screen);
        Tabs(screen)->setCurrentIndex(2);
        const struct {
            const char* box;
            QString typed;
            QString after;
            const char* message;
        } cases[] = {
            {"txtMyAddress", QString(15, '1'), QString(15, '1'), nullptr},
            {"txtMyAddress", QString(16, '1'), QString(15, '1'), "入力した文字が長すぎます。"},
            {"txtMySubaddress", QString(39, '2'), QString(38, '2'), "入力した文字が長すぎます。"},
            {"txtMySubaddress", "12a", "12", "数字を入力して下さい。"},
        };
        // keyClicks types one key at a time, so a refused key is dropped while the earlier keys
        // stay: "12a" leaves "12", and the 16th digit leaves 15.
        for (const auto& c : cases) {
            QLineEdit* box = Box(screen, c.box);
            box->clear();
            p.f.toolkit.shown.clear();
            QTest::keyClicks(box, c.typed);
            QCOMPARE(box->text(), c.after);
            QCOMPARE(p.f.toolkit.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.message) QCOMPARE(p.f.toolkit.shown[0].text, std::string(c.message));
        }
    }
};

// QTEST_MAIN creates the application object and runs every private slot in turn.
QTEST_MAIN(PacketCommonTest)
#include "packet_common_test.moc"
