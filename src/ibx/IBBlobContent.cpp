/*
 * Moves a whole BLOB through one local handle: open or create, transfer, close. If a step throws,
 * the handle's destructor cancels the BLOB.
 */
#include "IBBlobContent.h"

#include "IBBlobHandle.h"
#include "IBDatabase.h"
#include "IBTransaction.h"

std::string ReadBlobContent(TIBDatabase& database, TIBTransaction& transaction, ISC_QUAD id)
{
    IBBlobHandle blob;
    blob.Open(database.Handle(), transaction.Handle(), id);
    std::string content = blob.ReadAll();
    blob.Close();
    return content;
}

ISC_QUAD WriteBlobContent(TIBDatabase& database, TIBTransaction& transaction, const std::string& bytes)
{
    IBBlobHandle blob;
    // The id is known here but returned only once Close has succeeded.
    const ISC_QUAD id = blob.Create(database.Handle(), transaction.Handle());
    blob.Write(bytes);
    blob.Close();  // only a closed BLOB is stored
    return id;
}
