#include "IBCharacterSets.h"

#include <algorithm>

namespace {

// The server's ids of its multi-byte character sets.
enum : int {
    UnicodeFss = 3,
    Utf8 = 4,
    Sjis0208 = 5,
    Eucj0208 = 6,
    Ksc5601 = 44,
    Big5 = 56,
    Gb2312 = 57,
    Gbk = 67,
    Cp943c = 68,
    Gb18030 = 69,
};

bool Between(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The bytes of the character that starts at text[0], by its first byte (and, for GB18030,
// its second); never more than what is left.
std::size_t CharacterBytes(const unsigned char* text, std::size_t left, int characterSet)
{
    const unsigned char lead = text[0];
    std::size_t bytes = 1;
    switch (characterSet) {
    case UnicodeFss:
    case Utf8:
        bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        break;
    case Sjis0208:
    case Cp943c:
        bytes = Between(lead, 0x81, 0x9F) || Between(lead, 0xE0, 0xFC) ? 2 : 1;
        break;
    case Eucj0208:
        bytes = lead == 0x8F ? 3 : lead == 0x8E || Between(lead, 0xA1, 0xFE) ? 2 : 1;
        break;
    case Ksc5601:
    case Big5:
    case Gb2312:
    case Gbk:
        bytes = Between(lead, 0x81, 0xFE) ? 2 : 1;
        break;
    case Gb18030:
        if (Between(lead, 0x81, 0xFE))
            bytes = left > 1 && Between(text[1], 0x30, 0x39) ? 4 : 2;
        break;
    default: break;
    }
    return std::min(bytes, left);
}

}  // namespace

int CharacterSetOf(short sqlSubType) noexcept { return sqlSubType & 0xFF; }

int MostBytesPerCharacter(int characterSet) noexcept
{
    switch (characterSet) {
    case Utf8:
    case Gb18030: return 4;
    case UnicodeFss: return 3;
    case Sjis0208:
    case Eucj0208:
    case Ksc5601:
    case Big5:
    case Gb2312:
    case Gbk:
    case Cp943c: return 2;
    default: return 1;
    }
}

int DeclaredCharacters(int byteLength, int characterSet) noexcept
{
    return byteLength / MostBytesPerCharacter(characterSet);
}

std::string FixedLengthText(const char* data, std::size_t byteLength, int characterSet)
{
    if (MostBytesPerCharacter(characterSet) == 1)
        return std::string(data, byteLength);
    const auto* text = reinterpret_cast<const unsigned char*>(data);
    const int declared = DeclaredCharacters(static_cast<int>(byteLength), characterSet);
    std::size_t end = 0;
    for (int characters = 0; characters < declared && end < byteLength; ++characters)
        end += CharacterBytes(text + end, byteLength - end, characterSet);
    return std::string(data, end);
}
