#pragma once

#include "sdk/testergui/console/Buffer.h"

#include <utility>

namespace Halvern::TesterGUI::FpsCounter {

/// Frame durations in seconds, oldest first once full. A sample of -1 is a marker.
class FrameTimeBuffer : public Output::Buffer<float> {
public:
    static constexpr float SpecialMarkerValue = -1;

    using Buffer::Buffer;

    /// The shortest and longest positive sample in the slots. With none, the ends of an empty range: (the largest
    /// float, the lowest float).
    std::pair<float, float> GetMinMaxFromRange() const;
    /// The positive samples held, summed and divided by the count held.
    float Mean() const;
};

} // namespace Halvern::TesterGUI::FpsCounter
