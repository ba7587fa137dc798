#pragma once
// How field and parameter names are matched: letter case ignored, by the rules of the
// user's locale. Names are bytes in the locale's encoding.

#include <string>
#include <string_view>

bool SameName(std::string_view a, std::string_view b);

// Whether a name is plain ASCII, for which the locale's rule is equality apart from
// letter case.
bool IsPlainAscii(std::string_view name) noexcept;

// A field's or a parameter's name, kept with whether it is plain ASCII: the run looks
// names up many times for every row, and most comparisons then end at the length.
class LookupName {
public:
    LookupName() = default;
    explicit LookupName(std::string text) : text_(std::move(text)), plainAscii_(IsPlainAscii(text_)) {}

    const std::string& Text() const noexcept { return text_; }
    // SameName, with the asked name's plainness worked out once by the caller.
    bool Matches(std::string_view asked, bool askedPlainAscii) const;

private:
    std::string text_;
    bool plainAscii_ = true;
};
