#include "IBResultColumns.h"

#include "IBCharacterSets.h"
#include "IBColumnNames.h"
#include "IBSqlDescriptor.h"

namespace {
ColumnDescription DescriptionOf(const XSQLVAR& var)
{
    ColumnDescription column{var.sqltype, var.sqlscale, var.sqlsubtype, var.sqllen};
    const short type = static_cast<short>(var.sqltype & ~1);
    // Only a text column's sub-type names a character set.
    if (type == SQL_TEXT || type == SQL_VARYING)
        column.bytesPerCharacter = MostBytesPerCharacter(CharacterSetOf(var.sqlsubtype));
    return column;
}
}  // namespace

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
        result.push_back(ResultColumn{names[static_cast<std::size_t>(i)], FieldKindForColumn(DescriptionOf(var))});
    }
    return result;
}
