#include "host/headless/user_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "host/newest.h"

namespace host::headless {

namespace {

// A host-owned time field of the login data; anything but a number a clock can hold leaves
// the old value, a number beyond it with a log line.
void readTime(host::Console& console, const host::Json& data, const char* field,
              const std::function<void(std::int64_t)>& set) {
    auto it = data.find(field);
    if (it == data.end() || !it->is_number()) return;
    const double limit = static_cast<double>(UserData::kServerTimeLimit);
    const double t = std::floor(it->get<double>());
    if (std::fabs(t) > limit) {
        console.show(std::string("user data: ") + field + " " + it->dump() + " is out of range, ignored");
        return;
    }
    set(it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(t));
}

}  // namespace

UserData::UserData(host::Console& console, host::Trap& trap, const Loop& loop)
    : console_(console), trap_(trap), loop_(loop) {}

std::int64_t UserData::getServerTime() const {
    if (!clockSet_) return 0;
    // Virtual time is a sum of frame lengths; the margin keeps 60 frames of 1/60 s a whole second.
    // The clock stops at the limit rather than running past what a time may hold.
    const double t = static_cast<double>(serverBase_) + std::floor(loop_.now() - serverSetAt_ + 1e-7);
    const double limit = static_cast<double>(kServerTimeLimit);
    return static_cast<std::int64_t>(std::clamp(t, -limit, limit));
}

void UserData::advanceServerTime(std::int64_t seconds) {
    if (seconds < -2 * kServerTimeLimit || seconds > 2 * kServerTimeLimit) {
        console_.show("user data: server time advance " + std::to_string(seconds) + " is out of range, ignored");
        return;
    }
    setServerTime(getServerTime() + seconds);
}

void UserData::setServerTime(std::int64_t seconds) {
    if (seconds < -kServerTimeLimit || seconds > kServerTimeLimit) {
        console_.show("user data: server time " + std::to_string(seconds) + " is out of range, ignored");
        return;
    }
    const bool first = !clockSet_;
    clockSet_ = true;
    serverBase_ = seconds;
    serverSetAt_ = loop_.now();
    if (first && firstServerTime_) firstServerTime_();
}

void UserData::add(Processors& list, const std::string& key, host::LoginProcessor fn) {
    // A second start-up registers again: the new function takes the old one's place.
    for (auto& [k, f] : list)
        if (k == key) {
            f = std::move(fn);
            return;
        }
    list.emplace_back(key, std::move(fn));
}

void UserData::registerLoginUserProcessor(const std::string& key, host::LoginProcessor fn) {
    add(processors_, key, std::move(fn));
}

void UserData::registerDuplicateProcessor(const std::string& key, host::LoginProcessor fn) {
    add(duplicates_, key, std::move(fn));
}

std::string UserData::getJsonRecord(const std::string& name) const {
    auto it = records_.find(name);
    return it == records_.end() ? std::string() : it->second;
}

void UserData::setJsonRecord(const std::string& name, const std::string& json) { records_[name] = json; }

std::string UserData::getServerListJson() const { return serverList_.is_null() ? std::string() : serverList_.dump(); }

void UserData::scriptExchangeCDKey(const std::string& code, std::string answer) {
    console_.addTypedSecret(code);
    cdkeys_[code] = std::move(answer);
}

std::string UserData::getExchangeCDKey(const std::string& code) const {
    codesAsked_.push_back(code);
    host::keepNewest(codesAsked_);
    auto it = cdkeys_.find(code);
    if (it != cdkeys_.end()) return it->second;
    console_.show("user data: gift code not scripted (" + std::to_string(code.size()) + " bytes), answer \"\"");
    return {};
}

std::vector<std::string> UserData::deliverLogin(const host::Json& loginData) {
    std::vector<std::string> delivered;
    if (!loginData.is_object()) {
        console_.show("user data: login data is not an object, nothing delivered");
        return delivered;
    }
    ++logins_;
    readTime(console_, loginData, "server_time", [this](std::int64_t t) { setServerTime(t); });
    readTime(console_, loginData, "castle_time", [this](std::int64_t t) { castleTime_ = t; });
    readTime(console_, loginData, "farm_time", [this](std::int64_t t) { farmTime_ = t; });
    // The day's marks the host keeps for the system (first_login, food) come with the login.
    if (const auto mark = loginData.find("mark"); mark != loginData.end() && mark->is_object()) records_["mark"] = mark->dump();

    // Outside any host call each guard traps its own error. Inside one (a login reply), the
    // trap lets errors pass to the outer call; the rest still run, and the first error then
    // goes on to the outer call's trap.
    std::exception_ptr first;
    auto run = [&](const std::string& label, const std::function<void()>& fn) {
        try {
            trap_.guard(label, fn);
        } catch (const std::exception& e) {
            if (!first) first = std::current_exception();
            else console_.show("user data: " + label + " failed: " + e.what());
        } catch (...) {
            if (!first) first = std::current_exception();
            else console_.show("user data: " + label + " failed");
        }
    };
    for (const auto& fill : std::vector<LoginFiller>(fillers_)) run("login data", [&] { fill(loginData); });

    // A processor may register another; walk a copy so the walk stays valid.
    const Processors processors = processors_;
    for (const auto& entry : processors) {
        const std::string& key = entry.first;
        const host::LoginProcessor& fn = entry.second;
        auto it = loginData.find(key);
        if (it == loginData.end()) continue;
        // A key whose value the server sends as a text (the mercenary record arrives as a JSON
        // text inside the login data) reaches its processor as that text, not re-quoted.
        const std::string text = it->is_string() ? it->get<std::string>() : it->dump();
        delivered.push_back(key);
        run("login processor " + key, [&] { fn(text); });
    }
    if (first) std::rethrow_exception(first);
    return delivered;
}

std::vector<std::string> UserData::processorKeys() const {
    std::vector<std::string> out;
    for (auto& [k, f] : processors_) out.push_back(k);
    return out;
}

std::vector<std::string> UserData::duplicateProcessorKeys() const {
    std::vector<std::string> out;
    for (auto& [k, f] : duplicates_) out.push_back(k);
    return out;
}

}  // namespace host::headless
