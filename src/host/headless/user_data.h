#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/console.h"
#include "host/json.h"
#include "host/headless/loop.h"
#include "host/trap.h"
#include "host/user_data.h"

namespace host::headless {

// The host's login data and account records.
//
// Server clock: 0 until the first login data (or the stand-in server) sets it, then it runs
// with the virtual clock in whole seconds.
//
// Login delivery (`deliverLogin`): the host fills its own state first (the "server_time",
// "castle_time" and "farm_time" fields, then every login filler in registration order), then
// every login processor, in registration order, gets `value.dump()` of its key; a key absent
// from the login data is not delivered. Each processor runs under the trap, and a failing one
// does not stop the rest.
class UserData : public host::UserDataHost {
public:
    UserData(host::Console& console, host::Trap& trap, const Loop& loop);

    [[nodiscard]] std::int64_t getServerTime() const override;
    void registerLoginUserProcessor(const std::string& key, host::LoginProcessor fn) override;
    void registerDuplicateProcessor(const std::string& key, host::LoginProcessor fn) override;
    [[nodiscard]] std::string getJsonRecord(const std::string& name) const override;
    void setJsonRecord(const std::string& name, const std::string& json) override;
    [[nodiscard]] std::int64_t getCastleTime() const override { return castleTime_; }
    [[nodiscard]] std::int64_t getFarmTime() const override { return farmTime_; }
    void setFarmTime(std::int64_t t) override { farmTime_ = t; }
    [[nodiscard]] bool GetServerList() const override { return !serverList_.is_null(); }
    [[nodiscard]] std::string getServerListJson() const override;
    [[nodiscard]] std::string getExchangeCDKey(const std::string& code) const override;

    // Server times lie within this many seconds of 1970 either way: the clock and the calendar
    // reckoning on it can then never overflow, however long the clock runs on.
    static constexpr std::int64_t kServerTimeLimit = std::int64_t{1} << 53;
    // The server clock reads `seconds` now and runs on from there. The first time it is set,
    // `onFirstServerTime`'s function runs (the host marks the login day again then). A time
    // beyond kServerTimeLimit is refused with a log line and the clock keeps its time.
    void setServerTime(std::int64_t seconds);
    void onFirstServerTime(std::function<void()> fn) { firstServerTime_ = std::move(fn); }
    void advanceServerTime(std::int64_t seconds);
    void setCastleTime(std::int64_t t) { castleTime_ = t; }
    // An object or a list of servers; null drops it (GetServerList is then false).
    void setServerList(host::Json list) { serverList_ = std::move(list); }
    // The answer for one gift code ("status|reward|id|key"); the code becomes a console secret.
    void scriptExchangeCDKey(const std::string& code, std::string answer);
    // Codes asked for, in order (kept raw for tests; never logged).
    [[nodiscard]] const std::vector<std::string>& exchangeCodesAsked() const { return codesAsked_; }

    // Host state that other families fill from the login data before the processors run.
    using LoginFiller = std::function<void(const host::Json& loginData)>;
    void addLoginFiller(LoginFiller fn) { fillers_.push_back(std::move(fn)); }

    // Delivers one login answer (see above). Returns the keys delivered, in order.
    std::vector<std::string> deliverLogin(const host::Json& loginData);
    [[nodiscard]] int loginCount() const { return logins_; }
    // The account records by name, as JSON texts.
    [[nodiscard]] const std::map<std::string, std::string>& records() const { return records_; }

    [[nodiscard]] std::vector<std::string> processorKeys() const;
    [[nodiscard]] std::vector<std::string> duplicateProcessorKeys() const;

private:
    using Processors = std::vector<std::pair<std::string, host::LoginProcessor>>;
    static void add(Processors& list, const std::string& key, host::LoginProcessor fn);

    host::Console& console_;
    host::Trap& trap_;
    const Loop& loop_;
    bool clockSet_ = false;
    std::int64_t serverBase_ = 0;
    double serverSetAt_ = 0;
    std::int64_t castleTime_ = 0;
    std::int64_t farmTime_ = 0;
    std::map<std::string, std::string> records_;
    host::Json serverList_;
    std::map<std::string, std::string> cdkeys_;
    mutable std::vector<std::string> codesAsked_;
    Processors processors_;
    Processors duplicates_;
    std::vector<LoginFiller> fillers_;
    std::function<void()> firstServerTime_;
    int logins_ = 0;
};

}  // namespace host::headless
