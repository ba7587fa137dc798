#pragma once
// Where the walk's columns stand in its output descriptor, found once by name: the first
// column of a name, which in the source join is the entry's own.

#include "ClientDescriptor.h"

#include <array>

struct SourceRow {
    explicit SourceRow(const client::Descriptor& walk);

    int nossoNumero;
    int area;
    int sequencial;
    std::array<int, 7> copied;  // the seven copied columns, in the insert's order
};

// Points the insert's parameter slots at the walk's copied columns, so that every fetched
// row is what the next execution sends.
void BindCopiedColumns(client::Descriptor& insertParams, client::Descriptor& walk, const SourceRow& row);
// Sets a look-up's key parameters from the walk's current row (a null goes as 0).
void SetGeneralKey(client::Descriptor& params, const client::Descriptor& walk, const SourceRow& row);
void SetEntryKey(client::Descriptor& params, const client::Descriptor& walk, const SourceRow& row);
