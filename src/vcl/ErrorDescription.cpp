/*
 * Rethrows a caught error to sort it by type and copies out of it what the boxes need.
 */
#include "ErrorDescription.h"

#include "Exceptions.h"
#include "Platform.h"

#include <typeinfo>

ErrorDescription DescribeError(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort& abort) {
        // EAbort derives from Exception, so its handler must come first or silent would never be
        // true.
        return {abort.ClassName(), abort.Message(), abort.RaiseAddress(), true};
    } catch (const Exception& exception) {
        return {exception.ClassName(), exception.Message(), exception.RaiseAddress(), false};
    } catch (const std::exception& exception) {
        return {TypeName(typeid(exception)), exception.what(), nullptr, false};
    } catch (...) {
        return {"Exception", "Unknown exception", nullptr, false};
    }
}
