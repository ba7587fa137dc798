#pragma once
// The columns of a prepared selection as its fields see them: the names under which they
// arrive (IBColumnNames.h) and the field kind of each, from the server's description.

#include "DataSet.h"

#include <vector>

class IBSqlDescriptor;

std::vector<ResultColumn> DescribeResultColumns(const IBSqlDescriptor& columns);
