#pragma once
// The VIP packs of vipbenefits.dat: one row per purchase number ("1", "2", ...) and, for each
// VIP level v, the columns Award<v> (the pack as an award string), CashPrice<v>, Title<v> and
// Description<v> (text keys). A pack's price and contents change with how often it was bought.
#include <cstdint>
#include <string>

namespace vestrano {

struct Benefits {
    static constexpr const char* kModulePath = "vestrano/data/benefits";
    // Reads vipbenefits.dat (a table that cannot be read stops the load with the reader's
    // error), forgets the pack depths and logs "benefits reloaded".
    static void load();
    static void destroy();
};

struct BenefitPack {
    std::string award;
    std::int64_t price = 0;
};
struct BenefitTexts {
    std::string title;
    std::string description;
};

// The pack of VIP level `vip` for purchase number `times`, held within 1 .. the level's depth
// (the purchase rows whose Award cell is filled, from row "1" on). A level with no purchase
// row gives an empty pack (logged).
BenefitPack getMaterialForTime(std::int64_t vip, std::int64_t times);
// The localised title and description of that pack; empty texts for a level without rows.
BenefitTexts getMatDescriptionForTime(std::int64_t vip, std::int64_t times);

}  // namespace vestrano
