// A host of its own: it takes the in-memory host for every service but the console, which it
// implements itself (a native host would do the same for every family), installs the mix and
// runs the system's start-up. Usage: example_host <assets folder>
#include <iostream>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/headless/headless_host.h"
#include "host/host.h"
#include "vestrano/app/module_table.h"

namespace {

// Console lines go to standard output; registered secrets are masked first.
class StdoutConsole : public host::Console {
public:
    void show(std::string_view line) override { std::cout << "log: " << redact(line) << "\n"; }
    void print(std::string_view line) override {
        std::cout << redact(line) << "\n";
        if (line == "startup done.") started = true;
    }
    void addSecret(std::string_view secret) override { secrets_.emplace_back(secret); }
    [[nodiscard]] std::string redact(std::string_view text) const override {
        std::string out(text);
        for (const auto& s : secrets_)
            for (auto at = out.find(s); !s.empty() && at != std::string::npos; at = out.find(s, at + 3)) out.replace(at, s.size(), "***");
        return out;
    }
    bool started = false;

private:
    std::vector<std::string> secrets_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: example_host <assets folder>\n";
        return 2;
    }
    host::headless::Options options;
    options.assetDirs.push_back(argv[1]);
    host::headless::HeadlessHost headless(options);

    StdoutConsole console;
    host::Services services = host::services();  // the headless host's, as installed
    services.console = &console;
    host::install(&services);

    headless.trap().guard("start-up", [] { vestrano::bootSystem(); });
    vestrano::tearDownSystem();
    host::install(nullptr);
    return console.started && headless.trap().errorCount() == 0 ? 0 : 1;
}
