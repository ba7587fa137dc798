#pragma once
// How field and parameter names are matched: letter case ignored, by the rules of the
// user's locale. Names are bytes in the locale's encoding.

#include <string_view>

bool SameName(std::string_view a, std::string_view b);
