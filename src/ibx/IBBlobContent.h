#pragma once
// A BLOB's whole content, read or written in segments through a BLOB handle in a
// transaction of the connection.

#include <ibase.h>

#include <string>

class TIBDatabase;
class TIBTransaction;

std::string ReadBlobContent(TIBDatabase& database, TIBTransaction& transaction, ISC_QUAD id);
// A new BLOB holding the bytes; its id, for a parameter slot.
ISC_QUAD WriteBlobContent(TIBDatabase& database, TIBTransaction& transaction, const std::string& bytes);
