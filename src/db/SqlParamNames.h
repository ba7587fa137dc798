#pragma once
// The parameter markers of a statement text, as the parameter list is built from them.
//
// Each quote character (', " or `) switches between inside and outside a quoted literal;
// a colon outside a literal starts a marker, whose name runs up to the next blank, comma,
// semicolon, ")", CR, LF or the end of the text. Two colons in a row start no marker.

#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> ParamNamesInText(std::string_view text);
