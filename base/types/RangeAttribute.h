#pragma once

namespace base {

/// On a number field: the span that a tool offers for it, as in `Field("volume", &Radio::volume, RangeAttribute{0,
/// 1})`.
struct RangeAttribute {
    float min = 0;
    float max = 1;
};

} // namespace base
