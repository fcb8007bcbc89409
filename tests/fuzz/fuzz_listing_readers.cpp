// Any answer lines give each listing reader a result or a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/listing_parsers.h"
#include "core/model/listing_reader.h"
#include "core/model/option_listings.h"
#include "tests/fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace r5;
    Lines lines = fuzz::SplitLines(data, size);

    // Every parser over the same lines, in the order of the full read, so the separator the
    // first one finds is used by the later ones.
    SettingsModel m;
    Parse_Separator(lines, m);
    Parse_CommonAddr(lines, m);
    Parse_NumDistinct(lines, m);
    for (char port : {'A', 'B', 'C'}) {
        Parse_AnalogPortOptions(lines, m, port);
        Parse_OwnAddress(lines, m, port);
    }
    Parse_OwnAddress(lines, m, 'D');
    Parse_AnalogCommonOptions(lines, m);
    Parse_Transfer(lines, m);
    Parse_DataPortOptions(lines, m);
    Parse_ShortDial(lines, m);
    Parse_BODOptions(lines, m);
    Parse_SignalModes(lines, m);

    // The whole read, each query answered by the next part of the input (parts end at a line
    // "~"), including empty answers.
    std::vector<Lines> answers(1);
    for (const std::string& line : lines) {
        if (line == "~") {
            answers.emplace_back();
        } else {
            answers.back().push_back(line);
        }
    }
    std::size_t next = 0;
    AskFn ask = [&](const std::string&, int) {
        return next < answers.size() ? answers[next++] : Lines{""};
    };
    SettingsModel full;
    Read_TASettingsWith(ask, full, size % 2 ? "2" : "3");
    return 0;
}
