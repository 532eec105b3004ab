#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace base {

/// Base of the errors that our own code throws. The kind tells callers apart what they can recover from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner(std::move(inner)) {}

    /// The error that caused this one, or none.
    const std::exception_ptr& Inner() const { return inner; }

private:
    std::exception_ptr inner;
};

/// A caller passed a value that the operation cannot take.
struct ArgumentError : Error {
    using Error::Error;
};

/// The object is not in a state that allows the operation.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// The operation exists only for older callers and does nothing any more.
struct NotImplementedError : Error {
    using Error::Error;
};

/// A text or document is not in the form that its reader needs.
struct FormatError : Error {
    using Error::Error;
};

/// A value is not of the type that its place needs.
struct InvalidCastError : Error {
    using Error::Error;
};

/// The operation exists only for the sake of old callers.
struct NotSupportedError : Error {
    using Error::Error;
};

/// A file could not be read or written.
struct IoError : Error {
    IoError(const std::string& message, int code) : Error(message), code(code) {}

    int code; ///< The system's error number.
};

/// A handle that refers to nothing, or to a destroyed object, was used.
struct NoneError : Error {
    using Error::Error;
};

/// Awaited work was called off. A task that ends with this error is not reported as failed.
struct CancelledError : Error {
    using Error::Error;
    CancelledError() : Error("The operation was canceled.") {}
};

/// The message of a caught error, whatever its type.
std::string MessageOf(const std::exception_ptr& error);

} // namespace base
