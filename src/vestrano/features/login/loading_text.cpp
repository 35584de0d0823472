/*
 * Holds the Content texts of loadingtext.dat in module state, hands them to the host as JSON text
 * and deals them out in shuffled copies. load creates the state that init then fills, so init has
 * to come after load and before the texts are wanted; until then the list is empty.
 */
#include "vestrano/features/login/loading_text.h"

#include <utility>

#include "host/device.h"
#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

struct LoadingTextState {
    static constexpr const char* kModulePath = LoadingText::kModulePath;
    Json tips = Json::array();
};

LoadingTextState& state() { return ModuleState<LoadingTextState>::instance(); }

}  // namespace

void LoadingText::load() {
    ModuleState<LoadingTextState>::create();
    host::entries().add("getLoadingTextAllDatas", [](const Json&) { return Json(getLoadingTextAllDatas()); });
}
void LoadingText::destroy() { ModuleState<LoadingTextState>::destroy(); }

void LoadingText::init() {
    Json tips = Json::array();
    for (const RowPtr& row : GameData::instance().getArrayData("loadingtext.dat")) {
        if (auto content = row->find("Content")) tips.push_back(std::string(*content));
    }
    state().tips = std::move(tips);
}

std::string getLoadingTextAllDatas() { return json::encode(state().tips); }

Json genLoadingTextTipsMap() {
    // A decoded copy: an empty list comes back as an empty record, which holds no tips either.
    const Json decoded = json::decode(getLoadingTextAllDatas());
    Json tips = Json::array();
    if (decoded.is_array()) tips = decoded;
    // Fisher-Yates: every order equally likely.
    for (std::size_t i = tips.size(); i > 1; --i) {
        // The draw includes i - 1, so a tip may stay where it is: with 3 tips the draws are 0 to
        // 2, then 0 to 1, giving 6 equally likely orders.
        const auto j = static_cast<std::size_t>(host::device().randomInt(0, static_cast<std::int64_t>(i) - 1));
        std::swap(tips[i - 1], tips[j]);
    }
    return tips;
}

}  // namespace vestrano
