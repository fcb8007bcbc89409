// The common analog settings against the simulated adapter: the six commands in their order, the
// preferred port by port use, an adapter program without transfer while talking, an unanswered
// command, and the announcement chosen on the forwarding screen.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/forms/form_texts.h"
#include "platform/toolkit.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/gui/support/screen_flow.h"

namespace r5 {
namespace {

using test::Bits;
using test::Common;
using test::GuiFixture;
using Commands = std::vector<std::string>;
using test::GroupOf;

const char* const kNote =
    "このバージョンのＢｒｉｘｏｌａ４８では、三者通話機能\n"
    "および通信中転送機能がサポートされていません。\n"
    "三者通話機能、通信中転送機能を除き、登録されました。\n"
    "「ＯＫ」を押すと簡易設定画面に戻ります。";
const std::string kSection = "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通";

// One stored setting: its key, its code, and its model group (the same in the model now and in
// what the adapter lists).
struct Stored {
    const char* key;
    const char* code;
    GroupOf group;
    const char* bits;
};

constexpr GroupOf kThreeWay = test::GroupIn<&SettingsModel::Common_ThreeWayCall>;
constexpr GroupOf kForwarding = test::GroupIn<&SettingsModel::Common_CallTransfer>;
constexpr GroupOf kTalkie = test::GroupIn<&SettingsModel::Common_TransferTalkie>;
constexpr GroupOf kTalkingTransfer = test::GroupIn<&SettingsModel::Common_TalkingTransfer>;
constexpr GroupOf kExtension = test::GroupIn<&SettingsModel::Common_Extension>;
constexpr GroupOf kPriority = test::GroupIn<&SettingsModel::Common_PriorityPort>;

// The settings are in the model and the table now, in the adapter's listing, and in "R5.INI" once
// the program has ended.
void ExpectStored(GuiFixture& f, const std::vector<Stored>& stored) {
    const std::optional<SettingsModel> back = test::ReadBack(f);
    QVERIFY(back);
    for (const Stored& s : stored) {
        QVERIFY2(Common(f, s.key) == s.code, s.key);
        QVERIFY2(Bits(s.group(f.core.model)) == s.bits, s.key);
        QVERIFY2(Bits(s.group(*back)) == s.bits, s.key);
    }
    const SettingTable saved = test::SavedIni(f);
    QVERIFY(f.unloaded);
    for (const Stored& s : stored) QVERIFY2(saved.Get_Setting(kSection, s.key) == s.code, s.key);
}

// Port use of A, B and C as the adapter's digits ('2' not used).
void SetPortUse(GuiFixture& f, const char* uses, const char* priority) {
    f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
        s.options["$A1"] = std::string(1, uses[0]);
        s.options["$B1"] = std::string(1, uses[1]);
        s.options["$C1"] = std::string(1, uses[2]);
        s.options["$D3"] = priority;
    });
}

QRadioButton* Option(QWidget* screen, const QString& name) {
    return screen->findChild<QRadioButton*>(name);
}

}  // namespace

class KyotuTest : public QObject {
    Q_OBJECT

  private slots:
    // The announcement is chosen on the forwarding screen and sent between forwarding and
    // transfer while talking.
    void registersEveryGroupInOrder() {
        GuiFixture f;  // ports A and B in use, C not; pseudo forwarding; announcement 1
        QVERIFY(test::Started(f));
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(kyotu);
        QCOMPARE(kyotu->findChild<QLabel*>("lblFormTitle")->text(),
                 QStringLiteral("アナログポート共通登録"));
        QVERIFY(GuiFixture::Click(*kyotu, "optSanshatuwa_1"));
        QVERIFY(GuiFixture::Click(*kyotu, "optChakTenso_1"));
        QVERIFY(GuiFixture::Click(*kyotu, "cmdChakTenso"));
        QWidget* tenso = test::Shown("frmKanni_Tenso");
        QVERIFY(tenso);
        QVERIFY(!kyotu->isVisible());
        QVERIFY(Option(tenso, "optToki_1")->isChecked());
        QVERIFY(GuiFixture::Click(*tenso, "optToki_3"));
        QVERIFY(GuiFixture::Click(*tenso, "cmdEnd"));
        QTRY_VERIFY(kyotu->isVisible());
        QVERIFY(GuiFixture::Click(*kyotu, "optTusinchutenso_0"));
        QVERIFY(GuiFixture::Click(*kyotu, "optNaisenTuwa_1"));
        QVERIFY(GuiFixture::Click(*kyotu, "optYusenPort_2"));
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));

        QCOMPARE(f.CommandsSinceStartUp(),
                 (Commands{"AT$D5=1", "AT$X0=1", "AT$Z5=3", "AT$D6=1", "AT$D4=0", "AT$D3=2"}));
        QVERIFY(f.toolkit.shown.empty());
        QTRY_VERIFY(!test::Shown("frmKanni_Kyotu"));
        QVERIFY(f.Menu().isVisible());
        ExpectStored(f, {{"三者通話", "Y", kThreeWay, "010"},
                         {"着信転送", "Y", kForwarding, "010"},
                         {"転送ﾄｰｷｻｰﾋﾞｽ", "YY", kTalkie, "0001"},
                         {"通信中転送", "Y", kTalkingTransfer, "10"},
                         {"内線通話・転送", "N", kExtension, "01"},
                         {"ﾎﾟｰﾄ優先着信", "B", kPriority, "0010"}});
    }

    // A port that is not used cannot be preferred; with two or three not used none can.
    void preferredPortFollowsPortUse_data() {
        QTest::addColumn<QString>("uses");      // A, B, C: '2' not used
        QTest::addColumn<QString>("priority");  // the adapter's before
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("enabled");  // per option
        QTest::newRow("all used") << "010"
                                  << "2" << 2 << "1111";
        QTest::newRow("A not used, preferred") << "210"
                                               << "1" << 0 << "1011";
        QTest::newRow("B not used, preferred") << "020"
                                               << "2" << 0 << "1101";
        QTest::newRow("C not used, A preferred") << "012"
                                                 << "1" << 1 << "1110";
        QTest::newRow("A and B not used") << "221"
                                          << "3" << 0 << "1000";
        QTest::newRow("A and C not used") << "202"
                                          << "2" << 0 << "1000";
        QTest::newRow("B and C not used") << "022"
                                          << "1" << 0 << "1000";
        QTest::newRow("none used") << "222"
                                   << "3" << 0 << "1000";
    }
    void preferredPortFollowsPortUse() {
        QFETCH(QString, uses);
        QFETCH(QString, priority);
        QFETCH(int, shown);
        QFETCH(QString, enabled);
        GuiFixture f;
        SetPortUse(f, uses.toLatin1().constData(), priority.toLatin1().constData());
        QVERIFY(test::Started(f));
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(kyotu);
        QString offered;
        for (int k = 0; k < 4; ++k) {
            offered +=
                Option(kyotu, QStringLiteral("optYusenPort_%1").arg(k))->isEnabled() ? '1' : '0';
        }
        QCOMPARE(offered, enabled);
        QVERIFY(Option(kyotu, QStringLiteral("optYusenPort_%1").arg(shown))->isChecked());
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        QCOMPARE(f.CommandsSinceStartUp().back(), "AT$D3=" + std::to_string(shown));
        std::string bits = "0000";
        bits[shown] = '1';
        const char* codes[] = {"N", "A", "B", "C"};
        ExpectStored(f, {{"ﾎﾟｰﾄ優先着信", codes[shown], kPriority, bits.c_str()}});
    }

    // An adapter program without transfer while talking refuses its command: the rest is
    // registered, a note follows, and neither three-party calling nor transfer while talking is
    // kept as in use.
    void refusedTalkingTransferIsNotSupported() {
        GuiFixture f([](sim::SimConfig& c) { c.oldProgram = true; });
        QVERIFY(test::Started(f));
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(kyotu);
        QVERIFY(GuiFixture::Click(*kyotu, "optSanshatuwa_1"));
        QVERIFY(GuiFixture::Click(*kyotu, "optTusinchutenso_0"));
        std::size_t sentAtNote = 0;
        f.toolkit.onMessage = [&](const test::ShownMessage&) {
            sentAtNote = f.CommandsSinceStartUp().size();
        };
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));

        const Commands all{"AT$D5=1", "AT$X0=2", "AT$Z5=1", "AT$D6=1", "AT$D4=0", "AT$D3=2"};
        QCOMPARE(f.CommandsSinceStartUp(), all);
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string(kNote));
        QCOMPARE(f.toolkit.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
        QCOMPARE(f.toolkit.shown[0].title, std::string(kProductTitle));
        QCOMPARE(sentAtNote, all.size());
        QTRY_VERIFY(!test::Shown("frmKanni_Kyotu"));
        // The adapter took the three-party digit it was sent; the PC copy says not used.
        QCOMPARE(Common(f, "三者通話"), std::string("N"));
        QCOMPARE(Bits(f.core.model.Common_ThreeWayCall), std::string("100"));
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Bits(back->Common_ThreeWayCall), std::string("010"));
        ExpectStored(f, {{"通信中転送", "N", kTalkingTransfer, "01"},
                         {"着信転送", "P", kForwarding, "001"},
                         {"ﾎﾟｰﾄ優先着信", "B", kPriority, "0010"}});
    }

    // No answer is not a refusal: the registration stops with the failure message, and nothing
    // is stored, as not used or otherwise.
    void unansweredTalkingTransferStops() {
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT$D6=1"].silent = true; });
        QVERIFY(test::Started(f));
        const SettingsModel before = f.core.model;
        std::vector<std::string> codes;
        const char* keys[] = {"三者通話",   "着信転送",       "転送ﾄｰｷｻｰﾋﾞｽ",
                              "通信中転送", "内線通話・転送", "ﾎﾟｰﾄ優先着信"};
        for (const char* key : keys) codes.push_back(Common(f, key));
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(kyotu);
        QVERIFY(GuiFixture::Click(*kyotu, "optSanshatuwa_1"));
        QVERIFY(GuiFixture::Click(*kyotu, "optTusinchutenso_0"));
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));

        // Tried twice, then given up; the commands after it are not sent.
        QCOMPARE(f.CommandsSinceStartUp(),
                 (Commands{"AT$D5=1", "AT$X0=2", "AT$Z5=1", "AT$D6=1", "AT$D6=1"}));
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string(kCmdFailedMsg));
        QVERIFY(kyotu->isVisible());
        for (std::size_t k = 0; k < codes.size(); ++k) QCOMPARE(Common(f, keys[k]), codes[k]);
        QCOMPARE(f.core.model.Common_ThreeWayCall, before.Common_ThreeWayCall);
        QCOMPARE(f.core.model.Common_TalkingTransfer, before.Common_TalkingTransfer);
        QCOMPARE(f.core.xfer.Xfer_TalkieFailed, std::int16_t{0});
        kyotu->close();
        // What was accepted before the stop stays applied in the adapter; the PC copy keeps the
        // old value.
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Bits(back->Common_ThreeWayCall), std::string("010"));
        QCOMPARE(Bits(back->Common_TalkingTransfer), Bits(before.Common_TalkingTransfer));
        const SettingTable saved = test::SavedIni(f);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            QCOMPARE(saved.Get_Setting(kSection, keys[k]), codes[k]);
        }
    }
};

}  // namespace r5

QTEST_MAIN(r5::KyotuTest)
#include "kyotu_test.moc"
