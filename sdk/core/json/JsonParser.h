#pragma once

#include "sdk/core/json/JsonProperty.h"

namespace Halvern::Data {

/// The document type of the library's older interface. No class implements it: the calls that take one refuse it.
class Container {
public:
    virtual ~Container() = default;
};

} // namespace Halvern::Data

namespace Halvern::inline Serialization {

struct InvalidJsonFormatException : base::FormatError {
    using base::FormatError::FormatError;
};

/// Between JSON text and trees.
///
/// Stored patches and servers rely on how lenient the reader is: it takes a comma after an object's last member, text
/// after the outermost container, bare words (with a logged error) and containers that are never closed. A document
/// must be an object or an array.
class JsonParser {
public:
    /// Throws InvalidJsonFormatException, whose positions count UTF-16 units.
    static PropertyTreePtr ParseJsonToPropertyTree(std::string_view json);
    /// Compact. On each level the scalars come before the containers, in arrays too.
    static std::string GetJsonFromPropertyTree(const PropertyTree& tree);

    /// Throws NotSupportedError: documents are read into trees only.
    [[noreturn]] static PropertyTreePtr ParseJsonToContainer(std::string_view json);
    /// Writes a container that is also a tree; any other throws NoneError, as a missing tree would.
    static std::string GetJsonFromContainer(const std::shared_ptr<Data::Container>& container);
};

} // namespace Halvern::inline Serialization
