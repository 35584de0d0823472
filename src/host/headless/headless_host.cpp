#include "host/headless/headless_host.h"

namespace host::headless {

HeadlessHost::HeadlessHost(Options options) : options_(std::move(options)) {
    console_ = std::make_unique<Console>();
    trap_ = std::make_unique<Trap>(*console_, entries_);
    loop_ = std::make_unique<Loop>(*trap_);
    director_ = std::make_unique<Director>(*loop_);
    device_ = std::make_unique<Device>(*loop_);

    services_.console = console_.get();
    services_.trap = trap_.get();
    services_.entries = &entries_;
    services_.scheduler = loop_.get();
    services_.director = director_.get();
    services_.device = device_.get();
    // [widgets install]
    // [screens install]
    // [data install]
    host::install(&services_);
}

HeadlessHost::~HeadlessHost() { host::install(nullptr); }

host::Json HeadlessHost::callEntry(const std::string& name, const host::Json& args) {
    host::Json result;
    if (!entries_.has(name)) {
        console_->show("host: no entry named " + name);
        return result;
    }
    trap_->guard("entry " + name, [&] { result = entries_.call(name, args); });
    return result;
}

}  // namespace host::headless
