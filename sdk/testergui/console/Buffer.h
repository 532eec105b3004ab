#pragma once

#include <vector>

namespace Halvern::TesterGUI::Output {

/// A fixed number of slots that the newest item overwrites in turn. It reads as a list, oldest first once it has
/// wrapped; a negative position counts back from the end, so -1 is the newest. Nothing can be changed by position:
/// items only come in at the end.
template <class T>
class Buffer {
public:
    /// At least one slot.
    explicit Buffer(int size) : length(size > 0 ? size : 1), buffer(std::size_t(length)) {}

    void Add(T value) {
        buffer[std::size_t(writeIndex)] = value;
        lastAddedValue = std::move(value);
        writeIndex = (writeIndex + 1) % length;
        ++totalSamples;
    }

    void Clear() {
        writeIndex = 0;
        totalSamples = 0;
        std::fill(buffer.begin(), buffer.end(), T{});
    }

    /// The items held, never more than the slots.
    int Count() const { return totalSamples < length ? totalSamples : length; }
    /// The slots.
    int Length() const { return length; }
    /// Items ever added since the last Clear.
    int TotalSamples() const { return totalSamples; }
    /// A default value before anything was added.
    const T& LastAddedValue() const { return lastAddedValue; }

    /// Before the buffer has wrapped a position is a slot, so one past the newest item gives the default value.
    const T& operator[](int index) const {
        if (totalSamples > length)
            index = (index + writeIndex) % length;
        while (index < 0)
            index += length;
        while (index >= length)
            index -= length;
        return buffer[std::size_t(index)];
    }

private:
    int length;
    std::vector<T> buffer;
    int writeIndex = 0;
    int totalSamples = 0;
    T lastAddedValue{};
};

} // namespace Halvern::TesterGUI::Output
