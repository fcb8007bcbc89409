// The question that the detailed port screens ask before a registration that refuses calls.
#pragma once

namespace r5 {

class Toolkit;

// `noSubAddress`: calls without a sub-address are refused; `identifiedOnly`: identified incoming
// is on. Asks once about whichever holds; true when the registration may go on (nothing to ask,
// or OK).
bool Confirm_Refusals(Toolkit& toolkit, bool noSubAddress, bool identifiedOnly);

}  // namespace r5
