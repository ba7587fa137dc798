/*
 * Throws EDatabaseError; a null or unnamed component leaves the message without a prefix.
 */
#include "DatabaseError.h"

#include "Component.h"

void DatabaseError(const std::string& message, const TComponent* component)
{
    if (component && !component->Name().isEmpty())
        throw EDatabaseError(component->Name().toStdString() + ": " + message);
    throw EDatabaseError(message);
}
