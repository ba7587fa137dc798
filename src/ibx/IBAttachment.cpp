/*
 * Attaches and detaches one database through the client library, with handle_ as the only state.
 */
#include "IBAttachment.h"

#include "IBClientLibrary.h"
#include "IBStatus.h"

IBAttachment::~IBAttachment() { DetachQuietly(); }

void IBAttachment::Attach(const std::string& databaseName, const std::string& parameterBlock)
{
    Check(IBClient().isc_attach_database(StatusVector(), static_cast<short>(databaseName.size()),
                                         databaseName.data(), &handle_, static_cast<short>(parameterBlock.size()),
                                         parameterBlock.data()));
}

void IBAttachment::DetachQuietly() noexcept
{
    if (!handle_)
        return;
    // A local status vector keeps this call from overwriting the error held in StatusVector().
    ISC_STATUS_ARRAY ignored{};
    IBClient().isc_detach_database(ignored, &handle_);
    // Cleared even after a failed detach, so a second call returns at once.
    handle_ = 0;
}
