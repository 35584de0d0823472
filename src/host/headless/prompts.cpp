/*
 * Records prompts, message boxes and a waiting indicator with times from the loop's clock, and
 * echoes the first two to the console. Prompt lines gather in a queue until a panel call turns
 * them into one timed batch. Boxes and their callbacks sit in two parallel lists, and a press
 * closes the newest open box.
 */
#include "host/headless/prompts.h"

#include "host/newest.h"
#include "host/recorder.h"

namespace host::headless {

// ---- prompts ----

void Prompt::AddPromt(std::string_view text) { queue_.push_back({std::string(text), std::nullopt}); }

void Prompt::AddPromtWithColor(std::string_view text, Color colour) {
    queue_.push_back({std::string(text), colour});
}

void Prompt::ShowPanel(Color colour) {
    std::vector<PromptLine> lines;
    // The panel's colour replaces any colour a line was queued with. The texts are moved out,
    // which is fine because show() clears the queue next.
    for (auto& q : queue_) lines.push_back({std::move(q.text), colour});
    show(std::move(lines), false);
}

void Prompt::ShowPanelEx() {
    std::vector<PromptLine> lines;
    for (auto& q : queue_) lines.push_back({std::move(q.text), q.colour.value_or(kWhite)});
    show(std::move(lines), true);
}

void Prompt::show(std::vector<PromptLine> lines, bool eachOwnColour) {
    queue_.clear();
    if (lines.empty()) return;  // an empty queue shows nothing
    for (auto& l : lines) console_.show("prompt: " + l.text);
    // The lines are moved away here, so the console output has to come first.
    batches_.push_back({std::move(lines), eachOwnColour, loop_.now()});
    dropped_ += host::keepNewest(batches_);
}

std::vector<PromptBatch> Prompt::onScreen() const {
    std::vector<PromptBatch> out;
    // The end is exclusive: a batch shown at 1.0 is on screen at 2.9 and gone at 3.0.
    for (auto& b : batches_)
        if (loop_.now() - b.shownAt < kPromptLifetime) out.push_back(b);
    return out;
}

std::vector<std::string> Prompt::shownTexts() const {
    std::vector<std::string> out;
    for (auto& b : batches_)
        for (auto& l : b.lines) out.push_back(l.text);
    return out;
}

// ---- message boxes ----

void MessageBox::Open2(int type, std::string text, std::function<void()> onConfirm, std::string yes,
                       std::string no) {
    // An unknown type is logged but still opens a box.
    if (type < MESSAGE_BOX_OK || type > MESSAGE_BOX_OK_CANCEL)
        console_.show("message box: unknown type " + std::to_string(type) + ", both buttons shown");
    BoxRecord box;
    // Boxes are never removed, so id - 1 stays the index into both boxes_ and callbacks_; press()
    // relies on this.
    box.id = static_cast<int>(boxes_.size()) + 1;
    box.type = type;
    box.text = std::move(text);
    box.yes = std::move(yes);
    box.no = std::move(no);
    box.openedAt = loop_.now();
    console_.show("message box: " + box.text);
    boxes_.push_back(std::move(box));
    callbacks_.push_back(std::move(onConfirm));
}

const BoxRecord* MessageBox::top() const {
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it)
        if (it->open) return &*it;
    return nullptr;
}

int MessageBox::openCount() const {
    int n = 0;
    for (auto& b : boxes_) n += b.open ? 1 : 0;
    return n;
}

std::string MessageBox::press(BoxButton button) {
    const BoxRecord* t = top();
    if (t == nullptr) return "no message box is open";
    if (button == BoxButton::Confirm && !t->hasConfirm()) return "the box has no confirm button";
    if (button == BoxButton::Cancel && !t->hasCancel()) return "the box has no cancel button";
    // Refused presses have returned by now, so they are not recorded.
    const auto recorded = host::recordInput("press", {{"button", button == BoxButton::Confirm ? "ok" : "cancel"}});
    // The index is used from here on because a callback that opens a box can reallocate boxes_ and
    // leave t dangling.
    const std::size_t index = static_cast<std::size_t>(t->id - 1);
    boxes_[index].open = false;
    boxes_[index].pressed = button;
    // The box is closed before its callback runs, so the callback may open the next one.
    auto fn = std::move(callbacks_[index]);
    callbacks_[index] = nullptr;
    // Cancel discards the callback without running it.
    if (button == BoxButton::Confirm && fn) trap_.guard("message box confirm", fn);
    return "";
}

// ---- waiting indicator ----

void LoadingAct::Start(bool modal) {
    // Starts are not counted: one Halt ends the wait after several Starts.
    running_ = true;
    modal_ = modal;
    events_.push_back({true, modal, loop_.now()});
    host::keepNewest(events_);
}

void LoadingAct::Halt() {
    running_ = false;
    // The halt carries the modal flag of the latest Start.
    events_.push_back({false, modal_, loop_.now()});
    host::keepNewest(events_);
}

}  // namespace host::headless
