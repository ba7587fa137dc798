#pragma once
// Owns one attachment handle: present exactly while attached.
// Never copied or moved: the client library may keep the address of the handle
// variable (and clear it when the handle goes), so the handle stays where it was given;
// the destructor detaches quietly.

#include <ibase.h>

#include <string>

class IBAttachment {
public:
    IBAttachment() = default;
    ~IBAttachment();
    IBAttachment(const IBAttachment&) = delete;
    IBAttachment& operator=(const IBAttachment&) = delete;

    // isc_attach_database with the name as given (its bytes and its length) and the
    // parameter block; a refusal raises the server error and leaves it unattached.
    // Only on an unattached owner.
    void Attach(const std::string& databaseName, const std::string& parameterBlock);
    // isc_detach_database, every failure ignored; afterwards it counts as unattached.
    void DetachQuietly() noexcept;

    bool Attached() const noexcept { return handle_ != 0; }
    // For client calls that take the attachment.
    isc_db_handle* Handle() noexcept { return &handle_; }

private:
    isc_db_handle handle_ = 0;
};
