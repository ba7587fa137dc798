/*
 * Ties four database classes to the names a form definition uses for them, so it has to run before
 * a form holding them is read.
 */
#include "DatabaseComponents.h"

#include "ComponentClasses.h"
#include "IBDatabase.h"
#include "IBQuery.h"
#include "IBTransaction.h"
#include "IntegerFields.h"

void RegisterDatabaseComponents()
{
    RegisterComponentClass<TIBDatabase>(QStringLiteral("TIBDatabase"));
    RegisterComponentClass<TIBTransaction>(QStringLiteral("TIBTransaction"));
    RegisterComponentClass<TIBQuery>(QStringLiteral("TIBQuery"));
    RegisterComponentClass<TIntegerField>(QStringLiteral("TIntegerField"));
}
