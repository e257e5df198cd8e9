#pragma once

#include "platform/dbf/bytes.h"

#include <vector>

/// Numbers the different stored texts from 0, in the order in which they are met. A scan asks once for each
/// of a million lines, so it is packed to stay in the processor's cache, as a map of strings does not.
class TextPlaces {
public:
    std::uint32_t size() const { return static_cast<std::uint32_t>(starts_.size() - 1); }

    std::string_view text(std::uint32_t place) const {
        return {texts_.data() + starts_[place], starts_[place + 1] - starts_[place]};
    }

    /// A new text gets the place that `size` was.
    std::uint32_t place_of(std::string_view stored) {
        std::uint32_t& slot = slot_of(stored);
        if (slot != vacant) return slot;
        slot = size();
        texts_ += stored;
        starts_.push_back(static_cast<std::uint32_t>(texts_.size()));
        if (size() > slots_.size() / 3) spread();
        return size() - 1;
    }

private:
    static constexpr std::uint32_t vacant = UINT32_MAX;

    /// Where the text's place is kept, or would be.
    std::uint32_t& slot_of(std::string_view stored) {
        for (std::size_t at = dbf::hash_of(stored);; ++at) {
            std::uint32_t& slot = slots_[at & (slots_.size() - 1)];
            if (slot == vacant || text(slot) == stored) return slot;
        }
    }

    void spread() {
        slots_.assign(2 * slots_.size(), vacant);
        for (std::uint32_t place = 0; place < size(); ++place) slot_of(text(place)) = place;
    }

    std::string texts_; ///< one after another
    std::vector<std::uint32_t> starts_{0};
    std::vector<std::uint32_t> slots_ = std::vector(4, vacant); ///< the size is a power of two
};
