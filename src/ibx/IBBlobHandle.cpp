/*
 * Wraps the client's BLOB calls around one handle: Open or Create fills it, ReadAll or Write
 * transfers segments, and Close ends it. Failures are raised as errors, except in the destructor,
 * which ignores them.
 */
#include "IBBlobHandle.h"

#include "IBClientLibrary.h"
#include "IBStatus.h"

#include <algorithm>
#include <vector>

IBBlobHandle::~IBBlobHandle()
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY ignored{};
    IBClient().isc_cancel_blob(ignored, &handle_);
}


void IBBlobHandle::Open(isc_db_handle* attachment, isc_tr_handle* transaction, ISC_QUAD id)
{
    Check(IBClient().isc_open_blob2(StatusVector(), attachment, transaction, &handle_, &id, 0, nullptr));
}

ISC_QUAD IBBlobHandle::Create(isc_db_handle* attachment, isc_tr_handle* transaction)
{
    ISC_QUAD id{};
    Check(IBClient().isc_create_blob2(StatusVector(), attachment, transaction, &handle_, &id, 0, nullptr));
    return id;
}

std::string IBBlobHandle::ReadAll(unsigned short segmentSize)
{
    std::string content;
    std::vector<char> segment(segmentSize);
    while (true) {
        unsigned short length = 0;
        ISC_STATUS result =
            IBClient().isc_get_segment(StatusVector(), &handle_, &length, segmentSize, segment.data());
        // The end of the content arrives as a non-zero status, so it must be tested before the
        // error check.
        if (result == isc_segstr_eof)
            return content;
        if (result != 0 && result != isc_segment)  // isc_segment: a part of a longer segment
            RaiseServerError(StatusVector());
        // A stored segment of 40000 bytes arrives as 16384, 16384 and 7232 bytes with the default
        // size, and appending joins them again.
        content.append(segment.data(), length);
    }
}

void IBBlobHandle::Write(const std::string& bytes, unsigned short segmentSize)
{
    // segmentSize must be above zero, or the offset would not advance. Empty bytes write no
    // segment.
    for (size_t offset = 0; offset < bytes.size(); offset += segmentSize) {
        auto length = static_cast<unsigned short>(std::min<size_t>(segmentSize, bytes.size() - offset));
        Check(IBClient().isc_put_segment(StatusVector(), &handle_, length, bytes.data() + offset));
    }
}

void IBBlobHandle::Close()
{
    Check(IBClient().isc_close_blob(StatusVector(), &handle_));
    // Zero tells the destructor that nothing is left to cancel; if the close fails, the handle
    // stays for it.
    handle_ = 0;
}
