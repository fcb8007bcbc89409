// The check of an abbreviated number's name. The list file keeps name, number and sub-address
// on one line joined by ",", in code page 932: a "," in a name would shift the number and the
// sub-address, and a character that code page 932 cannot hold would be saved as "?".
#pragma once

#include <string>

namespace r5 {

enum class NameRefusal { None, Comma, NotSavable };

// The name is UTF-8.
NameRefusal Check_TelName(const std::string& name);

// The message of a refusal, null for None; shown with style 48 and kInputErrorTitle.
const char* NameRefusalMessage(NameRefusal refusal);

}  // namespace r5
