// The one send loop against a scripted exchange: each command's policy on a refusal and on no
// answer, what is told, and what is sent.
#include "core/model/adapter_command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace r5 {
namespace {

using enum OnFailure;
using enum CmdOutcome;

// One ERROR line is a refusal, the only failure that the Tolerate policy passes over without
// telling or stopping.
const Lines kRefused{"ERROR"};
// One empty line is no answer. Even under Tolerate it is told and stops the run.
const Lines kUnanswered{""};

// Commands are numbered from 1, each with its position as its time-out. Stop tells and ends the
// run, leaving later commands NotSent. GoOn tells and goes on. Tolerate stays silent on a refusal.
// The cases expect the last line of an answer to decide, so ERROR then OK is accepted and OK then
// ERROR fails.
TEST(SendCommands, EachCommandFailsByItsPolicy) {
    const struct {
        const char* name;
        std::vector<OnFailure> policies;  // of "AT$M1=1", "AT$M2=2", ...
        std::map<int, Lines> answers;     // other than "OK", by position
        CmdOutcomes outcomes;
        int told;
        bool stopped;
    } cases[] = {
        {"all accepted", {Stop, Stop}, {}, {Accepted, Accepted}, 0, false},
        {"stop", {Stop, Stop, Stop}, {{1, kRefused}}, {Accepted, Failed, NotSent}, 1, true},
        {"go on",
         {Stop, GoOn, GoOn, Stop},
         {{1, kRefused}, {2, kRefused}},
         {Accepted, Failed, Failed, Accepted},
         2,
         false},
        {"tolerate",
         {Stop, Tolerate, Stop},
         {{1, kRefused}},
         {Accepted, Failed, Accepted},
         0,
         false},
        // No answer is not a refusal: it stops the run and is told.
        {"tolerate unanswered",
         {Stop, Tolerate, Stop},
         {{1, kUnanswered}},
         {Accepted, Failed, NotSent},
         1,
         true},
        {"tolerate other answer",
         {Tolerate, Stop},
         {{0, Lines{"NO CARRIER"}}},
         {Failed, NotSent},
         1,
         true},
        {"refused then OK is accepted", {Stop}, {{0, Lines{"ERROR", "OK"}}}, {Accepted}, 0, false},
        {"OK then refused fails", {Stop}, {{0, Lines{"OK", "ERROR"}}}, {Failed}, 1, true},
        {"nothing at all", {Stop}, {{0, Lines{}}}, {Failed}, 1, true},
        {"stop after go on",
         {GoOn, Stop, Stop},
         {{0, kRefused}, {1, kRefused}},
         {Failed, Failed, NotSent},
         2,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdapterCommands commands;
        for (std::size_t i = 0; i < c.policies.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            // For i = 1 this gives AT$M2=2 with a time-out of 2, so the scripted exchange can
            // check that each send carries its own command's time-out.
            commands.push_back({"AT$M" + n + "=" + n, static_cast<int>(i) + 1, c.policies[i]});
        }
        std::vector<std::string> sent;
        const AskFn ask = [&](const std::string& cmd, int timeoutSec) {
            // The count of commands sent so far is the position being asked. This holds only while
            // the loop sends in order and skips none before it stops.
            const int i = static_cast<int>(sent.size());
            EXPECT_EQ(timeoutSec, commands[i].timeoutSec);
            sent.push_back(cmd);
            const auto answer = c.answers.find(i);
            return answer == c.answers.end() ? Lines{"OK"} : answer->second;
        };
        int told = 0;
        const SendResult result = Send_Commands(ask, commands, [&] { ++told; });

        EXPECT_EQ(result.outcomes, c.outcomes);
        EXPECT_EQ(result.stopped, c.stopped);
        EXPECT_EQ(told, c.told);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            // A Failed command was still sent; only NotSent commands never reach the exchange.
            if (c.outcomes[i] != NotSent) expected.push_back(commands[i].text);
        }
        EXPECT_EQ(sent, expected);
    }
}

// The restore tells nobody: a run without `tell` stops all the same.
TEST(SendCommands, RunsWithoutTelling) {
    const AskFn ask = [](const std::string& cmd, int) {
        return cmd == "AT$S" ? kRefused : Lines{"OK"};
    };
    // AT&S1 and AT$A1=0 keep the default time-out and policy. The refused AT$S ending the run
    // shows that the default policy stops.
    const AdapterCommands commands{{"AT&S1"}, {"AT$S", 10}, {"AT$A1=0"}};
    const SendResult result = Send_Commands(ask, commands);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.outcomes, (CmdOutcomes{Accepted, Failed, NotSent}));
}

}  // namespace
}  // namespace r5
