/*
 * Builds the set of resources to load ahead as JSON text, and turns that text into a flat work
 * list for a loader to tick off. genPreLoadDataMap decodes the very text the host entry hands out,
 * so both callers work from the same items. The lists come from constants alone, so repeated calls
 * give equal results and share no state.
 */
#include "vestrano/features/login/preload.h"

#include <array>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/runtime/json.h"

namespace vestrano {

namespace {

constexpr const char* kSkillDir = "animation/effect/skills/";
// Names relative to kSkillDir, which imageList puts in front: "1_3_self.png" becomes
// "animation/effect/skills/1_3_self.png".
constexpr std::array kSkillImages = {
    "1_3_self.png", "1_5_self.png", "2_1_self.png", "2_3_self.png", "2_5_self.png",
    "3_1_self.png", "3_3_self.png", "3_5_hit.png",  "3_5_self.png", "4_1_hit.png",
    "4_3_hit.png",  "4_5_foot.png", "5_1_hit.png",  "5_1_self.png", "5_3_hit.png",
    "5_3_self.png", "5_5_hit.png",  "5_5_self.png", "power_bottom.png", "power_top.png",
};
constexpr std::array kLayouts = {
    "panel/battle_scene_panel.json", "panel/duplicate_main_panel.json", "panel/chapter_select_panel.json",
    "panel/roleinfo_main_panel.json", "panel/dragon_wish_panel.json",
};
// Unlike the image names these are whole paths, used as they stand and without an extension.
constexpr std::array kTutorialAnimations = {"animation/effect/skills/901_1_self", "animation/effect/skills/901_1_hit"};
// The order in which the work list walks the set's lists.
constexpr std::array kLists = {"image", "json", "animation"};

Json item(const std::string& url, int loadtype) { return Json{{"url", url}, {"loadtype", loadtype}}; }

Json imageList() {
    Json list = Json::array();
    // Both ends count: 0 to 13 gives 14 images. With the 20 skill images, 5 walk sheets and 2 map
    // pictures the list holds 41.
    for (int i = 0; i <= 13; ++i) list.push_back(item("animation/effect/" + std::to_string(i) + ".png", 1));
    for (const char* name : kSkillImages) list.push_back(item(std::string(kSkillDir) + name, 1));
    for (int i = 1; i <= 5; ++i) list.push_back(item("animation/npc/" + std::to_string(i) + "/walk.png", 1));
    list.push_back(item("uires/ui_3rd/common/function/duplicate/world_map.jpg", 1));
    list.push_back(item("uires/ui_3rd/common/function/duplicate/bg_image.jpg", 1));
    return list;
}

}  // namespace

void PreLoadData::load() {
    // The text is wrapped as one JSON string, so a host caller has to decode it before reading the
    // lists.
    host::entries().add("getPreLoadDataAPI", [](const Json&) { return Json(getPreLoadDataAPI()); });
}

std::string getPreLoadDataAPI() {
    Json layouts = Json::array();
    for (const char* url : kLayouts) layouts.push_back(item(url, 1));
    Json animations = Json::array();
    for (const char* url : kTutorialAnimations) animations.push_back(item(url, 0));
    return json::encode(Json{{"image", imageList()}, {"json", layouts}, {"animation", animations}});
}

Json genPreLoadDataMap() {
    const Json set = json::decode(getPreLoadDataAPI());
    Json work = Json::array();
    for (const char* key : kLists) {
        const Json& list = field(set, key);
        // A kind that is absent or no array adds nothing, and the kinds after it are still walked.
        if (!list.is_array()) continue;
        for (const Json& entry : list) {
            // With the present tables this runs 41 + 5 + 2 = 48 times, and the first record is the
            // image "animation/effect/0.png".
            work.push_back(Json{{"key", key},
                                {"name", strField(entry, "url")},
                                {"loadtype", numField(entry, "loadtype", 1)},
                                {"finished", false}});
        }
    }
    return work;
}

}  // namespace vestrano
