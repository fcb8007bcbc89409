// The frame's registration with a policy per command, against the simulated adapter: a refused
// command that stops, one that is reported and passed over, one that is tolerated.
#include "tests/support/sim_fixture.h"

#include <QPointer>
#include <QTest>
#include <set>

#include "core/forms/form_texts.h"
#include "tests/gui/support/gui_fixture.h"
#include "ui/screen_frame.h"

namespace r5 {
namespace {

// Exposes the frame's Register and records what its store step receives. This lets a test see both
// the returned outcomes and whether storing happened.
class RegisteringScreen : public ScreenFrame {
  public:
    RegisteringScreen(R5Core& core, QWidget* opener) : ScreenFrame(core, opener, FrameConfig{}) {}

    // stored is set only if Register calls the store step. The cases below expect that step to run
    // only when no Stop failure occurred.
    CmdOutcomes Run(const AdapterCommands& commands) {
        return Register(commands, [this](const CmdOutcomes& outcomes) { stored = outcomes; });
    }

    // Stays empty when the store step is skipped.
    std::optional<CmdOutcomes> stored;  // what the store step was given
};

constexpr auto kStop = OnFailure::Stop;
constexpr auto kGoOn = OnFailure::GoOn;
constexpr auto kTolerate = OnFailure::Tolerate;
constexpr auto kOK = CmdOutcome::Accepted;
constexpr auto kFailed = CmdOutcome::Failed;
constexpr auto kNotSent = CmdOutcome::NotSent;

}  // namespace

class RegistrationTest : public QObject {
    Q_OBJECT

  private slots:
    void eachCommandFailsByItsPolicy() {
        // "go on": positions 1 and 2 fail with GoOn, each showing a message, then 3 is accepted,
        // so storing runs with two messages. "stop after go on": 0 fails (GoOn), 1 fails (Stop),
        // and 2 is never sent.
        const struct {
            const char* name;
            std::vector<OnFailure> policies;  // of "AT$M1=1", "AT$M2=2", ...
            std::set<int> refused;            // by the adapter, by position
            std::set<int> unanswered;
            CmdOutcomes outcomes;
            int messages;
            bool stored;
        } cases[] = {
            {"all accepted", {kStop, kStop}, {}, {}, {kOK, kOK}, 0, true},
            {"stop", {kStop, kStop, kStop}, {1}, {}, {kOK, kFailed, kNotSent}, 1, false},
            {"go on",
             {kStop, kGoOn, kGoOn, kStop},
             {1, 2},
             {},
             {kOK, kFailed, kFailed, kOK},
             2,
             true},
            {"tolerate", {kStop, kTolerate, kStop}, {1}, {}, {kOK, kFailed, kOK}, 0, true},
            // No answer is not a refusal: it stops the registration with its message.
            {"tolerate unanswered",
             {kStop, kTolerate, kStop},
             {},
             {1},
             {kOK, kFailed, kNotSent},
             1,
             false},
            {"stop after go on",
             {kGoOn, kStop, kStop},
             {0, 1},
             {},
             {kFailed, kFailed, kNotSent},
             2,
             false},
        };
        for (const auto& c : cases) {
            AdapterCommands commands;
            for (std::size_t i = 0; i < c.policies.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                // Numbers the commands from 1 ("AT$M1=1", ...) so every text is distinct and can
                // key its own fault.
                commands.push_back({"AT$M" + n + "=" + n, 1, c.policies[i]});
            }
            // Faults are keyed by command text: error makes the adapter refuse the command, silent
            // makes it give no answer.
            test::GuiFixture f([&](sim::SimConfig& config) {
                for (int i : c.refused) config.faults[commands[i].text].error = true;
                for (int i : c.unanswered) config.faults[commands[i].text].silent = true;
            });
            bool retry = false;
            // Opens the simulated port directly, with no connection screen, so Register has a port
            // to send on.
            QVERIFY(f.core.serial.Open_Port("COM1", retry));
            f.core.serial.Port_Name = "COM1";  // as a connection leaves it
            QWidget opener;
            // QPointer because the frame is deleted after a stored registration; screen.isNull()
            // checks that.
            QPointer<RegisteringScreen> screen = new RegisteringScreen(f.core, &opener);
            screen->Open();

            const CmdOutcomes outcomes = screen->Run(commands);

            QVERIFY2(outcomes == c.outcomes, c.name);
            // Builds the expected traffic: NotSent commands are left out, and an unanswered one
            // appears twice.
            std::vector<std::string> sent;
            for (std::size_t i = 0; i < commands.size(); ++i) {
                if (c.outcomes[i] == kNotSent) continue;
                sent.push_back(commands[i].text);
                // An unanswered command is tried a second time.
                if (c.unanswered.count(static_cast<int>(i))) sent.push_back(commands[i].text);
            }
            QVERIFY2(f.port.sim.Commands() == sent, c.name);
            QVERIFY2(f.toolkit.CountShown(kCmdFailedMsg) == c.messages, c.name);
            // Every message shown must be the command-failure message; no other dialog may appear.
            QVERIFY2(int(f.toolkit.shown.size()) == c.messages, c.name);
            if (c.stored) {
                QVERIFY2(screen->stored == c.outcomes, c.name);
                QTRY_VERIFY2(screen.isNull(), c.name);
            } else {
                // A stopped registration leaves the screen open with nothing stored, so it is
                // closed here by hand.
                QVERIFY2(!screen->stored, c.name);
                QVERIFY2(screen->isVisible(), c.name);
                screen->close();
            }
        }
    }
};

}  // namespace r5

QTEST_MAIN(r5::RegistrationTest)
#include "registration_test.moc"
