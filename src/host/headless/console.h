#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/console.h"

namespace host::headless {

// Keeps message-printer and console lines in order; echoes them to a stream when asked
// (the simulator prints its transcript this way).
class Console : public host::Console {
public:
    struct Line {
        bool console;  // false: message printer (cclog), true: console (print)
        std::string text;
    };

    void show(std::string_view line) override;
    void print(std::string_view line) override;
    void addSecret(std::string_view secret) override;
    [[nodiscard]] std::string redact(std::string_view text) const override;
    void addTypedSecret(std::string_view secret) override;
    [[nodiscard]] std::string redactForRecord(std::string_view text) const override;

    void echoTo(std::ostream* out) { echo_ = out; }
    // Called with each line once it is kept (the simulator marks its transcript lines this way).
    void listen(std::function<void(const Line&)> listener) { listener_ = std::move(listener); }
    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    // Lines kept so far over the whole run, those the window has dropped included: a reader that
    // marks a place in the log marks it in this count, which the window's trimming cannot shift.
    [[nodiscard]] std::size_t total() const { return dropped_ + lines_.size(); }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    [[nodiscard]] std::vector<std::string> shown() const;    // message-printer lines
    [[nodiscard]] std::vector<std::string> printed() const;  // console lines
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clear() {
        dropped_ += lines_.size();
        lines_.clear();
    }

private:
    void keep(bool console, std::string_view line);

    std::vector<Line> lines_;
    std::size_t dropped_ = 0;
    std::vector<std::string> secrets_;
    std::vector<std::string> typedSecrets_;  // masked everywhere but in a session record
    std::ostream* echo_ = nullptr;
    std::function<void(const Line&)> listener_;
};

}  // namespace host::headless
