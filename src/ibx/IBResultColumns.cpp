#include "IBResultColumns.h"

#include "IBColumnNames.h"
#include "IBSqlDescriptor.h"

std::vector<ResultColumn> DescribeResultColumns(const IBSqlDescriptor& columns)
{
    std::vector<std::string> serverNames;
    for (int i = 0; i < columns.Count(); ++i) {
        const XSQLVAR& var = columns.Var(i);
        serverNames.emplace_back(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
    }
    const std::vector<std::string> names = UniqueColumnNames(serverNames);
    std::vector<ResultColumn> result;
    for (int i = 0; i < columns.Count(); ++i) {
        const XSQLVAR& var = columns.Var(i);
        result.push_back(ResultColumn{names[static_cast<std::size_t>(i)],
                                      FieldKindForColumn(ColumnDescription{var.sqltype, var.sqlscale, var.sqlsubtype, var.sqllen})});
    }
    return result;
}
