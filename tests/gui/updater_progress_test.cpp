// The progress window during a real download against the simulated adapter: the percentage of
// each block, the remaining time from the eighth acknowledged block on, and the marker that moves
// while a block waits for its answer. The window is seen whenever the download lets events run,
// which is while it waits for the adapter; the adapter holds the answers the test must see the
// window before.
#include "tests/gui/support/updater_fixture.h"

#include <QLabel>
#include <QtTest>
#include <map>
#include <set>

#include "core/updater/download_progress.h"
#include "tests/support/held_answer.h"
#include "updater/frmLoad.h"

using r5::frmLoad;
using r5::sim::FrameToken;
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
            // The end is answered only the second time.
            c.download.eotUnanswered = 1;
            // The first block goes unanswered, is asked for and sent again: five seconds into
            // the average, so that the estimates for 24, 16 and 8 blocks left differ however
            // fast the rest goes.
            c.download.blockFaults[kBlocks - 1].silent = true;
        });
        QVERIFY(f.StartUp());
        f.Choose(f.Image("BLOCKS.BIN", kBlocks * 4086, false));
        // "AT@FWDL" and every block are answered once the window has been seen waiting.
        f.port.sim.HoldAnswer("AT@FWDL");
        for (int block = 0; block < kBlocks; ++block)
            f.port.sim.HoldAnswer(FrameToken(block, 4086));
        QStringList percents;
        QStringList remaining;
        bool titleWithoutTime = false;
        f.toolkit.onEvents = r5::test::ReleaseWhen(f.port.sim, [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            if (!progress) return false;
            Note(percents, Text(progress, "lblPercent"));
            Note(remaining, Text(progress, "lblSecond"));
            const bool title = progress->findChild<QLabel*>("lblSecTitle")->isVisible();
            titleWithoutTime |= title == Text(progress, "lblSecond").isEmpty();
            return true;
        });
        f.Yes();
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));

        // Each block's percentage in turn, from none to all.
        QStringList expected = {"０％終了"};
        for (int done = 1; done <= kBlocks; ++done) {
            expected << QString::fromStdString(r5::Percent_Text(kBlocks, done));
        }
        QCOMPARE(percents, expected);
        // None, then the estimates after 8, 16 and 24 blocks.
        QVERIFY2(remaining.size() == 4, qPrintable(remaining.join(" | ")));
        QCOMPARE(remaining.first(), QString());
        for (const QString& text : remaining.mid(1)) {
            QVERIFY2(text.startsWith("あと約") && text.endsWith("秒"), qPrintable(text));
        }
        QVERIFY(!titleWithoutTime);
    }

    // The marker runs along its line while the download waits for the adapter's answer.
    void theMarkerMovesWhileABlockWaits() {
        UpdaterFixture f;
        QVERIFY(f.StartUp());
        f.Choose(f.Image("TWO.BIN", 4200, false));
        // The first block's answer waits until the marker has been seen in two places; a marker
        // that stood still would leave the download to its time-out.
        const std::string firstBlock = FrameToken(1, 4086);
        f.port.sim.HoldAnswer(firstBlock);
        // Where the marker was seen, by the last message the adapter had taken in.
        std::map<std::string, std::set<int>> positions;
        f.toolkit.onEvents = r5::test::ReleaseWhen(f.port.sim, [&] {
            QWidget* progress = UpdaterFixture::Shown("frmLoad");
            if (!progress) return false;
            const int x = progress->findChild<QWidget*>("picLoadScale")->x();
            const std::string latest = f.port.sim.Commands().back();
            positions[latest].insert(x);
            return latest == firstBlock && positions[latest].size() >= 2;
        });
        f.Yes();
        QVERIFY(UpdaterFixture::Shown("frmLoadEnd"));
        const std::set<int>& waiting = positions[firstBlock];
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
