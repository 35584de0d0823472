#include "host/headless/login.h"

#include "host/headless/entry_call.h"

#include <cmath>
#include <exception>
#include <memory>

#include "host/headless/json_fields.h"

namespace host::headless {

namespace {
// Reads each piece of equipment as the reader places it.
class EquipListener final : public host::SectionListener {
public:
    explicit EquipListener(LoginReadings& readings) : SectionListener("equips"), readings_(readings) {}
    void begin() override { readings_.equips.clear(); }
    void member(const host::Json& record) override {
        // The id comes from the record's key, given at the fill.
        readings_.equips.emplace_back(&record, equipFromRecord(record, 0));
    }

private:
    LoginReadings& readings_;
};
}  // namespace

host::Json readLoginText(std::string_view text, LoginReadings& readings) {
    readings.equips.clear();
    EquipListener listener(readings);
    // A text the plain reader leaves to the general parser starts the listener afresh, so a
    // text that is no JSON leaves no readings.
    return host::parseJsonText(text, listener);
}

void fillStoreFromLogin(ObjectStore& store, const host::Json& data, const LoginReadings* readings) {
    store.stopHooks();
    store.clear();
    if (!data.is_object()) return;
    auto field = [&](const char* key) -> const host::Json& {
        static const host::Json none;
        return data.contains(key) ? data[key] : none;
    };
    auto entries = [](const host::Json& v) -> std::size_t { return v.is_object() || v.is_array() ? v.size() : 0; };
    store.reserve(entries(field("roles")), entries(field("equips")));
    bool roleList = field("roles").is_array();
    forEachNumberedEntry(field("roles"), [&](std::optional<std::int64_t> key, const std::string&, const host::Json& r) {
        auto state = roleFromRecord(r, roleList ? 0 : key.value_or(0));
        if (state.id > 0) store.addRole(std::move(state));
    });
    const host::Json& equips = field("equips");
    bool equipList = equips.is_array();
    // Readings stand for the records only while there is one a record, in the object's order;
    // each is checked against its record besides.
    const auto* read = readings != nullptr && equips.is_object() && readings->equips.size() == equips.size()
                           ? &readings->equips
                           : nullptr;
    forEachPlacedEntry(equips, [&](std::optional<std::int64_t> key, const std::string&, const host::Json& r, std::size_t at) {
        auto eid = equipList ? intField(r, "eid", 0) : key.value_or(0);
        if (eid <= 0 || !r.is_object()) return;
        if (read != nullptr && (*read)[at].first == &r) {
            EquipState state = (*read)[at].second;
            state.id = eid;
            store.putEquip(state);
        } else {
            store.putEquip(equipFromRecord(r, eid));
        }
    });
    auto counts = [&](const char* key, host::ObjectType type) {
        forEachNumberedEntry(field(key), [&](std::optional<std::int64_t> id, const std::string&, const host::Json& n) {
            auto count = asInt(n);
            if (id && count) store.setCount(type, *id, *count);
        });
    };
    counts("gems", host::OBJECT_TYPE_GEM);
    counts("materials", host::OBJECT_TYPE_MATERIAL);
    counts("cards", host::OBJECT_TYPE_ROLE_CARD);
    forEachNumberedEntry(field("pawns"), [&](std::optional<std::int64_t> id, const std::string&, const host::Json& n) {
        auto count = asInt(n);
        if (id && count) store.setGoods(*id, *count);
    });
}

LoginMgr::LoginMgr(host::Console& console, host::Entries& entries, host::Trap& trap, Loop& loop, Player& player,
                   ObjectStore& store)
    : console_(console), entries_(entries), trap_(trap), loop_(loop), player_(player), store_(store) {}

void LoginMgr::callEntry(const std::string& name, const host::Json& args) {
    callSystemEntry(entries_, trap_, console_, "login", name, args);
}

void LoginMgr::report(std::vector<std::pair<std::string, host::Json>> calls) {
    if (calls.empty()) return;
    auto rest = std::make_shared<std::vector<std::pair<std::string, host::Json>>>(std::move(calls));
    loop_.post([this, rest] {
        auto [name, args] = rest->front();
        rest->erase(rest->begin());
        report(std::move(*rest));
        callEntry(name, args);
    }, "updater report");
}

bool LoginMgr::StartCheckUpdateVersion() {
    if (!script_.checkStarts) return false;
    report({{"loginMgr_onVersionRead", host::Json::array({script_.version})},
            {"loginMgr_onSizeRead", host::Json::array({script_.size})},
            {"loginMgr_onCheckVersionUpdateFinished", host::Json::array({script_.isNew})}});
    return true;
}

void LoginMgr::StartUpdatingVersionForNow(int, int) {
    std::vector<std::pair<std::string, host::Json>> calls;
    for (double p : script_.progress) {
        // Whole percents go as whole numbers, as an updater counting bytes reports them.
        host::Json percent = std::floor(p) == p && std::fabs(p) < 9.0e18 ? host::Json(static_cast<std::int64_t>(p)) : host::Json(p);
        calls.emplace_back("loginMgr_onProgress", host::Json::array({percent}));
    }
    calls.emplace_back("loginMgr_checkUpdateUi", host::Json::array({script_.updateOk}));
    report(std::move(calls));
}

void LoginMgr::ExitGame() {
    exit_ = true;
    console_.show("host: the game exits");
}

void LoginMgr::StartEnteringGame() {
    if (entering_) return;  // one login at a time
    entering_ = true;
    loop_.post([this] {
        entering_ = false;
        enterGame();
    }, "stand-in login");
}

void LoginMgr::enterGame() {
    ++logins_;
    player_.loadLogin(loginData_);
    // The readings serve one fill: a later login of the same data reads the records anew.
    fillStoreFromLogin(store_, loginData_, &readings_);
    readings_ = {};
    // The login runs as one host call, so the trap lets the system's errors pass up to it. A
    // failing step must not keep the player out of the game: every step runs, and the first
    // error then reaches the trap.
    std::exception_ptr first;
    auto step = [&](const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
            if (!first) first = std::current_exception();
            else console_.show("host: login: a further step failed");
        }
    };
    store_.startHooks();
    step([&] { store_.announceAll(); });
    step([&] { if (deliver_) deliver_(loginData_); });
    auto* self = player_.getSelfObject();
    step([&] { callEntry("setPlayerGuideStepIDAPI", host::Json::array({self ? self->GetGuideStepID() : 0})); });
    step([&] { callEntry("loginMgr_registerLoginSchedule", host::Json::array()); });
    if (first) std::rethrow_exception(first);
}

}  // namespace host::headless
