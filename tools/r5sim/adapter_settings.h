// The simulated adapter's settings: everything its listings show. The defaults are rich (values
// away from the factory ones, sub-addresses, Ronda numbers, empty entries) so that one full read
// exercises every table of the readers; FactorySettings() is what "ATZ1" restores.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "tools/r5sim/call_records.h"

namespace r5::sim {

// X.3 parameters 1 to 18 of one PAD profile; element 0 is unused.
using PadProfile = std::array<int, 19>;

struct AdapterSettings {
    // Option values by the stem of their setting command ("$A1" for "AT$A1="): the value the
    // adapter shows in brackets in its listing, or the number for the numeric options.
    std::map<std::string, std::string> options;

    std::string separator = "/";  // between a number and its sub-address

    // Common addresses: entry 0 the subscriber line, 1 to 7 dial-in numbers. An empty number is
    // an empty entry.
    std::array<std::string, 8> addrNumber;
    std::array<std::string, 8> addrExtension;
    // Per port A, B, C and the data port.
    std::array<std::string, 4> incomingCheck;  // empty: none
    std::array<std::string, 4> ownAddress;     // empty: none
    std::array<std::string, 4> ownSubAddress;
    std::array<std::string, 4> rondaOut;
    std::array<std::string, 4> rondaIn;  // empty: none

    bool rondaOn = false;
    int rondaCount = 2;  // number lines the listing shows: 2 or 3
    std::array<std::string, 3> rondaNumber;

    // Forwarding entries 0 to 2 (subscriber line, dial-in 1 and 2).
    std::array<std::string, 3> transferSource;  // number, separator and sub-address allowed
    std::array<std::string, 3> transferDestination;
    int transferTalkie = 0;  // 0 to 3
    int callTransfer = 0;    // 0 off, 1 on, 2 pseudo

    std::array<std::string, 10> shortDialNumber;  // empty: empty entry
    std::array<std::string, 10> shortDialSub;

    // Line and signal status of "AT\S0".
    std::string layer1 = "UP  ";
    std::string layer2 = "DOWN";
    std::map<std::string, std::string> signal_states;  // "ER" ... "CD" -> "ON " or "OFF"

    // Packet parameters: the ten PAD profiles, the common parameters 30 to 62 by number, and
    // the three text parameters.
    std::array<PadProfile, 10> profiles{};
    std::map<int, int> packetCommon;
    std::string packetAddress;
    std::string packetSubAddress;
    std::string packetAnswerInfo;
    int selectedProfile = 0;  // chosen by "AT@PR" and a digit

    // What "AT$S" last wrote into the adapter's non-volatile memory; null until then.
    std::shared_ptr<const AdapterSettings> stored;
    CallRecords calls;  // kept by "ATZ1"

    AdapterSettings();
};

AdapterSettings FactorySettings();

// "AT$S": the settings as they are now become the stored copy.
void StoreInMemory(AdapterSettings& settings);

}  // namespace r5::sim
