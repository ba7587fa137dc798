#pragma once
// Binding a query's parameters to its prepared statement: the n-th entry of the list into
// the n-th parameter slot. A null marks the slot null (made nullable first); any other
// value rewrites the slot's type code and length (and scale, where the type has one) to
// those of the value sent, so a slot keeps what the last binding wrote until the statement
// is prepared again. A text goes by the slot's type code at that moment.

#include <vector>

class IBSqlDescriptor;
class TIBDatabase;
class TIBTransaction;
class TParams;

// At preparation: for each slot described as CHAR or VARCHAR its length, the longest text
// it takes; -1 for the others.
std::vector<int> NoteMaxTextLengths(const IBSqlDescriptor& parameters);

struct IBBindingTarget {
    IBSqlDescriptor& parameterSlots;
    const std::vector<int>& maxTextLengths;  // as NoteMaxTextLengths gave them
    TIBDatabase& database;                   // its SQL dialect decides how fixed-point goes
    TIBTransaction& transaction;             // where a text for a BLOB slot is written
};

// Fails, leaving the slots written so far as they are, with EIBClientError "Unsupported
// feature" for a value of type ftLargeint, ftUnknown or a type without a binding;
// "Trying to store a string of length %d into a field that can only contain %d" for a
// text too long for its slot; "Trying to store a string of length %d into a parameter that
// can only carry %d bytes" for a text longer than any slot can say (32767 bytes);
// EConvertError for a value that cannot be taken as its type.
void BindParams(const TParams& params, const IBBindingTarget& target);
