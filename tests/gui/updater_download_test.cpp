// The update from "はい(&Y)" on, against the simulated adapter: the window each result leads to,
// the error window's retry and cable hints, a file gone after it was chosen, and the windows that
// save "R5.INI" and end the updater.
#include "tests/gui/support/updater_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "core/updater/updater_texts.h"
#include "tests/support/held_answer.h"

using r5::sim::FrameToken;
using r5::sim::SimConfig;
using r5::test::GuiSim;
using r5::test::UpdaterFixture;
using Commands = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kImageSize = 6000;  // blocks 1 and 0

const Commands kWholeImage = {"AT@FWDL", FrameToken(1, 4086), FrameToken(0, 6000 - 4086), "<EOT>"};

// Block 0 refused twice: the download fails with "0100".
void RefusesBlock0Twice(SimConfig& c) {
    c.download.blockFaults[0].nak = true;
    c.download.blockFaults[0].times = 2;
}

// Return on the button named `name` of `window`, as a user presses it once the button has the
// focus.
void PressReturn(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(name);
    QVERIFY(button);
    window.activateWindow();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
}

QString Text(QWidget* window, const char* label) {
    return window->findChild<QLabel*>(label)->text();
}

// The updater over the simulator, started, with an image chosen.
struct Chosen : UpdaterFixture {
    explicit Chosen(bool usb = false, const std::function<void(SimConfig&)>& configure = {})
        : UpdaterFixture(configure) {
        received = port.winDir / "received.bin";
        port.sim.Configure([&](SimConfig& c) { c.download.imageFile = received.string(); });
        if (!StartUp()) QTest::qFail("start-up", __FILE__, __LINE__);
        image = Image("NEW.BIN", kImageSize, usb);
        Choose(image);
    }

    bool Arrived() const { return r5::test::ReadBytes(received) == r5::test::ReadBytes(image); }

    fs::path image;
    fs::path received;
};

}  // namespace

class UpdaterDownloadTest : public QObject {
    Q_OBJECT

  private slots:
    // A whole image leads to the end window of its model; the start window stays hidden.
    void aWholeImageReachesItsEndWindow_data() {
        QTest::addColumn<bool>("usb");
        QTest::addColumn<QString>("window");
        QTest::newRow("normal") << false << "frmLoadEnd";
        QTest::newRow("USB") << true << "frmLoadEnd_USB";
    }
    void aWholeImageReachesItsEndWindow() {
        QFETCH(bool, usb);
        QFETCH(QString, window);
        Chosen f(usb);
        f.Yes();
        QVERIFY(f.Arrived());
        QWidget* end = UpdaterFixture::Shown(window);
        QVERIFY(end);
        QVERIFY(!f.start.isVisible());
        QVERIFY(!UpdaterFixture::Shown("frmLoad"));
        QVERIFY(f.start.findChildren<QWidget*>("frmLoad").isEmpty());
        QVERIFY(f.toolkit.shown.empty());
        // Nothing is saved yet, and the port stays open at the speed found.
        QVERIFY(f.Ini().empty());
        QCOMPARE(f.core.serial.Get_PortName(), std::string("COM1"));
        QVERIFY(!f.unloaded);
        QVERIFY(end->findChild<QPushButton*>("cmdEnd")->isEnabled());
    }

    // "終了" of the USB end window saves the filtered "R5.INI" and ends the updater.
    void theUsbEndSavesAndEnds() {
        Chosen f(true);
        f.Yes();
        QWidget* end = UpdaterFixture::Shown("frmLoadEnd_USB");
        QVERIFY(end);
        QVERIFY(GuiSim::Click(*end, "cmdEnd"));
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        QVERIFY(!UpdaterFixture::Shown("frmLoadEnd_USB"));
        QVERIFY(!f.start.isVisible());
        const std::string ini = f.Ini();
        QVERIFY(ini.find("COMﾎﾟｰﾄ=COM1\r\n") != std::string::npos);
        // Model type 0: the bandwidth-on-demand section, no packet section.
        QVERIFY(ini.find("[BOD機能設定]") != std::string::npos);
        QVERIFY(ini.find("[ﾊﾟｹｯﾄ通信共通ﾊﾟﾗﾒｰﾀ]") == std::string::npos);
    }

    // A block refused twice: the error window with "0100"; "再実行" hides it and sends the whole
    // image again from "AT@FWDL", behind a progress window that starts from "０％終了".
    void aProtocolFailureIsRetried() {
        Chosen f(false, RefusesBlock0Twice);
        f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QVERIFY(err);
        QCOMPARE(Text(err, "lblErr"), QString("(エラー 0100)"));
        QVERIFY(!f.start.isVisible());
        QCOMPARE(f.CommandsSinceStartUp(), (Commands{"AT@FWDL", FrameToken(1, 4086),
                                                     FrameToken(0, 1914), FrameToken(0, 1914)}));

        f.port.sim.ClearCommands();
        // Answered once seen: the progress window is surely seen before the first block.
        f.port.sim.HoldAnswer("AT@FWDL");
        QStringList seen;  // the error window and the percentage while the image goes again
        f.toolkit.onEvents = r5::test::ReleaseWhen(f.port.sim, [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            if (progress) {
                seen << QString("%1 %2").arg(err->isVisible()).arg(Text(progress, "lblPercent"));
            }
            return progress != nullptr;
        });
        QVERIFY(GuiSim::Click(*err, "cmdRetry"));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), QString("0 ０％終了"));
        QVERIFY(!seen.contains(QString("1 ０％終了")));
        QCOMPARE(f.port.sim.Commands(), kWholeImage);
        QVERIFY(f.Arrived());
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
        QVERIFY(!err->isVisible());
    }

    // A retry that fails again shows the same error window with the new code.
    void aRetryThatFailsAgain() {
        Chosen f(false, [](SimConfig& c) {
            c.download.blockFaults[1].nak = true;
            c.download.blockFaults[1].times = 4;
        });
        f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QVERIFY(err);
        QLabel* code = err->findChild<QLabel*>("lblErr");
        code->setText("(エラー ----)");  // what the retry writes is seen
        QVERIFY(GuiSim::Click(*err, "cmdRetry"));
        QCOMPARE(UpdaterFixture::Shown("frmLoadErr"), err);
        QCOMPARE(code->text(), QString("(エラー 0100)"));
        QCOMPARE(f.start.findChildren<QWidget*>("frmLoadErr").size(), 1);
    }

    // The chosen file is gone when the update starts: "ファイルオープンエラー" and back to the
    // window the update was started from, with nothing sent to the adapter.
    void aFileGoneSinceTheChoice_data() {
        QTest::addColumn<bool>("retry");
        QTest::newRow("from the start window") << false;
        QTest::newRow("from the error window") << true;
    }
    void aFileGoneSinceTheChoice() {
        QFETCH(bool, retry);
        Chosen f(false, RefusesBlock0Twice);
        const QString label = Text(&f.start, "lblSelFileName");
        if (retry) f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QCOMPARE(err != nullptr, retry);
        f.port.sim.ClearCommands();
        fs::remove(f.image);
        if (retry) {
            QVERIFY(GuiSim::Click(*err, "cmdRetry"));
        } else {
            f.Yes();
        }
        QCOMPARE(f.toolkit.shown.size(), std::size_t{1});
        QCOMPARE(f.toolkit.shown[0].text, std::string("ファイルオープンエラー"));
        QCOMPARE(f.toolkit.shown[0].style, 0);
        QCOMPARE(f.toolkit.shown[0].title, std::string(r5::kUpdaterTitleShort));
        QVERIFY(f.port.sim.Commands().empty());
        QCOMPARE(f.start.isVisible(), !retry);
        QCOMPARE(UpdaterFixture::Shown("frmLoadErr"), err);
        QCOMPARE(Text(&f.start, "lblSelFileName"), label);
        QCOMPARE(f.core.Image_Path, f.image.string());
        QVERIFY(!f.unloaded);
    }

    // The adapter does not answer "AT@FWDL", or refuses it: the not-connected window, whose
    // "はい" saves "R5.INI" and ends the updater.
    void anAdapterThatStopsAnswering_data() {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<int>("tries");
        QTest::newRow("silent") << false << 16;
        QTest::newRow("ERROR") << true << 1;
    }
    void anAdapterThatStopsAnswering() {
        QFETCH(bool, refuses);
        QFETCH(int, tries);
        Chosen f;
        f.port.sim.Configure([&](SimConfig& c) {
            c.faults["AT@FWDL"].error = refuses;
            c.faults["AT@FWDL"].silent = !refuses;
        });
        f.Yes();
        QCOMPARE(f.CommandsSinceStartUp(), Commands(tries, "AT@FWDL"));
        QWidget* window = UpdaterFixture::Shown("frmLoadMisetuzok");
        QVERIFY(window);
        QCOMPARE(window->windowTitle().toStdString(), std::string(r5::kUpdaterTitle) + "　");
        QVERIFY(f.Ini().empty());
        QVERIFY(GuiSim::Click(*window, "cmdYes"));
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        QVERIFY(f.Ini().find("COMﾎﾟｰﾄ=COM1\r\n") != std::string::npos);
        QVERIFY(!f.start.isVisible());
    }

    // Return presses the focused button of the windows that end the updater.
    void returnPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("USB end") << "frmLoadEnd_USB"
                                 << "cmdEnd";
        QTest::newRow("not connected") << "frmLoadMisetuzok"
                                       << "cmdYes";
        QTest::newRow("error") << "frmLoadErr"
                               << "cmdEnd";
    }
    void returnPressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        Chosen f(window == "frmLoadEnd_USB", [&](SimConfig& c) {
            if (window == "frmLoadMisetuzok") c.faults["AT@FWDL"].error = true;
            if (window == "frmLoadErr") RefusesBlock0Twice(c);
        });
        f.Yes();
        QWidget* shown = UpdaterFixture::Shown(window);
        QVERIFY(shown);
        PressReturn(*shown, button.toUtf8().constData());
        QVERIFY(f.unloaded);
        QVERIFY(!UpdaterFixture::Shown(window));
    }

    // Return on the error window's "再実行" and on the cable hints' "はい" as on a click.
    void returnRetriesAndLeavesTheHints() {
        Chosen f(false, RefusesBlock0Twice);
        f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QVERIFY(err);
        bool helpLeft = false;
        QTimer::singleShot(0, [&] {
            QWidget* help = QApplication::activeModalWidget();
            QVERIFY(help);
            PressReturn(*help, "cmdYes");
            helpLeft = !help->isVisible();
        });
        PressReturn(*err, "cmdHelp");
        QVERIFY(helpLeft);
        f.port.sim.ClearCommands();
        PressReturn(*err, "cmdRetry");
        QVERIFY(!f.port.sim.Commands().empty());
        QCOMPARE(f.port.sim.Commands().front(), std::string("AT@FWDL"));
    }

    // "ＨＥＬＰ" shows the cable hints modally; "はい" goes back to the error window, whose
    // "終了" saves "R5.INI" and ends the updater.
    void theErrorWindowsHelpAndEnd() {
        Chosen f(false, RefusesBlock0Twice);
        f.Yes();
        QWidget* err = UpdaterFixture::Shown("frmLoadErr");
        QVERIFY(err);
        QStringList hints;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            QWidget* help = QApplication::activeModalWidget();
            QVERIFY(help);
            modal = help->objectName() == "frmLoadHelp";
            for (QLabel* line : help->findChildren<QLabel*>()) hints << line->text();
            QVERIFY(GuiSim::Click(*help, "cmdYes"));
        });
        QVERIFY(GuiSim::Click(*err, "cmdHelp"));
        QVERIFY(modal);
        QCOMPARE(hints, QStringList({
                            "パソコンから送信したデータが正常にTELVOXAR-5/R-5DSU側に",
                            "届かなかった可能性があります。",
                            "TELVOXAR-5/R-5DSUとパソコンを接続するケーブルを確認してください。",
                            "　①ケーブルは確実に差し込まれていますか？",
                            "　②付属のケーブルを使用していますか？",
                            "　③ケーブルは断線していませんか？",
                            "「はい」を選択すると前の画面に戻ります。",
                        }));
        QCOMPARE(UpdaterFixture::Shown("frmLoadErr"), err);
        QVERIFY(f.Ini().empty());

        QVERIFY(GuiSim::Click(*err, "cmdEnd"));
        QVERIFY(f.unloaded);
        QVERIFY(f.core.serial.Get_PortName().empty());
        QVERIFY(f.Ini().find("COMﾎﾟｰﾄ=COM1\r\n") != std::string::npos);
        QVERIFY(!UpdaterFixture::Shown("frmLoadErr"));
    }
};

QTEST_MAIN(UpdaterDownloadTest)
#include "updater_download_test.moc"
