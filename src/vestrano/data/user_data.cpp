#include "vestrano/data/user_data.h"

#include "host/host.h"
#include "host/user_data.h"
#include "vestrano/module.h"

namespace vestrano {

namespace {
// The login parts the store keeps itself; empty until they grow here.
struct UserDataState {
    static constexpr const char* kModulePath = UserData::kModulePath;
};
}  // namespace

void UserData::load() { ModuleState<UserDataState>::create(); }
void UserData::destroy() { ModuleState<UserDataState>::destroy(); }

void UserData::registerProcessor(const std::string& key, std::function<void(const std::string& jsonText)> processor) {
    host::userData().registerLoginUserProcessor(key, std::move(processor));
}

}  // namespace vestrano
