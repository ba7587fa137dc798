/*
 * Builds each statement from a list of lines. The count and the walk share the same join lines, so
 * both select the same entries; changing the filter in one place changes both.
 */
#include "TransferSql.h"

#include <initializer_list>

namespace {
std::string Joined(std::initializer_list<const char*> lines)
{
    std::string text;
    // An empty string still adds a bare CR LF, and the last line ends with one too.
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

constexpr const char* kJoinLines[] = {"     From movimento_mes m,", "              movimento_geral g",
                                      " where m.nosso_numero = g.nosso_numero", "    and m.area = g.area",
                                      "    and m.descricao like '%Juro%'", ""};
}  // namespace

std::string CountSql()
{
    return Joined({"SELECT count(*) as Tot ", kJoinLines[0], kJoinLines[1], kJoinLines[2], kJoinLines[3],
                   kJoinLines[4], kJoinLines[5], ""});
}

std::string WalkSql()
{
    // The columns of m come before those of g because m stands first in the From. The order is by
    // nosso_numero alone, so entries sharing a number have no set order among themselves.
    return Joined({"SELECT * ", kJoinLines[0], kJoinLines[1], kJoinLines[2], kJoinLines[3], kJoinLines[4],
                   kJoinLines[5], "Order by m.nosso_numero"});
}

std::string GeneralLookupSql()
{
    return Joined({"select * from movimento_geral m", "where nosso_numero = ?", "  and area = ?"});
}

std::string EntryLookupSql()
{
    return Joined({"select * from movimento_mes m", "where nosso_numero = ?", "  and area = ?", "  and sequencial = ?"});
}

std::string InsertSql()
{
    // The column order here is the order of the markers, and SourceRow's copied list has to match
    // it.
    return Joined({"Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, "
                   "Descricao, Valor ) ",
                   " values  ( ?, ?, ?, ?, ?, ?, ? )         "});
}
