/*
 * Cuts fetched CHAR values to their declared length for character sets whose characters vary in
 * size. The byte length divided by the set's largest character gives the declared count, and the
 * text is then walked character by character to find where that many end. Bytes are measured, not
 * validated.
 */
#include "IBCharacterSets.h"

#include <algorithm>

namespace {

// The server's ids of its multi-byte character sets.
constexpr int kUnicodeFss = 3;
constexpr int kUtf8 = 4;
constexpr int kSjis0208 = 5;
constexpr int kEucj0208 = 6;
constexpr int kKsc5601 = 44;
constexpr int kBig5 = 56;
constexpr int kGb2312 = 57;
constexpr int kGbk = 67;
constexpr int kCp943c = 68;
constexpr int kGb18030 = 69;

bool Between(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

// The bytes of the character that starts at text[0], by its first byte (and, for GB18030,
// its second); never more than what is left.
std::size_t CharacterBytes(const unsigned char* text, std::size_t left, int characterSet)
{
    const unsigned char lead = text[0];
    std::size_t bytes = 1;
    switch (characterSet) {
    case kUnicodeFss:
    case kUtf8:
        // The tests run from the highest range down: a lead byte of 0xE3 fails the first, passes
        // the second and gives 3.
        bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        break;
    case kSjis0208:
    case kCp943c:
        bytes = Between(lead, 0x81, 0x9F) || Between(lead, 0xE0, 0xFC) ? 2 : 1;
        break;
    case kEucj0208:
        bytes = lead == 0x8F ? 3 : lead == 0x8E || Between(lead, 0xA1, 0xFE) ? 2 : 1;
        break;
    case kKsc5601:
    case kBig5:
    case kGb2312:
    case kGbk:
        bytes = Between(lead, 0x81, 0xFE) ? 2 : 1;
        break;
    case kGb18030:
        if (Between(lead, 0x81, 0xFE))
            bytes = left > 1 && Between(text[1], 0x30, 0x39) ? 4 : 2;
        break;
    default: break;
    }
    // A character cut off at the end counts only the bytes present, so the caller's position
    // cannot pass the end.
    return std::min(bytes, left);
}

}  // namespace

int CharacterSetOf(short sqlSubType) noexcept { return sqlSubType & 0xFF; }

int MostBytesPerCharacter(int characterSet) noexcept
{
    switch (characterSet) {
    case kUtf8:
    case kGb18030: return 4;
    case kUnicodeFss: return 3;
    case kSjis0208:
    case kEucj0208:
    case kKsc5601:
    case kBig5:
    case kGb2312:
    case kGbk:
    case kCp943c: return 2;
    default: return 1;
    }
}

int DeclaredCharacters(int byteLength, int characterSet) noexcept
{
    // A UTF-8 column of 40 bytes gives 40 / 4 = 10 characters.
    return byteLength / MostBytesPerCharacter(characterSet);
}

std::string FixedLengthText(const char* data, std::size_t byteLength, int characterSet)
{
    if (MostBytesPerCharacter(characterSet) == 1)
        return std::string(data, byteLength);
    const auto* text = reinterpret_cast<const unsigned char*>(data);
    const int declared = DeclaredCharacters(static_cast<int>(byteLength), characterSet);
    std::size_t end = 0;
    // A UTF-8 CHAR(3) takes 12 bytes. Holding "é", it keeps 2 bytes for that letter and 2 blanks,
    // so end stops at 4 and the other 8 blanks are dropped.
    for (int characters = 0; characters < declared && end < byteLength; ++characters)
        end += CharacterBytes(text + end, byteLength - end, characterSet);
    return std::string(data, end);
}
