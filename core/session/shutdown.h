// The settings tool's exit, without its windows: the files written and the adapter's settings
// stored in its memory, its modes restored, the port closed.
#pragma once

namespace r5 {

struct R5Core;

// Writes "R5.INI", and "R5.TEL" when its list was edited. A failure is told once; the files
// then keep what they had.
void Save_Files(R5Core& core);

// With `store`, "AT$S" stores the settings in the adapter's memory (its failure is told). A
// quiet adapter is made quiet again, and the packet side is put back into its command mode.
void Restore_Adapter(R5Core& core, bool store);

}  // namespace r5
