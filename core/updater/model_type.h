// The adapter program's version ("ATI3") and the model type it gives: 0 for a program whose major
// version is not 2 (bandwidth on demand; also the loader), 1 for 2.00 to 2.20, 2 from 2.21 on
// (packet settings).
#pragma once

#include <string>

namespace r5 {

struct UpdaterCore;

// Reads the version into FW_Major and FW_Minor, split at the first "." of the answer's first ten
// characters (both empty when there is none or it comes first; ver is those ten characters). An
// answer holding "Loader Ver." leaves both empty and ver unchanged. While VerDisp_Flag is set the
// version is also put into VerDisp_Label. False when "ATI3" got no answer or "ERROR".
bool Read_FWVersion(UpdaterCore& u, std::string& ver);

int Get_ModelType(const std::string& FW_Major, const std::string& FW_Minor);

// The version as the re-registration window shows it: its first character, a full-width point
// and its last two characters, in full width ("2.21" gives "２．２１"). A version of fewer than
// four characters is shown whole, in full width.
std::string Version_Label(const std::string& ver);

}  // namespace r5
