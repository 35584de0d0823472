#pragma once
// Prompts, message boxes and the waiting indicator, recorded on the virtual clock.
//
// Prompts: a shown batch is kept for good in `batches()`; it counts as on screen for
// kPromptLifetime seconds after it was shown (`onScreen()`), the time a floating line takes to
// fade. Lines keep the order in which the system handed them over.
//
// Message boxes stack: each `Open2` opens a new box above the others and only the top box takes
// presses. A press closes the box first and then, for confirm, runs `onConfirm` at once under
// the trap, as a tap does; a callback may open the next box.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/prompts.h"
#include "host/headless/loop.h"

namespace host::headless {

inline constexpr double kPromptLifetime = 2.0;

struct PromptLine {
    std::string text;
    Color colour;
    friend bool operator==(const PromptLine&, const PromptLine&) = default;
};

struct PromptBatch {
    std::vector<PromptLine> lines;
    bool eachOwnColour = false;  // shown by ShowPanelEx
    double shownAt = 0;
};

class Prompt : public host::Prompt {
public:
    Prompt(Loop& loop, host::Console& console) : loop_(loop), console_(console) {}

    void AddPromt(std::string_view text) override;
    void AddPromtWithColor(std::string_view text, Color colour) override;
    void ShowPanel(Color colour) override;
    void ShowPanelEx() override;

    // The newest batches (at least host::kLogWindow), oldest first.
    [[nodiscard]] const std::vector<PromptBatch>& batches() const { return batches_; }
    // Batches over the whole run, those the window dropped included: a reader that marks a place
    // by this count finds it again at `mark - dropped()` in batches().
    [[nodiscard]] std::size_t total() const { return dropped_ + batches_.size(); }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    [[nodiscard]] std::vector<PromptBatch> onScreen() const;
    // Every line shown so far, oldest batch first.
    [[nodiscard]] std::vector<std::string> shownTexts() const;
    [[nodiscard]] std::size_t queued() const { return queue_.size(); }
    void clear() {
        dropped_ += batches_.size();
        batches_.clear();
    }

private:
    struct Queued {
        std::string text;
        std::optional<Color> colour;
    };
    void show(std::vector<PromptLine> lines, bool eachOwnColour);

    Loop& loop_;
    host::Console& console_;
    std::vector<Queued> queue_;
    std::vector<PromptBatch> batches_;
    std::size_t dropped_ = 0;
};

enum class BoxButton { Confirm, Cancel };

struct BoxRecord {
    int id = 0;
    int type = 0;
    std::string text;
    std::string yes;
    std::string no;
    double openedAt = 0;
    bool open = true;
    std::optional<BoxButton> pressed;  // how it closed
    [[nodiscard]] bool hasConfirm() const { return type != MESSAGE_BOX_CANCEL; }
    [[nodiscard]] bool hasCancel() const { return type != MESSAGE_BOX_OK; }
};

class MessageBox : public host::MessageBox {
public:
    MessageBox(Loop& loop, host::Console& console, host::Trap& trap)
        : loop_(loop), console_(console), trap_(trap) {}

    void Open2(int type, std::string text, std::function<void()> onConfirm, std::string yes,
               std::string no) override;

    // Presses a button of the top box; the refusal ("no message box is open", "the box has no
    // cancel button") when it cannot be pressed, empty when it was.
    std::string press(BoxButton button);

    // Every box opened so far, oldest first.
    [[nodiscard]] const std::vector<BoxRecord>& boxes() const { return boxes_; }
    // The box that takes presses, if any.
    [[nodiscard]] const BoxRecord* top() const;
    [[nodiscard]] int openCount() const;

private:
    Loop& loop_;
    host::Console& console_;
    host::Trap& trap_;
    std::vector<BoxRecord> boxes_;
    std::vector<std::function<void()>> callbacks_;  // by box index
};

struct LoadingEvent {
    bool start;  // false: halt
    bool modal;
    double time;
};

class LoadingAct : public host::LoadingAct {
public:
    explicit LoadingAct(Loop& loop) : loop_(loop) {}
    void Start(bool modal) override;
    void Halt() override;
    [[nodiscard]] bool running() const { return running_; }
    [[nodiscard]] bool modal() const { return running_ && modal_; }
    // The newest starts and halts (at least host::kLogWindow), oldest first.
    [[nodiscard]] const std::vector<LoadingEvent>& events() const { return events_; }

private:
    Loop& loop_;
    bool running_ = false;
    bool modal_ = false;
    std::vector<LoadingEvent> events_;
};

}  // namespace host::headless
