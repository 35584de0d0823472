#include "sim/window_signature.h"

#include <algorithm>

#include "host/headless/tree_dump.h"

namespace sim {

std::vector<std::shared_ptr<host::Screen>> screensInDrawingOrder(host::headless::HeadlessHost& host) {
    std::vector<std::shared_ptr<host::Screen>> out;
    for (const auto& obj : host.windows().shown())
        if (auto s = obj.lock(); s && s->root) out.push_back(s);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->overlay() != b->overlay()) return b->overlay();
        // The window manager's front is the screen shown last, whatever its layer (a result
        // screen shown over the battle field takes the taps), so the picture draws it on top.
        return a->showSeq < b->showSeq;
    });
    return out;
}

std::string screenSignature(host::headless::HeadlessHost& host) {
    std::string out;
    for (const auto& screen : screensInDrawingOrder(host))
        out += host::headless::dumpTree(host::Widget(screen->root)) + "|";
    out += host::headless::dumpTree(host.windows().getTopView());
    for (const auto& batch : host.prompts().onScreen())
        for (const auto& line : batch.lines) out += "\nprompt " + line.text;
    if (const auto* box = host.messageBoxes().top(); box && box->open) out += "\nbox " + std::to_string(box->id);
    return out;
}

}  // namespace sim
