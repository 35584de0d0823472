#pragma once
// The headless special widgets (docs/host-screens.md):
// - edit boxes: `type` simulates the player typing a whole text: began, changed, ended, return,
//   each a host call of its own under the trap; the text is cut to the box's maximum length in
//   characters; input modes filter nothing (the system parses what it reads);
// - countdown labels count down on the virtual clock while attached, showing the whole seconds
//   left, rounded up, as "HH:MM:SS"; their time-out handler runs on the tick that reaches 0;
// - the number editor repeats a held step every kNumEditorInterval seconds, first one interval
//   after the hold began, and stops by itself at the bound.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/trap.h"
#include "host/ui_services.h"
#include "host/headless/loop.h"

namespace host::headless {

inline constexpr double kNumEditorInterval = 0.1;

// "HH:MM:SS" of the whole seconds left, rounded up; 0 and below show "00:00:00".
[[nodiscard]] std::string countdownText(double secondsLeft);

class NumEditor : public host::CNumEditorAct {
public:
    NumEditor(Loop& loop, host::Console& console) : loop_(loop), console_(console) {}
    ~NumEditor() override;

    void numDecOnce(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                    std::int64_t lowest) override;
    void numAddOnce(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                    std::int64_t highest) override;
    void numDec(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                std::int64_t lowest) override;
    void numAdd(const host::Widget& minus, const host::Widget& box, const host::Widget& plus,
                std::int64_t highest) override;
    void stop() override;
    void registerScriptNumDecHandler(std::function<void()> fn) override { decHandler_ = std::move(fn); }
    void registerScriptNumAddHandler(std::function<void()> fn) override { addHandler_ = std::move(fn); }

    [[nodiscard]] bool repeating() const { return timer_ != 0; }

private:
    // One step of `direction` (-1, +1) within `bound`; false when the number could not move.
    bool step(const host::Widget& minus, const host::Widget& box, const host::Widget& plus, int direction,
              std::int64_t bound);
    void repeat(const host::Widget& minus, const host::Widget& box, const host::Widget& plus, int direction,
                std::int64_t bound);

    Loop& loop_;
    host::Console& console_;
    std::function<void()> decHandler_;
    std::function<void()> addHandler_;
    host::TimerId timer_ = 0;
};

// The attribute of an edit box that names the picture of the image whose place it took (its frame).
inline constexpr const char* kEditBoxFrame = "frame";

struct AwardTip {
    std::string award;
    double time = 0;
};

class UISvr : public host::UISvr {
public:
    UISvr(Loop& loop, host::Console& console, host::Trap& trap);
    ~UISvr() override;

    host::EditBox replaceUIImageViewByCCEditBox(const host::Widget& image) override;
    void showTipsForAward(std::string awardStr) override;
    host::WidgetPtr createCountdownLabel() override;
    host::CNumEditorAct& numEditor() override { return numEditor_; }

    void setEditBoxHandler(const host::Widget& box, host::EditBox::Handler handler) override;
    void setCountdownTime(const host::Widget& label, double seconds) override;
    [[nodiscard]] double countdownTime(const host::Widget& label) const override;
    void setCountdownHandler(const host::Widget& label, host::UICDLabel::TimeoutHandler fn) override;

    // The player types `text` into the box: began, changed, ended, return. The refusal when the
    // box cannot take it, empty when typed.
    std::string type(const host::Widget& box, const std::string& text);
    [[nodiscard]] const std::vector<AwardTip>& awardTips() const { return tips_; }
    [[nodiscard]] NumEditor& editor() { return numEditor_; }

private:
    struct EditState {
        std::weak_ptr<host::WidgetNode> node;
        host::EditBox::Handler handler;
    };
    struct Countdown {
        std::weak_ptr<host::WidgetNode> node;
        double endsAt = 0;
        bool armed = false;
        host::TimerId timer = 0;
        host::UICDLabel::TimeoutHandler handler;
    };
    EditState* editState(const host::Widget& box);
    Countdown* countdown(const host::Widget& label);
    [[nodiscard]] const Countdown* countdown(const host::Widget& label) const;
    void tickCountdown(const std::weak_ptr<host::WidgetNode>& node);
    void fireEdit(const host::Widget& box, host::EditBoxEvent event);
    void prune();

    Loop& loop_;
    host::Console& console_;
    host::Trap& trap_;
    NumEditor numEditor_;
    std::vector<EditState> edits_;
    std::vector<Countdown> countdowns_;
    std::vector<AwardTip> tips_;
};

}  // namespace host::headless
