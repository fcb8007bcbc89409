// The progress window during a real download, paced by the simulated adapter: the percentage of
// each block, the remaining time from the eighth acknowledged block on, and the marker that moves
// while a block waits for its answer. The window is seen whenever the download lets events run,
// which is while it waits for the adapter.
#include "tests/gui/support/updater_fixture.h"

#include <QLabel>
#include <QtTest>
#include <map>
#include <set>

#include "core/updater/download_progress.h"
#include "updater/frmLoad.h"

using r5::frmLoad;
using r5::sim::SimConfig;
using r5::test::UpdaterFixture;

namespace {

QString Text(QWidget* window, const char* label) {
    return window->findChild<QLabel*>(label)->text();
}

// Appends `value` unless it is the last one seen.
void Note(QStringList& seen, const QString& value) {
    if (seen.isEmpty() || seen.back() != value) seen << value;
}

}  // namespace

class UpdaterProgressTest : public QObject {
    Q_OBJECT

  private slots:
    // Every block shows its percentage; every eighth acknowledgement a new time estimate.
    void percentageAndRemainingTime() {
        constexpr int kBlocks = 32;
        UpdaterFixture f([](SimConfig& c) {
            // Every block waits for its answer a while.
            c.bytesPerSecond = 80'000;
            // Waits that are surely seen: "AT@FWDL" answered after a pause, and the end
            // answered only the second time.
            c.faults["AT@FWDL"].delayMs = 200;
            c.download.eotUnanswered = 1;
            // The first block goes unanswered, is asked for and sent again: five seconds into
            // the average, so that the estimates for 24, 16 and 8 blocks left differ however
            // fast the rest goes.
            c.download.blockFaults[kBlocks - 1].silent = true;
        });
        QVERIFY(f.StartUp());
        f.Choose(f.Image("PACED.BIN", kBlocks * 4086, false));
        QStringList percents;
        QStringList remaining;
        bool titleWithoutTime = false;
        f.toolkit.onEvents = [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            if (!progress) return;
            Note(percents, Text(progress, "lblPercent"));
            Note(remaining, Text(progress, "lblSecond"));
            const bool title = progress->findChild<QLabel*>("lblSecTitle")->isVisible();
            titleWithoutTime |= title == Text(progress, "lblSecond").isEmpty();
        };
        f.Yes();
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));

        // Each block's percentage in turn, from none to all.
        QStringList expected = {"０％終了"};
        for (int done = 1; done <= kBlocks; ++done) {
            expected << QString::fromStdString(r5::Percent_Text(kBlocks, done));
        }
        QCOMPARE(percents.first(), expected.first());
        QCOMPARE(percents.back(), expected.back());
        QVERIFY2(percents.size() > kBlocks / 2, qPrintable(percents.join(" ")));
        qsizetype at = 0;
        for (const QString& percent : percents) {
            at = expected.indexOf(percent, at);
            QVERIFY2(at >= 0, qPrintable(percents.join(" ")));
        }
        QVERIFY2(remaining.size() >= 3, qPrintable(remaining.join(" | ")));  // none, then two
        QCOMPARE(remaining.first(), QString());
        for (const QString& text : remaining.mid(1)) {
            QVERIFY2(text.startsWith("あと約") && text.endsWith("秒"), qPrintable(text));
        }
        QVERIFY(!titleWithoutTime);
    }

    // The marker runs along its line while the download waits for the adapter's answer.
    void theMarkerMovesWhileABlockWaits() {
        // A block of 4086 bytes takes half a second on the line.
        UpdaterFixture f([](SimConfig& c) { c.bytesPerSecond = 8'000; });
        QVERIFY(f.StartUp());
        f.Choose(f.Image("SLOW.BIN", 4200, false));
        // Where the marker was seen, by the last message the adapter had taken in.
        std::map<std::string, std::set<int>> positions;
        f.toolkit.onEvents = [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            if (!progress) return;
            const int x = progress->findChild<QWidget*>("picLoadScale")->x();
            positions[f.port.sim.Commands().back()].insert(x);
        };
        f.Yes();
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
        // From "AT@FWDL" on, the first block was on its way for half a second.
        const std::set<int>& waiting = positions["AT@FWDL"];
        QVERIFY2(waiting.size() >= 2, qPrintable(QString::number(waiting.size())));
        const int first = (frmLoad::kMarkerStart + frmLoad::kMarkerStep) / frmLoad::kTwipsPerPixel;
        const int last = frmLoad::kMarkerEnd / frmLoad::kTwipsPerPixel;
        for (const auto& [message, xs] : positions) {
            QVERIFY(*xs.begin() >= frmLoad::kMarkerStart / frmLoad::kTwipsPerPixel);
            QVERIFY(*xs.rbegin() <= last);
        }
        QVERIFY(*waiting.rbegin() >= first);
    }
};

QTEST_MAIN(UpdaterProgressTest)
#include "updater_progress_test.moc"
