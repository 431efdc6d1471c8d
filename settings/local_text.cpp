#include "settings/local_text.h"

namespace lexon {
namespace {

unsigned char UpperCaseByte(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A:  // s caron
        case 0x9C:  // oe
        case 0x9E:  // z caron
            return static_cast<unsigned char>(c - 0x10);
        case 0xFF:  // y diaeresis
            return 0x9F;
        case 0xF7:  // division sign, no letter
            return c;
        default:
            break;
    }
    // For example, 0xE9 becomes 0xC9, while 0xF7 has already been kept by the switch.
    if (c >= 0xE0 && c <= 0xFE)
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

}  // namespace

std::string UpperCaseLocal(std::string text) {
    for (char& c : text)
        c = static_cast<char>(UpperCaseByte(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace lexon
