#include "NameMatch.h"

#include <QString>

#include <algorithm>

namespace {

bool IsAscii(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b)
{
    // For plain ASCII the locale's rule is equality apart from letter case; that is every
    // name this tool meets, and the lookups run once per field for every row.
    if (IsAscii(a) && IsAscii(b))
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    const QString left = QString::fromLocal8Bit(a.data(), static_cast<qsizetype>(a.size())).toCaseFolded();
    const QString right = QString::fromLocal8Bit(b.data(), static_cast<qsizetype>(b.size())).toCaseFolded();
    return QString::localeAwareCompare(left, right) == 0;
}
