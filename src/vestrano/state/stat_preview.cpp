#include "vestrano/state/stat_preview.h"

#include <string>

#include "vestrano/runtime/value.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

StatPreview statPreview(const Role& hero) { return statPreview(hero, hero.getSoldier().level); }

StatPreview statPreview(const Role& hero, std::int64_t soldierLevel) {
    StatPreview out{};
    const RowPtr row = hero.getData();
    const double growth = hero.getGrowth();
    const std::int64_t strength = hero.getStrengthLevel();
    for (std::size_t i = 0; i < kPreviewStats.size(); ++i) {
        const PreviewStat& s = kPreviewStats[i];
        const std::int64_t base = row ? clampedAmount(toNumber(row->get(std::string(s.column))).value_or(0)) : 0;
        // A growth or level the server sent far out of range stops the sum at the range's end.
        out[i] = addSaturated(addSaturated(base, hero.getAdvanceStat(soldierLevel, s.key)),
                              addSaturated(hero.getGrouthAddStat(growth, s.key), hero.getStrengthStat(strength, s.key)));
    }
    return out;
}

}  // namespace vestrano
