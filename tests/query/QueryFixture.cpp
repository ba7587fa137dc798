/*
 * Builds the components that the query tests work with and collects their rows as text. Everything
 * made here gets an owner, so the tests delete nothing themselves. A fixture first creates its
 * database, then the connection to it, then the transaction on that connection, and later queries
 * are linked to both.
 */
#include "QueryFixture.h"

#include "Field.h"
#include "IntegerFields.h"

TIBQuery* NewQuery(TComponent* owner, const QString& name, TIBDatabase* database, TIBTransaction* transaction,
                   const std::vector<std::string>& lines)
{
    auto* query = new TIBQuery(owner);
    query->SetName(name);
    query->SetDatabase(database);
    query->SetTransaction(transaction);
    query->SQL().Assign(lines);
    return query;
}

TIntegerField* NewCountField(TComponent* owner, TIBQuery* query)
{
    auto* tot = new TIntegerField(owner);
    tot->SetName("IBQuery1TOT");
    tot->SetFieldName("TOT");
    tot->SetRequired(true);
    tot->SetDataSet(query);
    return tot;
}

std::vector<std::vector<std::string>> RowsFromHere(TIBQuery& query, const std::vector<std::string>& fields)
{
    std::vector<std::vector<std::string>> rows;
    // Starts at the current row without calling First, so rows already passed are left out.
    for (; !query.Eof(); query.Next()) {
        std::vector<std::string> row;
        for (const std::string& field : fields)
            row.push_back(query.FieldByName(field)->AsString());
        rows.push_back(std::move(row));
    }
    return rows;
}

QueryTest::QueryTest(int dialect)
    : database("query", dialect),
      connection(NewConnection(&form, "IbOrigem", database)),
      transaction(NewTransaction(&form, "IbTrans", connection))
{
}

TIBQuery* QueryTest::NewQuery(const QString& name, const std::vector<std::string>& lines)
{
    // The leading :: is needed, because the member of the same name hides the free function.
    return ::NewQuery(&form, name, connection, transaction, lines);
}
