#pragma once
// Queries against a temporary database of the test server, set up as the form sets them
// up: an owner, a connection with the test log-in, a transaction that commits by itself
// when its last open query closes, and queries linked to both.

#include "IBQuery.h"
#include "IBTestConnection.h"
#include "TempDatabase.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

TIBQuery* NewQuery(TComponent* owner, const QString& name, TIBDatabase* database, TIBTransaction* transaction,
                   const std::vector<std::string>& lines);

class TIntegerField;

// The count query's field as the form declares it: "TOT", required, attached by name.
TIntegerField* NewCountField(TComponent* owner, TIBQuery* query);

// The named fields of the current row and of every row after it, as text; leaves the
// query past its last row.
std::vector<std::vector<std::string>> RowsFromHere(TIBQuery& query, const std::vector<std::string>& fields);

class QueryTest : public ::testing::Test {
protected:
    explicit QueryTest(int dialect = 3);

    // A query on this fixture's connection and transaction.
    TIBQuery* NewQuery(const QString& name, const std::vector<std::string>& lines);

    TempDatabase database;
    // Freed before the database is dropped.
    TComponent form{nullptr};
    TIBDatabase* connection;
    TIBTransaction* transaction;
};
