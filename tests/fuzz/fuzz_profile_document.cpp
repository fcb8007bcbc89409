// Any file bytes give a profile document that answers lookups and takes writes, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/profile_file.h"

namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() /
           ("r5fuzz." + std::to_string(::getpid()) + "." + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path in = TempFile("in.ini");
    std::ofstream(in, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    r5::ProfileDocument doc = r5::ProfileDocument::Load(in);
    // Names of the table with kana and kanji, and ones that may appear in the input.
    doc.Get("簡易ﾊﾟｿｺﾝ側通信ﾎﾟｰﾄ", "COMﾎﾟｰﾄ", "notfound", 200);
    doc.Get("DEBUG", "COMMERRORMSG", "notfound", 200);
    doc.Get("a", "b", "", 1);
    doc.Set("簡易ｱﾅﾛｸﾞAﾎﾟｰﾄ", "自己ｱﾄﾞﾚｽ", "0312345678");
    doc.Set("DEBUG", "COMMERRORMSG", "Y");
    doc.RemoveSection("ﾊﾟｹｯﾄ通信ﾌﾟﾛﾌｧｲﾙ0");
    // Saving is left out: its atomic replace syncs the disk and would slow the run a
    // hundredfold.
    return 0;
}
