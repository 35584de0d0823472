#include "host/json_pool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "host/json.h"

namespace json_pool_test {

using host::json_pool::chunkBytes;
using host::json_pool::give;
using host::json_pool::kChunk;
using host::json_pool::kLargestPiece;
using host::json_pool::take;

// Pieces of every size taken and given back in a random order, over many chunks: no piece overlaps
// another live one (each keeps the bytes written into it until it is given back), whether it is
// new, given back to a full chunk, or from a chunk that emptied and started afresh.
TEST(JsonPool, LivePiecesNeverOverlapWhateverTheOrder) {
    struct Piece {
        unsigned char* at;
        std::size_t bytes;
        unsigned char mark;
    };
    std::mt19937 random(11);
    std::vector<Piece> live;
    unsigned char mark = 0;
    auto check = [](const Piece& p) {
        for (std::size_t i = 0; i < p.bytes; ++i)
            if (p.at[i] != p.mark) return false;
        return true;
    };
    for (int round = 0; round < 6; ++round) {
        // Grow to tens of thousands of pieces (well past one chunk of any size), then give back
        // most of them in a random order, and in one round all of them.
        const std::size_t target = 20000 + std::size_t(round) * 5000;
        while (live.size() < target) {
            const std::size_t bytes = 1 + random() % (kLargestPiece + 40);
            auto* at = static_cast<unsigned char*>(take(bytes));
            ++mark;
            std::memset(at, mark, bytes);
            live.push_back({at, bytes, mark});
        }
        std::shuffle(live.begin(), live.end(), random);
        const std::size_t keep = round == 3 ? 0 : live.size() / 4;
        for (std::size_t i = keep; i < live.size(); ++i) {
            ASSERT_TRUE(check(live[i])) << "round " << round << ", piece of " << live[i].bytes << " bytes";
            give(live[i].at, live[i].bytes);
        }
        live.resize(keep);
    }
    for (const Piece& p : live) {
        EXPECT_TRUE(check(p));
        give(p.at, p.bytes);
    }
}

// A large value freed leaves the pool holding at most its few kept chunks, and a value made
// again after it takes the chunks it left instead of new ones.
TEST(JsonPool, AFreedValueGivesItsChunksBack) {
    if (!host::json_pool::kPooled) GTEST_SKIP() << "the pool is off in sanitizer builds";
    const std::size_t before = chunkBytes();
    auto make = [] {
        host::Json v = host::Json::object();
        for (int i = 0; i < 40000; ++i) v[std::to_string(i)] = {{"id", i}, {"gems", {1, 2, 3}}};
        return v;
    };
    std::size_t grown = 0;
    {
        const host::Json v = make();
        grown = chunkBytes();
        EXPECT_GT(grown, before + 100 * kChunk);  // tens of megabytes of pieces
        EXPECT_EQ(v["39999"]["gems"][2], 3);
    }
    const std::size_t left = chunkBytes();
    EXPECT_LE(left, before + 32 * kChunk);
    {
        const host::Json again = make();
        EXPECT_LE(chunkBytes(), grown);
        EXPECT_EQ(again, make());
    }
}

}  // namespace json_pool_test
