#pragma once
// The names under which a result's columns become fields: each column keeps the name that
// the server gives it, unless an earlier column already bears that name (letter case
// ignored); then the first free name of the name with 1, 2, 3, ... appended is taken, the
// name cut first so that name and number stay within 31 characters.

#include <string>
#include <vector>

std::vector<std::string> UniqueColumnNames(const std::vector<std::string>& serverNames);
