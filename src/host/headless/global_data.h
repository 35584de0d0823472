#pragma once
#include <functional>
#include <string>

#include "host/console.h"
#include "host/global_data.h"

namespace host::headless {

// Server addresses and account data, set by tests and the simulator. The open key is a
// secret: setting it registers it with the console, so no log line shows it.
class GlobalData : public host::GlobalData {
public:
    explicit GlobalData(host::Console& console) : console_(console) {}

    [[nodiscard]] std::string getGameServerUrl() const override { return gameServerUrl_; }
    [[nodiscard]] std::string getNoticeContent() const override { return notice_; }
    [[nodiscard]] int getWhiteFlag() const override { return whiteFlag_; }
    [[nodiscard]] std::string getClientDownUrl() const override { return downUrl_; }
    void SetGateWayUrl(const std::string& url) override { gatewayUrl_ = url; }
    void SetServerID(int id) override {
        serverId_ = id;
        if (onServerId_) onServerId_(id);
    }
    void SetName(const std::string& name) override { name_ = name; }
    [[nodiscard]] std::string getOpenID() const override { return openId_; }
    [[nodiscard]] std::string getOpenKey() const override { return openKey_; }

    void setGameServerUrl(std::string url) { gameServerUrl_ = std::move(url); }
    void setNoticeContent(std::string text) { notice_ = std::move(text); }
    void setWhiteFlag(int flag) { whiteFlag_ = flag; }
    void setClientDownUrl(std::string url) { downUrl_ = std::move(url); }
    void setOpenID(std::string id) { openId_ = std::move(id); }
    void setOpenKey(std::string key) {
        console_.addSecret(key);
        openKey_ = std::move(key);
    }

    // Runs after each SetServerID (the host's current server follows the id).
    void onServerId(std::function<void(int)> fn) { onServerId_ = std::move(fn); }

    // What the system set.
    [[nodiscard]] const std::string& gatewayUrl() const { return gatewayUrl_; }
    [[nodiscard]] int serverId() const { return serverId_; }
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    host::Console& console_;
    std::string gameServerUrl_ = "http://game.server.test/";
    std::string notice_;
    int whiteFlag_ = 0;
    std::string downUrl_;
    std::string gatewayUrl_;
    int serverId_ = 0;
    std::function<void(int)> onServerId_;
    std::string name_;
    std::string openId_;
    std::string openKey_;
};

}  // namespace host::headless
