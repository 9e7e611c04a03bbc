// What one text learns of its glyphs while it is booked and painted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "text/kit/glyph_cache.h"
#include "text/work_budget.h"

namespace orva {

class KitFace;

/// Every glyph of a text is sized once. Its dots are made whenever a walk through the text needs
/// them and does not hold them: a walk holds what it has made until that would pass kHeldBytes,
/// and then forgets all of it. Booking walks through the text as painting will, counting each
/// making that painting will do, whatever the kit's cache holds: what an earlier text left there
/// saves time, never budget, so that a text is drawn or refused for what it is alone.
class GlyphLedger {
public:
    static constexpr int64_t kHeldBytes = 8 << 20;

    struct Entry {
        GlyphKey key;
        KitFace* face = nullptr;  ///< Whose outline it is.
        GlyphSizing sizing;
        uint32_t bookedIn = 0;  ///< The round of the booking walk that holds the dots; 0 for none.
        uint32_t paintedIn = 0;
        const uint8_t* dots = nullptr;        ///< While the painting walk holds them.
        const uint8_t* cachedDots = nullptr;  ///< In the kit's cache, as long as it keeps them.
        uint64_t cachedIn = 0;                ///< The cache's round then.
    };

    GlyphLedger() = default;
    GlyphLedger(const GlyphLedger&) = delete;
    GlyphLedger& operator=(const GlyphLedger&) = delete;

    /// Null for a glyph that has not been sized.
    Entry* Find(const GlyphKey& key);
    /// Takes a sizing, and whatever dots it has as those of the kit's cache in its round `round`.
    Entry& Add(const GlyphKey& key, KitFace& face, const GlyphSizing& sizing, uint64_t round);

    /// Whether the booking walk holds the entry's dots.
    bool IsBooked(const Entry& entry) const { return booking_.Holds(entry.bookedIn); }

    /// Books the making of the entry's dots, unless the booking walk holds them. False once the
    /// budget is overdrawn.
    bool Book(Entry& entry, WorkBudget& budget);

    /// The dots, when the painting walk holds them.
    const uint8_t* Held(const Entry& entry) const;

    /// Takes freshly made dots into the painting walk, and gives those that are to be used: a copy
    /// that lasts while it is held, or `dots` themselves when they are too large to be held.
    const uint8_t* Hold(Entry& entry, const uint8_t* dots);

private:
    /// Which dots a walk holds: those it took in during its current round.
    struct Walk {
        uint32_t round = 1;
        int64_t bytes = 0;

        bool Holds(uint32_t heldIn) const { return heldIn == round; }
        /// Takes in `size` bytes, starting a new round first when they do not fit. False when
        /// they never could.
        bool Take(uint32_t& heldIn, int64_t size);
    };

    /// The entry's place in `slots_`, or the free one where it would go.
    Entry*& SlotOf(const GlyphKey& key);
    void Grow();

    // A line's worth of glyphs needs no more memory than this.
    std::array<std::byte, 8192> entryBlock_;
    std::array<std::byte, 4096> dotBlock_;
    std::pmr::monotonic_buffer_resource entryMemory_{entryBlock_.data(), entryBlock_.size()};
    std::pmr::monotonic_buffer_resource heldDots_{dotBlock_.data(), dotBlock_.size()};
    /// Open addressing: a power of two of slots, fewer than half of them taken.
    std::pmr::vector<Entry*> slots_{&entryMemory_};
    size_t entryCount_ = 0;
    Walk booking_;
    Walk painting_;
};

}  // namespace orva
