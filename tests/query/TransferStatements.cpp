/*
 * Supplies the statements as separate lines, with their blanks as they must reach the server, and
 * creates the two tables they run on. Tests compare the resulting texts byte for byte, so even a
 * changed trailing blank makes them fail. The count is derived from the walk's lines, which keeps
 * the join of the two identical.
 */
#include "TransferStatements.h"

#include "TempDatabase.h"

std::vector<std::string> SourceWalkLines()
{
    return {"SELECT * ",
            "     From movimento_mes m,",
            "              movimento_geral g",
            " where m.nosso_numero = g.nosso_numero",
            "    and m.area = g.area",
            "    and m.descricao like '%Juro%'",
            "",
            "Order by m.nosso_numero"};
}

std::vector<std::string> CountLines()
{
    // Lines are replaced by position: 0 is the select list, 7 the Order by. A line added to the
    // walk or taken from it shifts these numbers. The last line is blanked, not removed, so the
    // count keeps eight lines.
    std::vector<std::string> lines = SourceWalkLines();
    lines[0] = "SELECT count(*) as Tot ";
    lines[7] = "";
    return lines;
}

std::vector<std::string> GeneralLookupLines()
{
    return {"select * from movimento_geral m", "where nosso_numero = :nosso_numero", "  and area = :area"};
}

std::vector<std::string> EntryLookupLines()
{
    return {"select * from movimento_mes m", "where nosso_numero = :nosso_numero", "  and area = :area",
            "  and sequencial = :sequencial"};
}

std::string InsertLine1()
{
    return "Insert Into Movimento_Mes ( Nosso_Numero, Area, Data_Movimento, Cod_Banco, Tip_Movimento, Descricao, "
           "Valor ) ";
}

std::string InsertLine2()
{
    return " values  ( :Nosso_Numero, :Area, :Data_Movimento, :Cod_Banco, :Tip_Movimento, :Descricao, :Valor )"
           "         ";
}

void CreateTransferTables(TempDatabase& database)
{
    // No column is a key or not null, so tests can insert null keys and several general records
    // for one entry.
    database.ExecAll({"create table movimento_mes (nosso_numero integer, area integer, sequencial integer, "
                      "descricao varchar(60), data_movimento date, cod_banco integer, tip_movimento char(1), "
                      "valor numeric(15,2))",
                      "create table movimento_geral (nosso_numero integer, area integer, valor numeric(15,2), "
                      "nome varchar(30))"});
}
