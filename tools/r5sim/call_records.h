// What the simulated adapter records about its calls and shows in its information listings:
// the last disconnection ("AT#C"), the charges ("AT#C", "AT\C0", cleared by "AT\C1"), the last
// incoming call ("AT\L1") and each port's last dialled number ("AT\L0"). An empty number or
// text is shown as "BUFFER EMPTY".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace r5::sim {

struct AdapterSettings;

struct CallRecords {
    std::string cause = "#017";  // of the last disconnection: "#" and the Q.850 cause number
    std::string source = "02";   // its Q.850 location
    std::string charge = "1234567";
    // Cumulative charges of the ports A, B, C and the data port, in yen.
    std::array<std::string, 4> portCharges{"120", "0", "9876543210", "45000"};

    std::string calledNumber = "0312345678";
    std::string calledSubAddress = "12";
    std::string callingNumber = "GLOBAL ADDRESS";
    std::string callingSubAddress;
    // Why each port took the last call or not: ports A, B, C and the data port.
    std::array<std::string, 4> diagnosis{"ANSWERED", "BUSY", "", "NOT USED"};
    std::string sendCause = "#016";

    // The last number each port dialled, A, B, C and the data port, and its sub-address.
    std::array<std::string, 4> dialNumber{"0312340001", "", "0451112222", "0312345680"};
    std::array<std::string, 4> dialSubAddress{"", "", "7", "99"};
};

// The answer lines of an information listing or of the charge clearing; nullopt for any other
// command.
std::optional<std::vector<std::string>> CallRecordAnswer(AdapterSettings& settings,
                                                         const std::string& cmd);

}  // namespace r5::sim
