/*
 * Compares names without regard to letter case, byte by byte when both are plain ASCII, otherwise
 * decoded to Unicode, case-folded and compared by locale. LookupName remembers its own plainness,
 * so repeated lookups need not scan the names again.
 */
#include "NameMatch.h"

#include <QString>

#include <algorithm>

namespace {

char AsciiLower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameAsciiName(std::string_view a, std::string_view b) noexcept
{
    // Given both ends of random-access ranges, std::equal compares the lengths first, so names of
    // different length never reach the character test.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace

bool IsPlainAscii(std::string_view name) noexcept
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would pass
    // as ASCII.
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool SameName(std::string_view a, std::string_view b)
{
    // Every name this tool meets is plain ASCII.
    if (IsPlainAscii(a) && IsPlainAscii(b))
        return SameAsciiName(a, b);
    const QString left = QString::fromLocal8Bit(a.data(), static_cast<qsizetype>(a.size())).toCaseFolded();
    const QString right = QString::fromLocal8Bit(b.data(), static_cast<qsizetype>(b.size())).toCaseFolded();
    return QString::localeAwareCompare(left, right) == 0;
}

bool LookupName::Matches(std::string_view asked, bool askedPlainAscii) const
{
    return plainAscii_ && askedPlainAscii ? SameAsciiName(text_, asked) : SameName(text_, asked);
}
