#pragma once
// The statements of a transfer as the server receives them from the tool: the lines
// joined with CR LF, each parameter marker sent as "?".

#include <string>

std::string CountSql();          // the count of qualifying entries, on the source
std::string WalkSql();           // the ordered walk of qualifying entries, on the source
std::string GeneralLookupSql();  // by nosso_numero and area, on the destination
std::string EntryLookupSql();    // by nosso_numero, area and sequencial, on the destination
std::string InsertSql();         // the seven copied columns, into the destination
