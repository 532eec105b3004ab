/*
 * Summarises the sampled frame times, reading them without changing the buffer.
 */
#include "sdk/testergui/fps/FrameTimeBuffer.h"

#include <limits>

namespace Halvern::TesterGUI::FpsCounter {

std::pair<float, float> FrameTimeBuffer::GetMinMaxFromRange() const {
    float smallest = std::numeric_limits<float>::max();
    float largest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < Length(); ++i) {
        const float sample = (*this)[i];
        // Skips markers, and zeros too, which would otherwise win the minimum.
        if (sample <= 0)
            continue;
        smallest = std::min(smallest, sample);
        largest = std::max(largest, sample);
    }
    return {smallest, largest};
}

float FrameTimeBuffer::Mean() const {
    if (Count() == 0)
        return 0;
    float sum = 0;
    for (int i = 0; i < Count(); ++i)
        sum += std::max((*this)[i], 0.0f);
    return sum / float(Count());
}

} // namespace Halvern::TesterGUI::FpsCounter
