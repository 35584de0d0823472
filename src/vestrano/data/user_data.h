#pragma once
// The account-level data of the login and of play. For now: the hand-over of login-data
// processors to the host.
#include <functional>
#include <string>

namespace vestrano {

class UserData {
public:
    static constexpr const char* kModulePath = "vestrano/data/user_data";
    // Reloaded at every start-up: every login part it holds is dropped until the next login.
    static void load();
    static void destroy();

    // Hands the pair to the host, which calls `processor` with that key's JSON text when the
    // login data arrives.
    static void registerProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor);
};

}  // namespace vestrano
