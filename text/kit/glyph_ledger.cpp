/*
 * Finds entries by open addressing and runs two walks over them, one for booking and one for
 * painting. Both walks follow the same Take rule, so glyphs visited in the same order start new
 * rounds at the same points, and booking pays for the makings that painting will do. The slots
 * hold only pointers, so entries keep their addresses when the table grows.
 */
#include "text/kit/glyph_ledger.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

namespace orva {
namespace {

int64_t BytesOf(const BitmapView& dots) {
    return int64_t{dots.stride} * dots.height;
}

}  // namespace

// Entries live in memory that is released whole.
static_assert(std::is_trivially_destructible_v<GlyphLedger::Entry>);

GlyphLedger::Entry* GlyphLedger::Find(const GlyphKey& key) {
    // Before the first Grow there are no slots, and SlotOf would index an empty vector.
    return entryCount_ > 0 ? SlotOf(key) : nullptr;
}

GlyphLedger::Entry& GlyphLedger::Add(const GlyphKey& key, KitFace& face, const GlyphSizing& sizing,
                                     uint64_t round) {
    // Growing before the lookup keeps a slot free, on which SlotOf's endless probe relies. With 64
    // slots the 32nd entry still fits, and the 33rd doubles the table.
    if (2 * (entryCount_ + 1) > slots_.size()) Grow();
    Entry*& slot = SlotOf(key);
    if (!slot) {
        slot = new (entryMemory_.allocate(sizeof(Entry), alignof(Entry))) Entry;
        ++entryCount_;
    }
    *slot = {.key = key,
             .face = &face,
             .sizing = sizing,
             .cachedDots = sizing.bitmap.dots.bits,
             .cachedIn = round};
    slot->sizing.bitmap.dots.bits = nullptr;
    return *slot;
}

GlyphLedger::Entry*& GlyphLedger::SlotOf(const GlyphKey& key) {
    const size_t mask = slots_.size() - 1;
    const size_t hash = GlyphKeyHash{}(key);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Entry*& slot = slots_[i];
        if (!slot || slot->key == key) return slot;
    }
}

void GlyphLedger::Grow() {
    constexpr size_t kFirstSlots = 64;
    std::pmr::vector<Entry*> entries(std::max(2 * slots_.size(), kFirstSlots), nullptr,
                                     &entryMemory_);
    entries.swap(slots_);
    for (Entry* entry : entries) {
        if (entry) SlotOf(entry->key) = entry;
    }
}

bool GlyphLedger::Book(Entry& entry, WorkBudget& budget) {
    if (IsBooked(entry)) return true;
    booking_.Take(entry.bookedIn, BytesOf(entry.sizing.bitmap.dots));
    return budget.Spend(entry.sizing.makingWork);
}

const uint8_t* GlyphLedger::Held(const Entry& entry) const {
    return painting_.Holds(entry.paintedIn) ? entry.dots : nullptr;
}

const uint8_t* GlyphLedger::Hold(Entry& entry, const uint8_t* dots) {
    const uint32_t round = painting_.round;
    const int64_t size = BytesOf(entry.sizing.bitmap.dots);
    if (!painting_.Take(entry.paintedIn, size)) return dots;
    // A new round forgets what the last one held.
    if (painting_.round != round) heldDots_.release();
    entry.dots = static_cast<const uint8_t*>(
        std::memcpy(heldDots_.allocate(size), dots, static_cast<size_t>(size)));
    return entry.dots;
}

bool GlyphLedger::Walk::Take(uint32_t& heldIn, int64_t size) {
    if (size > kHeldBytes) return false;
    // With 5 MiB held, 4 MiB more would pass the 8 MiB limit: round 1 becomes 2, earlier `heldIn`
    // marks stop matching, and `bytes` restarts at 4 MiB.
    if (bytes + size > kHeldBytes) {
        ++round;
        bytes = 0;
    }
    bytes += size;
    heldIn = round;
    return true;
}

}  // namespace orva
