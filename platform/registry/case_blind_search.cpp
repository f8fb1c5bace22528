#include "platform/registry/case_blind_search.h"

#include "platform/text/ascii_case.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define QM_WIDE_PAIRS 1
#include <immintrin.h>
#endif

namespace platform {
namespace {

// How rare a byte is in a registry file, by a rough ranking (digits, hexadecimal letters
// and punctuation most common, then letters by their English use); higher is rarer.
std::size_t Rarity(char c) {
    constexpr std::string_view kCommonFirst = "0123456789abcdef\\\" ,=:[]{}-.@#"
                                              "etaoinshrdlucmwgypbvkjxqz";
    const std::size_t rank = kCommonFirst.find(FoldAscii(c));
    return rank == std::string_view::npos ? kCommonFirst.size() : rank;
}

// The place in `name` of its rarest byte, so that few places in the file get a closer look.
std::size_t RarestByte(std::string_view name) {
    std::size_t anchor = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (Rarity(name[i]) > Rarity(name[anchor])) {
            anchor = i;
        }
    }
    return anchor;
}

// The library's byte search finds each place of the anchor byte, one run for each case,
// without copying or folding the text.
bool ContainsByBytes(std::string_view text, std::string_view name) {
    const std::size_t n = name.size();
    const std::size_t anchor = RarestByte(name);
    const char small = FoldAscii(name[anchor]);
    const char capital =
        small >= 'a' && small <= 'z' ? static_cast<char>(small - 'a' + 'A') : small;
    // The anchor of a whole name stands from `anchor` bytes in to as far before the end.
    const char* const end = text.data() + text.size() - (n - 1 - anchor);
    auto next = [end](const char* from, char byte) {
        const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
        return found == nullptr ? end : static_cast<const char*>(found);
    };
    const char* atSmall = next(text.data() + anchor, small);
    const char* atCapital = capital == small ? end : next(text.data() + anchor, capital);
    for (;;) {
        const char* place = std::min(atSmall, atCapital);
        if (place == end) {
            return false;
        }
        if (EqualIgnoringCase(std::string_view(place - anchor, n), name)) {
            return true;
        }
        if (place == atSmall) {
            atSmall = next(place + 1, small);
        } else {
            atCapital = next(place + 1, capital);
        }
    }
}

#ifdef QM_WIDE_PAIRS

// Setting bit 5 folds an ASCII capital onto its small letter; it also pairs up a few other
// bytes ('[' with '{', NUL with space), which only adds places the closer look turns down.
constexpr char kFoldBit = 0x20;

// Bit i of the answer: whether at[i] and at[i + 1] fold to the wanted pair, for i below 32.
__attribute__((target("avx2"))) std::uint32_t PairsAt(const char* at, __m256i wantFirst,
                                                      __m256i wantSecond) {
    const __m256i fold = _mm256_set1_epi8(kFoldBit);
    const __m256i here =
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), fold);
    const __m256i after =
        _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1)), fold);
    const __m256i both =
        _mm256_and_si256(_mm256_cmpeq_epi8(here, wantFirst), _mm256_cmpeq_epi8(after, wantSecond));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(both));
}

// The first place p in [from, last) where p[0] and p[1] fold to `first` and `second`, or
// `last`. The byte at `last` must be readable: it is the pair's second byte at the last place.
__attribute__((target("avx2"))) const char* FindFoldedPair(const char* from, const char* last,
                                                           char first, char second) {
    const __m256i wantFirst = _mm256_set1_epi8(static_cast<char>(first | kFoldBit));
    const __m256i wantSecond = _mm256_set1_epi8(static_cast<char>(second | kFoldBit));
    const char* at = from;
    // 64 places a round; their second bytes reach at + 64, which is at most `last`.
    while (last - at >= 64) {
        const std::uint64_t found =
            PairsAt(at, wantFirst, wantSecond) |
            static_cast<std::uint64_t>(PairsAt(at + 32, wantFirst, wantSecond)) << 32;
        if (found != 0) {
            return at + __builtin_ctzll(found);
        }
        at += 64;
    }
    for (; at < last; ++at) {
        if ((at[0] | kFoldBit) == (first | kFoldBit) && (at[1] | kFoldBit) == (second | kFoldBit)) {
            return at;
        }
    }
    return last;
}

// The pair of neighbouring bytes of `name` that is rarest together.
std::size_t RarestPair(std::string_view name) {
    std::size_t anchor = 0;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        if (Rarity(name[i]) + Rarity(name[i + 1]) >
            Rarity(name[anchor]) + Rarity(name[anchor + 1])) {
            anchor = i;
        }
    }
    return anchor;
}

bool ContainsByWidePairs(std::string_view text, std::string_view name) {
    const std::size_t n = name.size();
    if (n < 2) {
        return ContainsByBytes(text, name);
    }
    const std::size_t anchor = RarestPair(name);
    // The pair of a whole name starts from `anchor` bytes in to as far before the end.
    const char* const last = text.data() + text.size() - (n - 1 - anchor);
    for (const char* at = text.data() + anchor;; ++at) {
        at = FindFoldedPair(at, last, name[anchor], name[anchor + 1]);
        if (at == last) {
            return false;
        }
        if (EqualIgnoringCase(std::string_view(at - anchor, n), name)) {
            return true;
        }
    }
}

#endif

} // namespace

bool CanScan(CaseBlindScan way) {
    switch (way) {
    case CaseBlindScan::ByteSearch:
        return true;
    case CaseBlindScan::WidePairs:
#ifdef QM_WIDE_PAIRS
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view name, CaseBlindScan way) {
    const std::size_t n = name.size();
    if (n == 0 || text.size() < n) {
        return n == 0;
    }
#ifdef QM_WIDE_PAIRS
    if (way == CaseBlindScan::WidePairs) {
        return ContainsByWidePairs(text, name);
    }
#endif
    return ContainsByBytes(text, name);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view name) {
    static const CaseBlindScan fastest =
        CanScan(CaseBlindScan::WidePairs) ? CaseBlindScan::WidePairs : CaseBlindScan::ByteSearch;
    return ContainsIgnoringCase(text, name, fastest);
}

} // namespace platform
