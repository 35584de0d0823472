/*
 * Holds the guild record as one JSON object in module state and offers two ways to fill it.
 * Screens go through setData, which puts defaults in the gaps; the host goes through
 * setLegionDataAPI, which removes what its text lacks. Both write through put, so an absent value
 * ends as a missing member and not as a stored null. Readers therefore use getSummary, which
 * supplies its own fallbacks.
 */
#include "vestrano/state/guild_data.h"

#include <utility>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/store_fields.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"

namespace vestrano {

namespace {

// Holds no leave_time, so getLegionDataAPI omits it until a setter stores one. The start values of
// maxNum (50) and need (-1) are not the fallbacks setData uses.
Json freshRecord() {
    return Json{{"id", -1}, {"name", ""},   {"type", 0},      {"icon", -1},     {"lv", 1},   {"num", 0},
                {"maxNum", 50}, {"need", -1}, {"notice", ""}, {"honor", 0},     {"exp", 0},  {"list", Json::object()}};
}

// The members the host sees, in the store's names; lv comes from the host as "level".
constexpr std::pair<const char*, const char*> kApiMembers[] = {
    {"id", "id"},         {"name", "name"}, {"type", "type"},   {"icon", "icon"},   {"lv", "level"},
    {"num", "num"},       {"maxNum", "maxNum"}, {"need", "need"}, {"notice", "notice"}, {"honor", "honor"},
    {"exp", "exp"},       {"list", "list"}, {"leave_time", "leave_time"},
};

// Sets a member, or removes it when the value is absent.
void put(Json& record, const char* key, const Json& value) {
    if (value.is_null())
        record.erase(key);
    else
        record[key] = value;
}

}  // namespace

GuildSummary LegionData::getSummary() {
    const Json& record = getData();
    // These fallbacks matter after the host has cleared members: without id and lv the summary
    // gives -1 and 0, and inGuild is false.
    return {intField(record, "id", -1), strField(record, "name"), intField(record, "lv", 0)};
}

bool LegionData::inGuild() { return getSummary().id > 0; }

void LegionData::load() {
    // Only the creation depends on the state being absent; the host entries below are added on
    // every load.
    if (!ModuleState<LegionData>::exists()) ModuleState<LegionData>::create().record = freshRecord();
    host::entries().add("getLegionDataAPI", [](const Json&) { return Json(getLegionDataAPI()); });
    host::entries().add("setLegionDataAPI", [](const Json& args) {
        setLegionDataAPI(args.is_array() && !args.empty() ? textOf(args[0]) : std::string());
        return Json();
    });
}
void LegionData::destroy() { ModuleState<LegionData>::destroy(); }
Json& LegionData::getData() { return ModuleState<LegionData>::instance().record; }

void LegionData::setData(const Json& data) {
    if (!isRecordOrLog(data, "LegionData:setData")) return;
    Json& r = getData();
    // The data may be the very record getData returned. Each member is read and written back under
    // the same key before the next one, so handing the record back just fills its gaps, such as lv
    // 1.
    auto copy = [&](const char* key, Json fallback) {
        const Json& v = field(data, key);
        put(r, key, v.is_null() ? fallback : v);
    };
    copy("id", -1);
    copy("name", "");
    copy("type", 0);
    copy("icon", -1);
    copy("lv", 1);
    copy("num", 0);
    // A null fallback makes put erase the member, so an old maxNum does not outlive data without
    // one.
    copy("maxNum", nullptr);
    copy("need", 0);
    copy("notice", "");
    copy("honor", 0);
    copy("exp", nullptr);
    copy("list", nullptr);
    copy("leave_time", 0);
}

std::string LegionData::getLegionDataAPI() {
    const Json& r = getData();
    Json out = Json::object();
    for (const auto& [key, apiName] : kApiMembers) {
        if (std::string_view(key) == "list") continue;
        // The text uses the store's key lv, while setLegionDataAPI reads level, so the two formats
        // differ.
        if (r.contains(key)) out[key] = r[key];
    }
    return json::encode(out);
}

void LegionData::setLegionDataAPI(const std::string& text) {
    Json data;
    try {
        data = json::decode(text);
    } catch (const std::exception&) {
        // Null fails the record check below, so unreadable text is logged and the stored record
        // stays untouched.
        data = nullptr;
    }
    if (!isRecordOrLog(data, "setLegionDataAPI")) return;
    Json& r = getData();
    for (const auto& [key, apiName] : kApiMembers) put(r, key, field(data, apiName));
}

}  // namespace vestrano
