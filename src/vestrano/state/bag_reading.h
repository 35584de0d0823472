#pragma once
// One reading of the equipment the player owns: each piece's id, table id, owner and god id,
// taken in one pass in the host's id order.
//
// The city's show runs several checks that each look at every piece (the hero check, the
// bag-full check, the smelting check); at thousands of pieces each look is a host lookup that
// misses the processor's caches. A `BagReading::Shared` scope opened around such reads lets
// them share one reading: the first read inside it is kept until the outermost scope closes.
// Outside a scope every read is taken afresh. A scope is for reads only: nothing inside it may
// change the pieces it would then misreport.
#include <cstdint>
#include <memory>
#include <vector>

namespace vestrano {

struct BagPiece {
    std::int64_t id = 0;
    std::int64_t tableId = 0;
    std::int64_t owner = 0;  // <= 0: in the bag
    std::int64_t godId = 0;
};

class BagReading {
public:
    class Shared {
    public:
        Shared();
        ~Shared();
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
    };

    // The pieces as they stand: the open scope's reading, or a fresh one.
    static std::shared_ptr<const BagReading> current();
    // Reads every owned piece now.
    static BagReading read();

    // Every owned piece, in the host's id order.
    [[nodiscard]] const std::vector<BagPiece>& pieces() const { return pieces_; }
    // The pieces nobody wears.
    [[nodiscard]] std::int64_t unworn() const { return unworn_; }
    // Whether one of the unworn pieces is not a god piece.
    [[nodiscard]] bool unwornPlain() const { return unwornPlain_; }

private:
    std::vector<BagPiece> pieces_;
    std::int64_t unworn_ = 0;
    bool unwornPlain_ = false;
};

}  // namespace vestrano
