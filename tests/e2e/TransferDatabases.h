#pragma once
// A source and a destination database with the two tables that a transfer reads and
// writes, empty; the tests fill them.

#include "TempDatabase.h"

#include <string>
#include <vector>

struct TransferDatabases {
    TransferDatabases();

    // Every row of the destination's movimento_mes in key order: nosso_numero, area,
    // sequencial, data_movimento, cod_banco, tip_movimento, descricao, valor.
    std::vector<Row> DestinationEntries();
    long long DestinationEntryCount();

    TempDatabase source{"e2e-origem"};
    TempDatabase destination{"e2e-destino"};
};

// Statements that add `count` general records, or as many interest entries, numbered from
// `first` on, in area 1: an entry qualifies in a source that holds the general record of
// its number.
std::string GeneralRecords(int first, int count);
std::string InterestEntries(int first, int count);
