// Call forwarding against the simulated adapter: the forwarding screen's entry choice, its Ronda
// variants and the announcement it hands to the common settings; the entry screen's sources,
// its two commands, and a refused destination.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// Section of the saved settings table under which the announcement key and the forwarding source
// and destination keys are read back with Get_Setting.
const std::string kSection = "簡易ｱﾅﾛｸﾞﾎﾟｰﾄ共通";

// The number-distinction service of the simulated adapter: 1 off, 2 or 3 on with that many
// numbers.
void SetRonda(GuiFixture& f, int mode) {
    // Mode 1 turns the service off and still leaves the count at 2. Modes 2 and 3 turn it on with
    // that count, so SetRonda(f, 3) gives rondaOn true and rondaCount 3. Every caller runs this
    // before test::Started.
    f.port.sim.WithSettings([&](sim::AdapterSettings& s) {
        s.rondaOn = mode >= 2;
        s.rondaCount = mode >= 2 ? mode : 2;
    });
}

// Finds the button by object name among all descendants. The result is null for an unknown name,
// and callers dereference it directly, so the name has to exist on the screen.
QRadioButton* Option(QWidget* screen, const QString& name) {
    return screen->findChild<QRadioButton*>(name);
}

// The forwarding screen, opened from the common settings screen with its forwarding choice set
// to `forwarding` first.
QWidget* OpenTenso(GuiFixture& f, int forwarding = 1) {
    // Returns null when the common settings screen does not come up, so callers can QVERIFY the
    // result before clicking anything.
    QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
    if (!kyotu) return nullptr;
    // The forwarding choice is set before the button is pressed, so the forwarding screen opens
    // with it. In announcementOfferedWhenItCanBeSent, choice 2 is the pseudo kind that withholds
    // the announcement options.
    GuiFixture::Click(*kyotu, QStringLiteral("optChakTenso_%1").arg(forwarding));
    GuiFixture::Click(*kyotu, "cmdChakTenso");
    // Null if the forwarding screen is not shown after the button press.
    return test::Shown("frmKanni_Tenso");
}

// The entry screen of forwarding entry `entry`.
QWidget* OpenDialin(GuiFixture& f, int entry) {
    // Always goes through the default forwarding choice 1. It then checks the entry's option and
    // presses the setting button, so the entry screen opens for that entry.
    QWidget* tenso = OpenTenso(f);
    if (!tenso) return nullptr;
    GuiFixture::Click(*tenso, QStringLiteral("optUse_%1").arg(entry));
    GuiFixture::Click(*tenso, "cmdSetting");
    return test::Shown("frmKanni_Dialin");
}

// Collects the texts in list order, so comparing with a QStringList checks the order of the
// offered sources as well as their names.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Source and destination keys of entries 0 to 2.
const char* const kSourceKeys[] = {"契約者回線転送元番号", "ﾀﾞｲﾔﾙｲﾝ1転送元番号",
                                   "ﾀﾞｲﾔﾙｲﾝ2転送元番号"};
// Both key tables are indexed by entry 0 to 2. They have to keep the same order as the fields
// picked in SourceIn and DestinationIn, because registersAnEntry checks the model and the table
// with the same index.
const char* const kDestinationKeys[] = {"契約者回線転送先番号", "ﾀﾞｲﾔﾙｲﾝ1転送先番号",
                                        "ﾀﾞｲﾔﾙｲﾝ2転送先番号"};

// Returns a copy of the entry's source field. at() throws std::out_of_range for an entry outside 0
// to 2.
std::string SourceIn(const SettingsModel& m, int entry) {
    return std::array{m.Common_XferSrcMain, m.Common_XferSrcDialin1, m.Common_XferSrcDialin2}.at(
        entry);
}
// Picks the destination fields the same way, in the same entry order.
std::string DestinationIn(const SettingsModel& m, int entry) {
    return std::array{m.Common_XferDstMain, m.Common_XferDstDialin1, m.Common_XferDstDialin2}.at(
        entry);
}

}  // namespace

// Each slot builds its own GuiFixture rather than sharing one. The _data slots feed the rows that
// QFETCH reads by column name.
class ForwardingTest : public QObject {
    Q_OBJECT

  private slots:
    void entryCaptionsFollowRonda_data() {
        // mode is the SetRonda value, captions holds the expected texts of optUse_0 to optUse_2,
        // and count is the expected text of lblTensosaki.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("third");  // entry 2 offered
        QTest::addColumn<QString>("count");
        QTest::newRow("no Ronda") << 1
                                  << QStringList{"着信転送先番号(0)を設定する",
                                                 "着信転送先番号(1)を設定する",
                                                 "着信転送先番号(2)を設定する"}
                                  << true << "三カ所";
        // With two numbers, the first two entries take the Ronda captions. Entry 2 keeps its plain
        // caption but is hidden, since third is false.
        QTest::newRow("two numbers")
            << 2
            << QStringList{"ロンダ情報１の着信転送先番号を設定する",
                           "ロンダ情報２の着信転送先番号を設定する", "着信転送先番号(2)を設定する"}
            << false << "二カ所";
        QTest::newRow("three numbers") << 3
                                       << QStringList{"ロンダ情報１の着信転送先番号を設定する",
                                                      "ロンダ情報２の着信転送先番号を設定する",
                                                      "ロンダ情報３の着信転送先番号を設定する"}
                                       << true << "三カ所";
    }
    void entryCaptionsFollowRonda() {
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        QFETCH(bool, third);
        QFETCH(QString, count);
        GuiFixture f;
        SetRonda(f, mode);
        QVERIFY(test::Started(f));
        QWidget* tenso = OpenTenso(f);
        QVERIFY(tenso);
        // Opening the forwarding screen has to hide the common settings screen that opened it.
        QVERIFY(!test::Shown("frmKanni_Kyotu"));
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(Option(tenso, QStringLiteral("optUse_%1").arg(k))->text(), captions[k]);
        }
        // isVisible also needs the screen itself to be shown, which OpenTenso has already checked.
        QCOMPARE(Option(tenso, "optUse_2")->isVisible(), third);
        QCOMPARE(tenso->findChild<QLabel*>("lblTensosaki")->text(), count);
        // Entry 0 starts checked. The hidden lblChaksintenso mirrors the checked entry's index:
        // "0" now, and "1" after optUse_1 is clicked.
        QVERIFY(Option(tenso, "optUse_0")->isChecked());
        QCOMPARE(tenso->findChild<QLabel*>("lblChaksintenso")->text(), QString("0"));
        QVERIFY(!tenso->findChild<QLabel*>("lblChaksintenso")->isVisible());
        QVERIFY(GuiFixture::Click(*tenso, "optUse_1"));
        QCOMPARE(tenso->findChild<QLabel*>("lblChaksintenso")->text(), QString("1"));
    }

    // The announcement can be chosen only when the common settings can send it: the model has
    // one, the adapter took the last one, and forwarding is not the pseudo kind.
    void announcementOfferedWhenItCanBeSent_data() {
        // inModel keeps or clears the model's announcement, refused sets the earlier-refusal flag,
        // and forwarding is the choice OpenTenso sets. Only the first row meets all three
        // conditions for offering it.
        QTest::addColumn<bool>("inModel");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("forwarding");
        QTest::addColumn<bool>("offered");
        QTest::newRow("offered") << true << false << 1 << true;
        QTest::newRow("none in the model") << false << false << 1 << false;
        QTest::newRow("refused before") << true << true << 1 << false;
        QTest::newRow("pseudo forwarding") << true << false << 2 << false;
    }
    void announcementOfferedWhenItCanBeSent() {
        QFETCH(bool, inModel);
        QFETCH(bool, refused);
        QFETCH(int, forwarding);
        QFETCH(bool, offered);
        GuiFixture f;
        QVERIFY(test::Started(f));
        // Clearing Common_TransferTalkie after start-up means the model has no announcement when
        // the forwarding screen loads.
        if (!inModel) f.core.model.Common_TransferTalkie = {};
        // A value of 1 records that the adapter refused the last announcement, which is what a
        // refused AT$Z5 command leaves in refusedAnnouncement.
        f.core.xfer.Xfer_TalkieFailed = refused ? 1 : 0;
        QWidget* tenso = OpenTenso(f, forwarding);
        QVERIFY(tenso);
        QCOMPARE(tenso->findChild<QWidget*>("frameTokiService")->isEnabled(), offered);
        // There are four announcement options. The model's default announcement checks option 1
        // only, and none is checked when the model holds none.
        for (int k = 0; k < 4; ++k) {
            QRadioButton* option = Option(tenso, QStringLiteral("optToki_%1").arg(k));
            QCOMPARE(option->isEnabled(), offered);
            QCOMPARE(option->isChecked(), inModel && k == 1);
        }
        // "終了" keeps what is shown, offered or not.
        QVERIFY(GuiFixture::Click(*tenso, "cmdEnd"));
        // Bits gives one character per option, so "0100" means option 1. cmdEnd copies the shown
        // choice into Xfer_TalkieChoice even when the options are disabled.
        QCOMPARE(Bits(f.core.xfer.Xfer_TalkieChoice), std::string(inModel ? "0100" : "0000"));
    }

    // Only "終了" (or Escape) keeps the announcement chosen; the close box drops it, and so does
    // cancelling the common settings.
    void announcementKeptByTheEndButton_data() {
        // close picks how the forwarding screen is left: the end button, the Escape key, or
        // QWidget::close as the window's close box would do. sent is the third command of the next
        // common registration.
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("sent");
        QTest::newRow("end button") << "cmdEnd"
                                    << "AT$Z5=2";
        QTest::newRow("escape") << "escape"
                                << "AT$Z5=2";
        QTest::newRow("close box") << "box"
                                   << "AT$Z5=1";
    }
    void announcementKeptByTheEndButton() {
        QFETCH(QString, close);
        QFETCH(QString, sent);
        GuiFixture f;  // announcement 1
        QVERIFY(test::Started(f));
        QWidget* tenso = OpenTenso(f);
        QVERIFY(tenso);
        // Switches from the fixture's announcement 1 to option 2 before leaving the screen.
        QVERIFY(GuiFixture::Click(*tenso, "optToki_2"));
        if (close == "escape") {
            QTest::keyClick(tenso, Qt::Key_Escape);
        } else if (close == "box") {
            tenso->close();
        } else {
            QVERIFY(GuiFixture::Click(*tenso, close));
        }
        // QTRY_VERIFY polls, so a close that finishes through the event loop still passes.
        QTRY_VERIFY(!test::Shown("frmKanni_Tenso"));
        QWidget* kyotu = test::Shown("frmKanni_Kyotu");
        QVERIFY(kyotu);
        // The common registration sends AT$D5, then AT$X0, then the announcement, so index 2 is
        // the announcement command.
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        QCOMPARE(f.CommandsSinceStartUp().at(2), sent.toStdString());
        // A kept option 2 sends AT$Z5=2, is stored as "NY" and reads back as bits "0010". A
        // dropped choice falls back to AT$Z5=1, stored as "YN" and read back as "0100".
        const std::string code = sent.endsWith('2') ? "NY" : "YN";
        QCOMPARE(Common(f, "転送ﾄｰｷｻｰﾋﾞｽ"), code);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(Bits(back->Common_TransferTalkie), std::string(code == "NY" ? "0010" : "0100"));
        // The same code also lands in the saved table under kSection.
        QCOMPARE(test::SavedIni(f).Get_Setting(kSection, "転送ﾄｰｷｻｰﾋﾞｽ"), code);
    }

    void announcementNotRegisteredIsLostOnCancel() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* tenso = OpenTenso(f);
        // Option 3 is kept by cmdEnd but never registered, because the common settings are
        // cancelled afterwards.
        QVERIFY(GuiFixture::Click(*tenso, "optToki_3"));
        QVERIFY(GuiFixture::Click(*tenso, "cmdEnd"));
        QTRY_VERIFY(test::Shown("frmKanni_Kyotu"));
        QVERIFY(GuiFixture::Click(*test::Shown("frmKanni_Kyotu"), "cmdCancel"));
        // Cancelling the common settings returns to the menu.
        QTRY_VERIFY(f.Menu().isVisible());
        tenso = OpenTenso(f);
        QVERIFY(tenso);
        // Reopening shows the model's option 1 again. The empty command list below shows that the
        // cancel sent nothing.
        QVERIFY(Option(tenso, "optToki_1")->isChecked());
        QVERIFY(f.CommandsSinceStartUp().empty());
    }

    // A refused announcement leaves it out of the forwarding screen until a registration passes
    // that step again; a registration that stops before it changes nothing.
    void refusedAnnouncement() {
        // The default announcement command fails, so the first registration reaches it and stops
        // there.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT$Z5=1"].error = true; });
        QVERIFY(test::Started(f));
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        // The refused announcement is the last command sent, and no command after it is tried.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT$D5=2", "AT$X0=2", "AT$Z5=1"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        // The refusal is recorded in Xfer_TalkieFailed, and the common screen stays open after one
        // failure message.
        QCOMPARE(f.core.xfer.Xfer_TalkieFailed, std::int16_t{1});
        QVERIFY(kyotu->isVisible());
        QVERIFY(GuiFixture::Click(*kyotu, "cmdCancel"));

        QWidget* tenso = OpenTenso(f);
        // With the refusal recorded, the announcement frame is disabled.
        QVERIFY(!tenso->findChild<QWidget*>("frameTokiService")->isEnabled());
        QVERIFY(GuiFixture::Click(*tenso, "cmdEnd"));
        kyotu = test::Shown("frmKanni_Kyotu");
        QTRY_VERIFY(kyotu);
        // Configure replaces the whole fault set, so only AT$X0=1 now fails. That command is sent
        // ahead of the announcement step, so the flag stays 1.
        f.port.sim.Configure([](sim::SimConfig& c) {
            c.faults.clear();
            c.faults["AT$X0=1"].error = true;
        });
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        QCOMPARE(f.core.xfer.Xfer_TalkieFailed, std::int16_t{1});  // stopped before it

        // With no faults the registration completes, resets the flag to 0 and closes the common
        // screen. Reopening enables the frame again, and the table holds "YN" for announcement 1.
        f.port.sim.Configure([](sim::SimConfig& c) { c.faults.clear(); });
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        QTRY_VERIFY(!test::Shown("frmKanni_Kyotu"));
        QCOMPARE(f.core.xfer.Xfer_TalkieFailed, std::int16_t{0});
        tenso = OpenTenso(f);
        QVERIFY(tenso->findChild<QWidget*>("frameTokiService")->isEnabled());
        QCOMPARE(Common(f, "転送ﾄｰｷｻｰﾋﾞｽ"), std::string("YN"));
    }

    // Without an announcement in the model none is sent, and none is stored.
    void noAnnouncementSendsNone() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        // The announcement is cleared after start-up and before the common screen opens.
        f.core.model.Common_TransferTalkie = {};
        QWidget* kyotu = test::OpenEntry(f, 3, "frmKanni_Kyotu");
        QVERIFY(GuiFixture::Click(*kyotu, "cmdAdd"));
        const Commands sent = f.CommandsSinceStartUp();
        // Five commands are sent and none is an AT$Z5 command, so the registration skips the
        // announcement step instead of sending an empty value.
        QCOMPARE(sent.size(), std::size_t{5});
        QVERIFY(std::none_of(sent.begin(), sent.end(),
                             [](const std::string& c) { return c.starts_with("AT$Z5="); }));
        // Both the table and the saved file hold an empty value for the announcement key.
        QCOMPARE(Common(f, "転送ﾄｰｷｻｰﾋﾞｽ"), std::string());
        QCOMPARE(test::SavedIni(f).Get_Setting(kSection, "転送ﾄｰｷｻｰﾋﾞｽ"), std::string());
    }

    void announcementNoteFollowsTheFocus() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* tenso = OpenTenso(f);
        // Focus only moves among a window's widgets once that window is active, so the test waits
        // for activation before moving it.
        QApplication::setActiveWindow(tenso);
        QVERIFY(QTest::qWaitForWindowActive(tenso));
        auto* frameToki = tenso->findChild<QWidget*>("frameToki");
        auto* lblToki = tenso->findChild<QLabel*>("lblToki");
        // The note frame starts hidden. Focusing option 2 shows it with the text below, and moving
        // focus to an entry option hides it and empties the label.
        QVERIFY(!frameToki->isVisible());
        Option(tenso, "optToki_2")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(frameToki->isVisible());
        QCOMPARE(lblToki->text(),
                 QStringLiteral("注意！　発信ユーザに転送される旨を通知するトーキは\n"
                                "　　　　ないが、転送先ユーザに転送されてきている旨を\n"
                                "　　　　通知するトーキはある。"));
        Option(tenso, "optUse_1")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!frameToki->isVisible());
        QCOMPARE(lblToki->text(), QString());
    }

    // Each entry, with and without Ronda: its sources, its two commands, and the source and
    // destination in the model, the table, the adapter's listing and "R5.INI".
    void registersAnEntry_data() {
        // title is the entry screen's heading, sources holds the items of cmbMotoAdd, pick is the
        // index chosen before registering, and destination is the typed text.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("shown");  // the source shown on load
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("source");  // as sent and stored
        // Without Ronda the list starts with the none item, followed by the addresses. Picking
        // index 3 in the first row sends 0312345680, and index 0 in the second row sends an empty
        // source.
        const QStringList addresses{"設定なし", "0312345678", "0312345679", "0312345680",
                                    "0312345682"};
        QTest::newRow("dial-in 1")
            << 1 << 1 << "着信転送先番号(1)の設定" << addresses << "0312345679" << 3 << "456"
            << "0312345680";
        QTest::newRow("no source")
            << 1 << 0 << "着信転送先番号(0)の設定" << addresses << "0312345678" << 0 << ""
            << "";
        // With Ronda only the none item and the entry's own Ronda number are offered. Picking it
        // sends the number itself: 3 for entry 2 under three numbers, and 2 for entry 1 under two.
        QTest::newRow("Ronda 3, entry 2")
            << 3 << 2 << "ロンダ情報３の着信転送先番号の設定"
            << QStringList{"設定なし", "ロンダ情報３"} << "設定なし" << 1 << "0801112222"
            << "3";
        QTest::newRow("Ronda 2, entry 1")
            << 2 << 1 << "ロンダ情報２の着信転送先番号の設定"
            << QStringList{"設定なし", "ロンダ情報２"} << "設定なし" << 1 << "0455556666"
            << "2";
    }
    void registersAnEntry() {
        QFETCH(int, mode);
        QFETCH(int, entry);
        QFETCH(QString, title);
        QFETCH(QStringList, sources);
        QFETCH(QString, shown);
        QFETCH(int, pick);
        QFETCH(QString, destination);
        QFETCH(QString, source);
        GuiFixture f;
        SetRonda(f, mode);
        QVERIFY(test::Started(f));
        QWidget* dialin = OpenDialin(f, entry);
        QVERIFY(dialin);
        // The entry screen replaces the forwarding screen while it is open.
        QVERIFY(!test::Shown("frmKanni_Tenso"));
        QCOMPARE(dialin->findChild<QLabel*>("lblFormTitle")->text(), title);
        auto* cmbMotoAdd = dialin->findChild<QComboBox*>("cmbMotoAdd");
        QCOMPARE(Items(cmbMotoAdd), sources);
        QCOMPARE(cmbMotoAdd->currentText(), shown);
        auto* txtSakiAdd = dialin->findChild<QLineEdit*>("txtSakiAdd");
        // The destination box is loaded from the model's destination for this entry.
        QCOMPARE(txtSakiAdd->text(), QString::fromStdString(DestinationIn(f.core.model, entry)));
        cmbMotoAdd->setCurrentIndex(pick);
        // Clearing the box and typing key by key puts the destination through the box's input
        // handling, rather than setting the text directly.
        txtSakiAdd->clear();
        QTest::keyClicks(txtSakiAdd, destination);
        QVERIFY(GuiFixture::Click(*dialin, "cmdAdd"));

        const std::string e = std::to_string(entry);
        // Exactly two commands are sent, the source first. For the first row they are
        // AT$Z1=0312345680 and then AT$Y1=456.
        QCOMPARE(f.CommandsSinceStartUp(),
                 (Commands{"AT$Z" + e + "=" + source.toStdString(),
                           "AT$Y" + e + "=" + destination.toStdString()}));
        QTRY_VERIFY(!test::Shown("frmKanni_Dialin"));
        QVERIFY(test::Shown("frmKanni_Tenso"));
        // Xfer_Handover is back to 0 once the entry screen has closed.
        // forwardingScreenHandsOverToItsEntryScreen shows it is 1 while the entry screen is open.
        QCOMPARE(f.core.xfer.Xfer_Handover, std::int16_t{0});
        QCOMPARE(SourceIn(f.core.model, entry), source.toStdString());
        QCOMPARE(DestinationIn(f.core.model, entry), destination.toStdString());
        // The same index picks both the table key and the model field, so the key tables have to
        // follow entry order.
        QCOMPARE(Common(f, kSourceKeys[entry]), source.toStdString());
        QCOMPARE(Common(f, kDestinationKeys[entry]), destination.toStdString());
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(SourceIn(*back, entry), source.toStdString());
        QCOMPARE(DestinationIn(*back, entry), destination.toStdString());
        QVERIFY(GuiFixture::Click(*test::Shown("frmKanni_Tenso"), "cmdEnd"));
        QTRY_VERIFY(test::Shown("frmKanni_Kyotu"));
        // The common settings are cancelled, yet the saved file still holds the entry's values, so
        // the entry screen's registration is saved on its own.
        QVERIFY(GuiFixture::Click(*test::Shown("frmKanni_Kyotu"), "cmdCancel"));
        const SettingTable saved = test::SavedIni(f);
        QCOMPARE(saved.Get_Setting(kSection, kSourceKeys[entry]), source.toStdString());
        QCOMPARE(saved.Get_Setting(kSection, kDestinationKeys[entry]), destination.toStdString());
    }

    // A source the entry can no longer have shows as none.
    void sourceNoLongerOfferedShowsNone_data() {
        // source is written into the entry's model field before the screen opens, and shown is the
        // expected current text of cmbMotoAdd.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not a common address") << 1 << 2 << "0399999999"
                                              << "設定なし";
        // Under three numbers, entry 0 carries the first Ronda caption, so the number 2 shows as
        // none here. The next row shows the same number for entry 1.
        QTest::newRow("another Ronda number") << 3 << 0 << "2"
                                              << "設定なし";
        QTest::newRow("its Ronda number") << 3 << 1 << "2"
                                          << "ロンダ情報２";
        // A plain address is not offered once Ronda is on, so it shows as none.
        QTest::newRow("a number with Ronda") << 2 << 0 << "0312345678"
                                             << "設定なし";
    }
    void sourceNoLongerOfferedShowsNone() {
        QFETCH(int, mode);
        QFETCH(int, entry);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        GuiFixture f;
        SetRonda(f, mode);
        QVERIFY(test::Started(f));
        // Picks the entry's source field by pointer and overwrites it in place.
        std::array{&f.core.model.Common_XferSrcMain, &f.core.model.Common_XferSrcDialin1,
                   &f.core.model.Common_XferSrcDialin2}[entry]
            ->assign(source.toStdString());
        QWidget* dialin = OpenDialin(f, entry);
        QVERIFY(dialin);
        QCOMPARE(dialin->findChild<QComboBox*>("cmbMotoAdd")->currentText(), shown);
    }

    // Once the adapter took the source, the model and the table hold it even though the
    // destination was refused; the screen stays open.
    void refusedDestinationKeepsTheNewSource() {
        // Only the destination command for entry 1 with 456 fails.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT$Y1=456"].error = true; });
        SetRonda(f, 1);
        QVERIFY(test::Started(f));
        const std::string oldDestination = f.core.model.Common_XferDstDialin1;
        QWidget* dialin = OpenDialin(f, 1);
        QVERIFY(dialin);
        // Index 3 of the no-Ronda list is the address 0312345680.
        dialin->findChild<QComboBox*>("cmbMotoAdd")->setCurrentIndex(3);
        dialin->findChild<QLineEdit*>("txtSakiAdd")->setText("456");
        QVERIFY(GuiFixture::Click(*dialin, "cmdAdd"));

        // The source command went through before the destination was refused, and one failure
        // message was shown.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT$Z1=0312345680", "AT$Y1=456"}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(dialin->isVisible());
        // The accepted source is kept in the model, the table and the adapter's read-back. The
        // destination keeps its old value in all three.
        QCOMPARE(f.core.model.Common_XferSrcDialin1, std::string("0312345680"));
        QCOMPARE(Common(f, "ﾀﾞｲﾔﾙｲﾝ1転送元番号"), std::string("0312345680"));
        QCOMPARE(f.core.model.Common_XferDstDialin1, oldDestination);
        QCOMPARE(Common(f, "ﾀﾞｲﾔﾙｲﾝ1転送先番号"), oldDestination);
        const std::optional<SettingsModel> back = test::ReadBack(f);
        QVERIFY(back);
        QCOMPARE(back->Common_XferSrcDialin1, std::string("0312345680"));
        QCOMPARE(back->Common_XferDstDialin1, oldDestination);
    }

    void refusedSourceChangesNothing() {
        // Fails the empty-source command of entry 0, which is what index 0 of the list produces.
        GuiFixture f([](sim::SimConfig& c) { c.faults["AT$Z0="].error = true; });
        SetRonda(f, 1);
        QVERIFY(test::Started(f));
        const SettingsModel before = f.core.model;
        QWidget* dialin = OpenDialin(f, 0);
        dialin->findChild<QComboBox*>("cmbMotoAdd")->setCurrentIndex(0);
        QVERIFY(GuiFixture::Click(*dialin, "cmdAdd"));
        // After the refused source, the destination command is not sent.
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT$Z0="}));
        QCOMPARE(f.toolkit.CountShown(kCmdFailedMsg), 1);
        QVERIFY(dialin->isVisible());
        // The model and the table keep the source they had before the attempt.
        QCOMPARE(f.core.model.Common_XferSrcMain, before.Common_XferSrcMain);
        QCOMPARE(Common(f, "契約者回線転送元番号"), before.Common_XferSrcMain);
        // Escape is the cancel button.
        QTest::keyClick(dialin, Qt::Key_Escape);
        // Escape closes the entry screen, and the forwarding screen comes back.
        QTRY_VERIFY(test::Shown("frmKanni_Tenso"));
    }

    // The forwarding screen closing while its entry screen is open brings the entry screen back,
    // not the common settings.
    void forwardingScreenHandsOverToItsEntryScreen() {
        GuiFixture f;
        QVERIFY(test::Started(f));
        QWidget* dialin = OpenDialin(f, 0);
        QVERIFY(dialin);
        // Xfer_Handover is 1 while the entry screen is open over the forwarding screen.
        QCOMPARE(f.core.xfer.Xfer_Handover, std::int16_t{1});
        // The entry screen is hidden first, so it is visible afterwards only if closing the
        // forwarding screen shows it again.
        dialin->hide();
        const auto tensos = QApplication::topLevelWidgets();
        // Closes every top-level widget named as the forwarding screen.
        for (QWidget* w : tensos) {
            if (w->objectName() == "frmKanni_Tenso") w->close();
        }
        QVERIFY(dialin->isVisible());
        QVERIFY(!test::Shown("frmKanni_Kyotu"));
    }
};

}  // namespace r5

// QTEST_MAIN builds the QApplication and runs the private slots, each _data slot before its test.
QTEST_MAIN(r5::ForwardingTest)
#include "forwarding_test.moc"
