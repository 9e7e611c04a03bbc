/*
 * Keeps one process-wide state through which a font is chosen, its characters sized and their dots
 * made. Start-up runs from InitKit through the funding of the pools to EnterKit, which builds the
 * cache; no font can be opened or selected before that. SetKitFont fixes the face and style that
 * later calls read. SizeKitChar finds or creates a ledger entry, and MakeKitChar takes that
 * entry's dots from the ledger, the cache or a fresh filling, in that order. The work area holds
 * one bitmap at a time, so a filling overwrites the one before.
 */
#include "text/kit/kit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

#include "text/kit/face.h"
#include "text/kit/glyph_cache.h"
#include "text/kit/glyph_ledger.h"
#include "text/kit/outline.h"

namespace orva {
namespace {

/// A line is one em high, with its baseline three quarters down. The collections' faces are drawn
/// this much smaller than their own em, so that accented capitals and descenders stay inside.
constexpr double kCollectionScale = 0.8;

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

struct Kit {
    // Declared first so that it is destroyed last: the faces in `collections` and `files` must not
    // outlive it.
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> library;
    KitConfig config;
    std::array<KitPoolEntry, 3> pools;
    std::optional<GlyphCache> cache;  ///< There once the kit is entered.
    std::optional<std::pmr::monotonic_buffer_resource> workArea;  ///< Overflows into the heap.

    std::vector<std::unique_ptr<KitFace>> collections;
    std::vector<std::unique_ptr<KitFace>> files;
    KitFace* plugIn = nullptr;
    bool inMemory = true;

    KitFace* face = nullptr;  ///< The current font.
    GlyphStyle style;
};

// A plain pointer has no constructor that could run after the load hook, and no destructor that
// could run before a host's last call.
constinit Kit* kit = nullptr;

bool IsEntered() {
    return kit && kit->cache;
}

std::span<std::byte> PoolMemory(KitPool pool) {
    const KitPoolEntry& entry = kit->pools[static_cast<int>(pool)];
    return {entry.memory.get(), entry.size};
}

KitFace* Collection(size_t id) {
    // Ids are indexes. A negative id arrives as a huge size_t, so this one comparison rejects it
    // too.
    return id < kit->collections.size() ? kit->collections[id].get() : nullptr;
}

KitFace* LoadFile(std::string_view path) {
    if (kit->inMemory) return nullptr;
    const auto open = std::ranges::find(kit->files, path, &KitFace::Path);
    if (open != kit->files.end()) return open->get();

    // At the limit all files are closed together, which ends every KitFace pointer into `files`
    // and leaves no current font.
    if (std::ssize(kit->files) >= kit->config.maxOpenFiles) PurgeKitFonts();
    auto face = KitFace::OpenFile(kit->library.get(), path);
    return face ? kit->files.emplace_back(std::move(face)).get() : nullptr;
}

bool IsCollection(const KitFace& face) {
    return face.Path().empty();
}

/// The length that stands for the font's size, in the face's design units.
double EmOf(const KitFace& face) {
    // A collection's face of 2048 units gives 2048 / 0.8 = 2560, so its glyphs come out at 0.8 of
    // the size that a file's face would have.
    return face.UnitsPerEm() / (IsCollection(face) ? kCollectionScale : 1);
}

struct FoundGlyph {
    KitFace* face;
    KitFace::Glyph glyph;
};

FoundGlyph FindGlyph(int code) {
    const KitFace::Glyph own = kit->face->FindGlyph(code);
    // Only a collection falls back on the plug-in. An index of 0 can still come back, from either
    // face, and callers report it as kInNoFont.
    if (own.index != 0 || !IsCollection(*kit->face) || !kit->plugIn) return {kit->face, own};
    return {kit->plugIn, kit->plugIn->FindGlyph(code)};
}

CharBitmap MetricsOf(const FoundGlyph& found) {
    if (!IsCollection(*found.face)) {
        return {.escapement = found.glyph.escapement, .unitsPerEm = found.face->UnitsPerEm()};
    }
    // An escapement of 1024 in a 2048-unit face becomes 1024 / 2560, or 0.4, of
    // kTypefaceUnitsPerEm. The cast below drops any fraction.
    const double escapement = found.glyph.escapement * kTypefaceUnitsPerEm / EmOf(*found.face);
    return {.escapement = static_cast<int>(escapement), .unitsPerEm = kTypefaceUnitsPerEm};
}

int RowBytes(int width) {
    const int alignment = kit->config.rowAlignment;
    // Rounds up to a multiple of the alignment: 5 bytes aligned to 4 give (5 + 3) / 4 * 4 = 8.
    // ConfigureKit refuses an alignment of 0, which would divide by zero here.
    return (BytesFor(width) + alignment - 1) / alignment * alignment;
}

/// A blank bitmap that lasts until the next is asked for.
BitmapDesc WorkBitmap(int width, int height) {
    const int stride = RowBytes(width);
    const size_t size = static_cast<size_t>(stride) * height;
    // Rewinds to the start of the pool and frees whatever an earlier, larger bitmap took from the
    // heap.
    kit->workArea->release();
    void* bits = std::memset(kit->workArea->allocate(size), 0, size);
    return {static_cast<uint8_t*>(bits), width, height, stride};
}

/// The glyph's outline in the current style, and where its dots lie seen from the pen.
KitStatus StyleGlyph(const FoundGlyph& found, FT_Outline*& outline, Rect& area) {
    outline = found.face->LoadOutline(found.glyph.index);
    if (!outline) return KitStatus::kBadFont;
    // The em is passed in outline units: for a file's face of 2048 units, 2048 * 64 = 131072.
    const auto styled = StyleOutline(*outline, EmOf(*found.face) * kOutlineUnits, kit->style);
    if (!styled) return KitStatus::kTooLarge;
    area = *styled;
    return KitStatus::kOk;
}

/// What the glyph's making will give, short of the dots, from the cache or from its outline.
KitStatus SizeGlyph(const FoundGlyph& found, const GlyphKey& key, GlyphSizing& sizing) {
    if (const GlyphSizing* cached = kit->cache->Find(key)) {
        sizing = *cached;
        return KitStatus::kOk;
    }
    sizing = {.bitmap = MetricsOf(found)};
    FT_Outline* outline = nullptr;
    Rect area;
    if (const KitStatus status = StyleGlyph(found, outline, area); status != KitStatus::kOk) {
        return status;
    }
    // A glyph without area, such as a space, keeps a makingWork of 0 and is cached all the same,
    // so its outline need not be loaded again to learn that.
    if (!IsEmpty(area)) {
        sizing.bitmap.xOrigin = area.x * kKitOriginUnitsPerDot;
        sizing.bitmap.yOrigin = -area.y * kKitOriginUnitsPerDot;
        sizing.bitmap.dots = {nullptr, area.width, area.height, RowBytes(area.width)};
        // Counts the outline's loading again, because FillGlyph loads and styles it afresh; only
        // the sizing is kept from here.
        sizing.makingWork = found.face->LoadWork() + FillingWork(*outline) +
                            WorkBudget::BitmapWork(area.width, area.height);
    }
    kit->cache->Add(key, sizing);
    return KitStatus::kOk;
}

/// Makes the glyph's dots afresh, into a bitmap that lasts until the next is made, and caches
/// them when they are small enough.
KitStatus FillGlyph(const FoundGlyph& found, const GlyphKey& key, GlyphSizing sizing,
                    const uint8_t*& dots) {
    // Styling uses kit->style, not the key's. MakeKitChar makes sure that they agree, or the dots
    // would not fit the sizing.
    FT_Outline* outline = nullptr;
    Rect area;
    if (const KitStatus status = StyleGlyph(found, outline, area); status != KitStatus::kOk) {
        return status;
    }
    const BitmapDesc filled = WorkBitmap(area.width, area.height);
    if (!FillOutline(kit->library.get(), *outline, filled)) return KitStatus::kBadFont;
    dots = filled.bits;
    // Replaces the dotless sizing that SizeGlyph cached. Add copies the dots, while `dots` goes on
    // pointing into the work area.
    if (filled.stride * filled.height <= kit->config.cacheLimit) {
        sizing.bitmap.dots.bits = dots;
        kit->cache->Add(key, sizing);
    }
    return KitStatus::kOk;
}

bool HasDots(const CharBitmap& bitmap) {
    return bitmap.dots.width > 0 && bitmap.dots.height > 0;
}

}  // namespace

KitStatus InitKit() {
    // The old kit goes before anything can fail, so a failed start leaves `kit` null rather than
    // half made.
    delete std::exchange(kit, nullptr);
    auto fresh = std::make_unique<Kit>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return KitStatus::kOutOfOrder;
    fresh->library.reset(library);
    kit = fresh.release();
    return KitStatus::kOk;
}

KitStatus ConfigureKit(const KitConfig& config) {
    if (!kit) return KitStatus::kOutOfOrder;
    if (config.rowAlignment < 1 || config.maxOpenFiles < 1) return KitStatus::kBadArgument;
    kit->config = config;
    return KitStatus::kOk;
}

KitStatus FundKitPool(KitPoolEntry entry) {
    // Once entered, the cache and the work area lie in the pools' memory, so no pool may be
    // replaced.
    if (!kit || IsEntered()) return KitStatus::kOutOfOrder;
    KitPoolEntry& pool = kit->pools[static_cast<int>(entry.pool)];
    pool = std::move(entry);
    return KitStatus::kOk;
}

KitStatus SetKitSymbolSetTables(std::span<const uint8_t> tables) {
    return tables.empty() ? KitStatus::kOk : KitStatus::kBadArgument;
}

KitStatus EnterKit() {
    if (!kit || std::ranges::count(kit->pools, 0U, &KitPoolEntry::size) > 0) {
        return KitStatus::kOutOfOrder;
    }
    const auto workArea = PoolMemory(KitPool::kWorkArea);
    kit->workArea.emplace(workArea.data(), workArea.size());
    // The kFonts pool serves the cache's index: 64 KiB there allow 65536 / 256 = 256 glyphs before
    // the cache is cleared.
    kit->cache.emplace(PoolMemory(KitPool::kCharCache), PoolMemory(KitPool::kFonts));
    return KitStatus::kOk;
}

KitStatus OpenKitCollection(std::span<const uint8_t> image, int& id) {
    if (!IsEntered()) return KitStatus::kOutOfOrder;
    auto face = KitFace::OpenImage(kit->library.get(), image);
    if (!face || !face->SelectCmap(kWindowsUnicode)) return KitStatus::kBadFont;
    id = static_cast<int>(kit->collections.size());
    kit->collections.push_back(std::move(face));
    return KitStatus::kOk;
}

KitStatus SetKitPlugInCollection(int id) {
    if (!IsEntered()) return KitStatus::kOutOfOrder;
    // A bad id also drops the earlier plug-in, after which FindGlyph has nothing to fall back on.
    kit->plugIn = Collection(id);
    return kit->plugIn ? KitStatus::kOk : KitStatus::kBadArgument;
}

void SetKitMemoryMode(bool inMemory) {
    if (kit) kit->inMemory = inMemory;
}

KitStatus QueryKitCmap(std::string_view filePath, CmapList& list) {
    if (!IsEntered()) return KitStatus::kOutOfOrder;
    // At the file limit this can purge, and then SetKitFont must be called again before any
    // character.
    const KitFace* face = LoadFile(filePath);
    if (!face) return KitStatus::kBadFont;
    list = face->Cmaps();
    return KitStatus::kOk;
}

KitStatus SetKitFont(const FontContext& context) {
    if (!IsEntered()) return KitStatus::kOutOfOrder;
    // Cleared first, so that after any failure below the character calls return kOutOfOrder
    // instead of using the previous font.
    kit->face = nullptr;
    KitFace* face = context.format == KitFormat::kTrueTypeFile
                        ? LoadFile(context.filePath)
                        : Collection(context.fontNumber >> kCollectionIdShift);
    const CmapPair cmap = context.symbolSet == kSymbolSetOfCmap ? context.cmap : kWindowsUnicode;
    // A face without a Windows Unicode map may still be used through the map that the context
    // names.
    if (!face || !(face->SelectCmap(cmap) || face->SelectCmap(context.cmap))) {
        return KitStatus::kBadFont;
    }
    if (context.style.xSize < 1 || context.style.ySize < 1) return KitStatus::kNoSize;
    kit->face = face;
    kit->style = context.style;
    return KitStatus::kOk;
}

KitStatus MeasureKitChar(int code, CharBitmap& bitmap) {
    if (!kit || !kit->face) return KitStatus::kOutOfOrder;
    const FoundGlyph found = FindGlyph(code);
    if (found.glyph.index == 0) return KitStatus::kInNoFont;
    bitmap = MetricsOf(found);
    return KitStatus::kOk;
}

KitStatus SizeKitChar(int code, CharBitmap& bitmap, GlyphLedger& ledger, WorkBudget& budget,
                      GlyphLedger::Entry*& glyph) {
    glyph = nullptr;
    if (!kit || !kit->face) return KitStatus::kOutOfOrder;
    const FoundGlyph found = FindGlyph(code);
    if (found.glyph.index == 0) return KitStatus::kInNoFont;

    // The serial is that of the face which supplied the glyph, so a plug-in glyph has one entry
    // whichever collection lacked it.
    const GlyphKey key{found.face->Serial(), found.glyph.index, kit->style};
    glyph = ledger.Find(key);
    if (!glyph) {
        // Spent before SizeGlyph asks the cache, so the charge is the same whether or not the
        // glyph is there.
        if (!budget.Spend(found.face->LoadWork())) return KitStatus::kTooLarge;
        GlyphSizing sizing;
        const KitStatus status = SizeGlyph(found, key, sizing);
        if (status != KitStatus::kOk) return status;
        // The round is read after SizeGlyph, whose own Add may have cleared the cache and moved it
        // on.
        glyph = &ledger.Add(key, *found.face, sizing, kit->cache->Round());
    }
    bitmap = glyph->sizing.bitmap;
    bitmap.dots.bits = ledger.Held(*glyph);
    return HasDots(bitmap) ? KitStatus::kOk : KitStatus::kNoPixels;
}

KitStatus MakeKitChar(GlyphLedger::Entry& glyph, CharBitmap& bitmap, GlyphLedger& ledger) {
    if (!kit || !kit->face || glyph.key.style != kit->style) return KitStatus::kOutOfOrder;
    bitmap = glyph.sizing.bitmap;
    if (!HasDots(bitmap)) return KitStatus::kNoPixels;

    const uint8_t* dots = ledger.Held(glyph);
    if (!dots) {
        // The remembered pointer holds only within its round, since Clear lets that memory be
        // written again. Failing that, the cache may have gained the dots since the glyph was
        // sized.
        if (glyph.cachedDots && glyph.cachedIn == kit->cache->Round()) {
            dots = glyph.cachedDots;
        } else if (const GlyphSizing* cached = kit->cache->Find(glyph.key);
                   cached && cached->bitmap.dots.bits) {
            dots = cached->bitmap.dots.bits;
        } else {
            // The escapement stays 0 here, as FillGlyph reads only the face and the index.
            const FoundGlyph found{glyph.face, {static_cast<uint16_t>(glyph.key.index)}};
            const KitStatus status = FillGlyph(found, glyph.key, glyph.sizing, dots);
            if (status != KitStatus::kOk) return status;
        }
        // Cached dots pass through Hold as well. Otherwise the painting walk would start its
        // rounds at other points than the booking walk did, and makings could go unbooked.
        dots = ledger.Hold(glyph, dots);
    }
    bitmap.dots.bits = dots;
    return KitStatus::kOk;
}

void PurgeKitFonts() noexcept {
    if (!IsEntered()) return;
    // The current face may be one of the files about to be destroyed. Their cached glyphs remain,
    // but a file opened again gets a new serial, so the old keys never match it.
    kit->face = nullptr;
    kit->files.clear();
    kit->workArea->release();
}

}  // namespace orva
