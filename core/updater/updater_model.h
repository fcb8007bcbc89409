// The updater's variants of the settings model's procedures: the packet reader and its clear over
// ten PAD profile records, and the clearing step before the saved settings are rebuilt.
#pragma once

#include <functional>

namespace r5 {

struct UpdaterCore;

// -1 reads the common packet parameters into the model, 0 to 9 that PAD profile into
// Pkt_Profiles; any other number sends nothing and succeeds. True on failure (as the settings
// tool's reader).
bool Read_PacketParams(UpdaterCore& u, int profile);

// Clears all ten records of Pkt_Profiles.
void Clear_AllPacketProfiles(UpdaterCore& u);

// Runs `use` while record `profile` (0 to 9) of Pkt_Profiles stands in the model's one profile
// record, through which the packet reader and the setting catalogue reach a PAD profile.
void With_Profile(UpdaterCore& u, int profile, const std::function<void()>& use);

// Clears the groups that the saved settings are rebuilt into: every group but the packet groups;
// the bandwidth-on-demand groups only when the adapter program is of model type 0 both before and
// after the update.
void Clear_AllBuffers(UpdaterCore& u);

}  // namespace r5
