#include "platform/text_codec.h"

#include <iconv.h>

#include <cerrno>

namespace r5 {

namespace {

// One converter per thread and direction: iconv descriptors carry state and must not be shared.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts `in`. At each sequence that cannot be converted, `onBad(out, rest)` (rest starts
    // at that sequence) appends a stand-in to out and returns how many input bytes to skip.
    template <typename OnBad>
    std::string Run(std::string_view in, OnBad onBad) {
        std::string out;
        if (!Ok()) return out;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[1024];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            int err = errno;
            out.append(buffer, dst - buffer);
            if (rc != static_cast<size_t>(-1) || err == E2BIG) continue;
            // EILSEQ or EINVAL (a sequence cut short at the end).
            size_t skip = onBad(out, std::string_view(src, srcLeft));
            if (skip > srcLeft) skip = srcLeft;
            src += skip;
            srcLeft -= skip;
        }
        return out;
    }

  private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with `lead`; 1 for a byte that cannot start one.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    thread_local Converter conv("UTF-8", "CP932");
    return conv.Run(cp932, [](std::string& out, std::string_view) {
        out += "\xEF\xBF\xBD";  // U+FFFD
        return size_t{1};
    });
}

std::string Utf8ToCp932(std::string_view utf8) {
    thread_local Converter conv("CP932", "UTF-8");
    return conv.Run(utf8, [](std::string& out, std::string_view rest) {
        out += '?';
        size_t len = Utf8SequenceLength(static_cast<unsigned char>(rest.front()));
        // A malformed sequence is skipped one byte at a time so that what follows survives.
        for (size_t i = 1; i < len; ++i) {
            if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
        }
        return len;
    });
}

}  // namespace r5
