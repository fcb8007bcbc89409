// The settings model rebuilt from what the settings tool saved: the codes of "R5.INI" (through
// the settings table) and the abbreviated numbers of "R5.TEL", for the adapter program that runs
// after the update. The clearing step runs first; the writers send what this leaves.
#pragma once

namespace r5 {

struct UpdaterCore;

// Every area in turn: the Ronda settings only when the adapter now holds Ronda numbers, bandwidth
// on demand only for model type 0 before and after the update, the packet settings only for type
// 2 both times. A code that selects nothing gives the group's default; the packet settings keep
// instead what was read from the adapter before the update, for the settings tool saves them
// empty unless its packet screens were opened.
void Prep_AllSettings(UpdaterCore& u);

}  // namespace r5
