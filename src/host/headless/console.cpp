/*
 * Keeps the host's log: both line kinds pass through keep(), which masks secrets once, before the
 * line is echoed, stored and handed to the listener, so a secret added later leaves earlier lines
 * as they were.
 */
#include "host/headless/console.h"

#include <algorithm>
#include <ostream>

#include "host/newest.h"
namespace host::headless {

void Console::show(std::string_view line) { keep(false, line); }

void Console::print(std::string_view line) { keep(true, line); }

void Console::addSecret(std::string_view secret) {
    // Very short values would mask ordinary text; credentials are never that short.
    if (secret.size() < 4) return;
    if (std::find(secrets_.begin(), secrets_.end(), secret) == secrets_.end()) secrets_.emplace_back(secret);
}

namespace {
// The add methods' four-character minimum also keeps empty strings out; one would match at every
// position and the loop would never end.
void mask(std::string& out, const std::vector<std::string>& secrets) {
    for (const auto& s : secrets) {
        // The search resumes after the three inserted characters: with secret "abcd", "abcdabcd"
        // becomes "***abcd", then "******".
        for (auto pos = out.find(s); pos != std::string::npos; pos = out.find(s, pos + 3)) out.replace(pos, s.size(), "***");
    }
}
}  // namespace

std::string Console::redact(std::string_view text) const {
    std::string out(text);
    mask(out, secrets_);
    mask(out, typedSecrets_);
    return out;
}

void Console::addTypedSecret(std::string_view secret) {
    if (secret.size() < 4) return;
    if (std::find(typedSecrets_.begin(), typedSecrets_.end(), secret) == typedSecrets_.end()) typedSecrets_.emplace_back(secret);
}

std::string Console::redactForRecord(std::string_view text) const {
    std::string out(text);
    mask(out, secrets_);
    return out;
}

void Console::keep(bool console, std::string_view line) {
    Line l{console, redact(line)};
    if (echo_ != nullptr) *echo_ << l.text << '\n';
    lines_.push_back(std::move(l));
    if (listener_) listener_(lines_.back());
    // Trimming waits until the listener has returned, since it is handed a reference into lines_.
    dropped_ += host::keepNewest(lines_);
}

std::vector<std::string> Console::shown() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (!l.console) out.push_back(l.text);
    return out;
}

std::vector<std::string> Console::printed() const {
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.console) out.push_back(l.text);
    return out;
}

bool Console::contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace host::headless
