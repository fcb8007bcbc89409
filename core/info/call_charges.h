// The call charges screen's readings: the line's call charge from "AT#C" and the cumulative
// charges of the ports from "AT\C0", in yen.
#pragma once

#include <string>
#include <string_view>

#include "core/model/listing_text.h"

namespace r5 {

// The amounts as shown; "0" before anything is read.
struct CallCharges {
    std::string total = "0";
    std::string analogA = "0";
    std::string analogB = "0";
    std::string analogC = "0";
    std::string data = "0";
};

// "AT#C": the line's charge. True (failure) at an "ERROR" line.
bool Read_Charge(const Lines& lines, CallCharges& charges);

// "AT\C0": the cumulative charge of each port. True at an "ERROR" line; amounts read before it
// stay.
bool Read_PortCharges(const Lines& lines, CallCharges& charges);

// An amount field (column 29, at most 10 characters) as shown: a whole number with a comma
// between groups of three digits, without leading zeros; a field that holds no whole number is
// shown as it stands, without its blanks.
std::string Format_Amount(std::string_view field);

}  // namespace r5
