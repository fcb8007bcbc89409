#include "tests/support/held_answer.h"

#include <utility>

namespace r5::test {

std::function<void()> WhileHeld(sim::Simulator& sim, std::function<void()> act) {
    return [&sim, act = std::move(act)] {
        if (!sim.Holding()) return;
        act();
        sim.Release();
    };
}

std::function<void()> ReleaseWhen(sim::Simulator& sim, std::function<bool()> hook) {
    return [&sim, hook = std::move(hook)] {
        // Looked at first: an answer held only after the hook has looked is not yet its own.
        const bool held = sim.Holding();
        if (hook() && held) sim.Release();
    };
}

}  // namespace r5::test
