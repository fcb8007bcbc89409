#include "core/forms/tel_name.h"

#include "platform/text_codec.h"

namespace r5 {

NameRefusal Check_TelName(const std::string& name) {
    if (name.find(',') != std::string::npos) return NameRefusal::Comma;
    // What the file would give back must be the name itself.
    if (Cp932ToUtf8(Utf8ToCp932(name)) != name) return NameRefusal::NotSavable;
    return NameRefusal::None;
}

const char* NameRefusalMessage(NameRefusal refusal) {
    switch (refusal) {
        case NameRefusal::Comma:
            return "相手の名前に「,」は使えません。";
        case NameRefusal::NotSavable:
            return "相手の名前に使えない文字が含まれています。";
        case NameRefusal::None:
            break;
    }
    return nullptr;
}

}  // namespace r5
