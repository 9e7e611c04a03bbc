#include "text/kit/glyph_ledger.h"

#include <cstring>

namespace orva {
namespace {

int64_t BytesOf(const BitmapView& dots) {
    return int64_t{dots.stride} * dots.height;
}

}  // namespace

GlyphLedger::Entry* GlyphLedger::Find(const GlyphKey& key) {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

GlyphLedger::Entry& GlyphLedger::Add(const GlyphKey& key, KitFace& face,
                                     const GlyphSizing& sizing) {
    Entry& entry = entries_[key];
    entry = {.key = key, .face = &face, .sizing = sizing};
    entry.sizing.bitmap.dots.bits = nullptr;
    return entry;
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
    if (bytes + size > kHeldBytes) {
        ++round;
        bytes = 0;
    }
    bytes += size;
    heldIn = round;
    return true;
}

}  // namespace orva
