/*
 * Turns the described output slots of a statement into result columns, one entry per slot and in
 * slot order. The alias names are gathered first because UniqueColumnNames takes the whole list at
 * once; each slot's description then goes to FieldKindForColumn on its own.
 */
#include "IBResultColumns.h"

#include "IBCharacterSets.h"
#include "IBColumnNames.h"
#include "IBSqlDescriptor.h"

namespace {
ColumnDescription DescriptionOf(const IBSqlDescriptor& columns, int index)
{
    const short type = columns.TypeCode(index);
    ColumnDescription column{type, columns.Scale(index), columns.SubType(index), columns.Length(index)};
    // Only a text column's sub-type names a character set.
    if (type == SQL_TEXT || type == SQL_VARYING)
        column.bytesPerCharacter = MostBytesPerCharacter(columns.CharacterSet(index));
    return column;
}
}  // namespace

std::vector<ResultColumn> DescribeResultColumns(const IBSqlDescriptor& columns)
{
    std::vector<std::string> serverNames;
    for (int i = 0; i < columns.Count(); ++i)
        serverNames.emplace_back(columns.AliasName(i));
    const std::vector<std::string> names = UniqueColumnNames(serverNames);
    std::vector<ResultColumn> result;
    for (int i = 0; i < columns.Count(); ++i) {
        // The kind is optional: a column for which none is found still gets its entry, so
        // positions keep matching the slots.
        const std::optional<FieldKind> kind = FieldKindForColumn(DescriptionOf(columns, i));
        result.push_back(ResultColumn{names[static_cast<std::size_t>(i)], kind});
    }
    return result;
}
