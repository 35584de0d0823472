#pragma once
// The host's login data and account records (CUserdata).
#include <cstdint>
#include <functional>
#include <string>

namespace host {

using LoginProcessor = std::function<void(const std::string& jsonText)>;

class UserDataHost {
public:
    virtual ~UserDataHost() = default;
    // Server seconds: 0 before the first login answer, then advancing with the clock.
    [[nodiscard]] virtual std::int64_t getServerTime() const = 0;
    // A second registration of a key replaces the first.
    virtual void registerLoginUserProcessor(const std::string& key, LoginProcessor fn) = 0;
    virtual void registerDuplicateProcessor(const std::string& key, LoginProcessor fn) = 0;
    // JSON records by name ("signin", "login", "tower", "mark", "systemreward"); "" when empty.
    [[nodiscard]] virtual std::string getJsonRecord(const std::string& name) const = 0;
    virtual void setJsonRecord(const std::string& name, const std::string& json) = 0;
    [[nodiscard]] virtual std::int64_t getCastleTime() const = 0;
    [[nodiscard]] virtual std::int64_t getFarmTime() const = 0;
    virtual void setFarmTime(std::int64_t t) = 0;
    // True once the server list is held (false: log in again).
    [[nodiscard]] virtual bool GetServerList() const = 0;
    [[nodiscard]] virtual std::string getServerListJson() const = 0;
    // "" or "status|reward|id|key".
    [[nodiscard]] virtual std::string getExchangeCDKey(const std::string& code) const = 0;
};

}  // namespace host
