// The Ronda count query "AT*P?": how many Ronda numbers (0, 2 or 3) the adapter holds, before the
// update and after it.
#pragma once

#include <optional>

#include "core/model/listing_text.h"

namespace r5 {

struct UpdaterCore;

// The count told by the answer lines: from a "NUMBERS DI" listing the last of the "2=" and "3="
// lines from the "PORT NUMBE" heading on, 0 for an answer "ERROR", nothing otherwise. True
// (failure) for an "ERROR" line within the port numbers; `count` then holds what came before it.
bool Count_RondaNumbers(const Lines& lines, std::optional<int>& count);

// Sends "AT*P?" and stores the count into Ronda_CountOld, or into Ronda_CountNew while
// VerDisp_Flag is set; a count the answer does not tell leaves it as it was. True (failure) when
// the query got no answer or the listing held an error.
bool Read_PortNumbers(UpdaterCore& u);

}  // namespace r5
