/*
 * Gets at the message by throwing the error again, as an exception pointer gives no other access
 * to its object.
 */
#include "base/Errors.h"

namespace base {

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so no error gives an empty text.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace base
