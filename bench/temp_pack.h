#pragma once
// A resource pack the benchmarks write for one run: a folder under the system's temporary
// folder with a data/ folder in it, removed when the pack goes, and the host options that read it.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "host/headless/headless_host.h"

namespace bench {

struct TempPack {
    std::filesystem::path dir;

    // `name` tells the packs of two benchmarks apart; the process id two runs.
    explicit TempPack(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "data");
    }
    TempPack(const TempPack&) = delete;
    TempPack& operator=(const TempPack&) = delete;
    ~TempPack() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // data/<file> holds `text`.
    void writeTable(const std::string& file, const std::string& text) const {
        std::ofstream f(dir / "data" / file, std::ios::binary);
        f.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    [[nodiscard]] host::headless::Options options() const {
        host::headless::Options o;
        o.assetDirs = {dir.string()};
        return o;
    }
};

}  // namespace bench
