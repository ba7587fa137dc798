#pragma once
// A database whose commits the server refuses while a transaction sees a row of
// "refused" in table pending (note varchar(20)), which the caller creates: a trigger on
// every commit raises an exception then.

#include <string>

class TempDatabase;

void AddCommitRefusal(TempDatabase& database);
// The message line that the refusal carries.
inline const std::string refusalText = "the commit is refused";
