#pragma once
// A source and a destination for one measurement, made anew on the test server and dropped
// again with the guard.
//
// The source holds entries/2 general records, each with two interest entries (sequencial
// 1 and 2, both qualifying) and one fee entry that does not qualify. The destination holds
// every general record and the first interest entry of each, so half of the walked entries
// are to be copied. Both index movimento_mes by its entry key, as a working database would.

#include "TempDatabase.h"

class TransferData {
public:
    explicit TransferData(int entries);

    int Entries() const noexcept { return entries_; }
    int EntriesToCopy() const noexcept { return entries_ / 2; }
    TempDatabase& Source() noexcept { return source_; }
    TempDatabase& Destination() noexcept { return destination_; }

private:
    int entries_;
    TempDatabase source_;
    TempDatabase destination_;
};
