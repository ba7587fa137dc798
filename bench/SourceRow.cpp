/*
 * Looks up the walk's columns by name once, then uses the stored indexes to feed the insert and
 * the look-ups. The insert is bound to the walk's own buffers, while look-up keys are copied as
 * integers and so have to be set again for each row.
 */
#include "SourceRow.h"

#include <stdexcept>
#include <string>

using client::Descriptor;

namespace {
int Column(const Descriptor& walk, const char* name)
{
    const int index = walk.IndexOf(name);
    // A missing name gives a negative index, which would otherwise be used to address a column
    // later.
    if (index < 0)
        throw std::runtime_error(std::string("the walk has no column ") + name);
    return index;
}
}  // namespace

// Position i in copied feeds the insert's parameter i, so this order must follow the insert's
// column list: valor, at index 6, goes to the seventh marker.
SourceRow::SourceRow(const Descriptor& walk)
    : nossoNumero(Column(walk, "nosso_numero")),
      area(Column(walk, "area")),
      sequencial(Column(walk, "sequencial")),
      copied{Column(walk, "nosso_numero"), Column(walk, "area"), Column(walk, "data_movimento"),
             Column(walk, "cod_banco"), Column(walk, "tip_movimento"), Column(walk, "descricao"),
             Column(walk, "valor")}
{
}

void BindCopiedColumns(Descriptor& insertParams, Descriptor& walk, const SourceRow& row)
{
    // The loop indexes copied by parameter number, so an eighth parameter would read past its end.
    if (insertParams.Count() != static_cast<int>(row.copied.size()))
        throw std::runtime_error("the insert has " + std::to_string(insertParams.Count()) + " parameters");
    for (int i = 0; i < insertParams.Count(); ++i) {
        const XSQLVAR& column = walk.Var(row.copied[static_cast<std::size_t>(i)]);
        XSQLVAR& param = insertParams.Var(i);
        param.sqltype = column.sqltype;
        param.sqllen = column.sqllen;
        param.sqlscale = column.sqlscale;
        param.sqlsubtype = column.sqlsubtype;
        // Only the pointers are copied, so the walk's buffers must stay where they are for as long
        // as the insert executes from them.
        param.sqldata = column.sqldata;
        param.sqlind = column.sqlind;
    }
}

void SetGeneralKey(Descriptor& params, const Descriptor& walk, const SourceRow& row)
{
    params.SetInteger(0, walk.Integer(row.nossoNumero));
    params.SetInteger(1, walk.Integer(row.area));
}

void SetEntryKey(Descriptor& params, const Descriptor& walk, const SourceRow& row)
{
    SetGeneralKey(params, walk, row);
    params.SetInteger(2, walk.Integer(row.sequencial));
}
