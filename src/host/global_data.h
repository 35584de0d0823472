#pragma once
// Server addresses and account data that the host keeps.
#include <string>

namespace host {

class GlobalData {
public:
    virtual ~GlobalData() = default;
    [[nodiscard]] virtual std::string getGameServerUrl() const = 0;
    [[nodiscard]] virtual std::string getNoticeContent() const = 0;
    // 1: may enter during maintenance.
    [[nodiscard]] virtual int getWhiteFlag() const = 0;
    [[nodiscard]] virtual std::string getClientDownUrl() const = 0;
    virtual void SetGateWayUrl(const std::string& url) = 0;
    virtual void SetServerID(int id) = 0;
    virtual void SetName(const std::string& name) = 0;
    [[nodiscard]] virtual std::string getOpenID() const = 0;
    // Secret: never logged or shown.
    [[nodiscard]] virtual std::string getOpenKey() const = 0;
};

}  // namespace host
