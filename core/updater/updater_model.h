// The updater's variants of the settings model's procedures: the packet reader and its clear over
// ten PAD profile records, and the clearing step before the saved settings are rebuilt.
#pragma once

namespace r5 {

struct UpdaterCore;

// -1 reads the common packet parameters into the model, 0 to 9 that PAD profile into
// Pkt_Profiles; any other number sends nothing and succeeds. True on failure (as the settings
// tool's reader).
bool Read_PacketParams(UpdaterCore& u, int profile);

// Clears all ten records of Pkt_Profiles.
void Clear_PacketProfile(UpdaterCore& u);

// Clears the groups that the saved settings are rebuilt into: every group but the packet groups;
// the bandwidth-on-demand groups only when the adapter program is of model type 0 both before and
// after the update.
void Clear_AllBuffers(UpdaterCore& u);

}  // namespace r5
