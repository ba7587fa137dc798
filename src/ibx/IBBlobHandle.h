#pragma once
// Owns one BLOB handle, open for reading or for writing.
// Never copied or moved: the client library may keep the address of the handle
// variable (and clear it when the handle goes), so the handle stays where it was given;
// the destructor cancels a BLOB still open (a new BLOB not closed is never stored).

#include <ibase.h>

#include <string>

class IBBlobHandle {
public:
    IBBlobHandle() = default;
    ~IBBlobHandle();
    IBBlobHandle(const IBBlobHandle&) = delete;
    IBBlobHandle& operator=(const IBBlobHandle&) = delete;

    // isc_open_blob2: the existing BLOB with that id, for reading.
    void Open(isc_db_handle* attachment, isc_tr_handle* transaction, ISC_QUAD id);
    // isc_create_blob2: a new BLOB for writing; its id is known at once.
    ISC_QUAD Create(isc_db_handle* attachment, isc_tr_handle* transaction);

    // The whole content, read in segments of at most segmentSize bytes.
    std::string ReadAll(unsigned short segmentSize = 16384);
    // Writes the bytes in segments of at most segmentSize bytes.
    void Write(const std::string& bytes, unsigned short segmentSize = 16384);
    // isc_close_blob: a new BLOB is stored by this.
    void Close();

    bool IsOpen() const noexcept { return handle_ != 0; }
    isc_blob_handle* Handle() noexcept { return &handle_; }

private:
    isc_blob_handle handle_ = 0;
};
