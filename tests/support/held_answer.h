// Event hooks for tests that must act while the program waits for the adapter. The simulator
// holds an answer (sim::Simulator::HoldAnswer) and the hook lets it go: the program cannot have
// it before, so the hook surely runs inside that wait. A test never counts on a wait that merely
// happens to be long enough, nor on an answer that happens to be late.
#pragma once

#include <functional>

#include "tools/r5sim/simulator.h"

namespace r5::test {

// Runs `act` from the event pump each time the simulator holds an answer, then lets it go.
std::function<void()> WhileHeld(sim::Simulator& sim, std::function<void()> act);

// Runs `hook` on every pump of events; once it returns true while an answer is held, lets the
// answer go.
std::function<void()> ReleaseWhen(sim::Simulator& sim, std::function<bool()> hook);

}  // namespace r5::test
