#pragma once
// What the three growth result shows share (the quality-up, strengthening and advance
// results): the card that shakes, bursts and comes back changed, the tilted floor grid, and the
// before-and-after table of the four main stats revealed row by row, on one step timeline of
// 1/60 s steps. The shows send nothing and change nothing: they display what their caller
// hands them, plus the hero's name, pictures and troop type.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/typed_widget.h"
#include "host/widget.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/value.h"

namespace vestrano {

enum class ResultShowKind { QUALITY, STRENGTH, ADVANCE };

// One opening: the stat records before and after (attack, defence, mdefence, health, and
// soldierLv, quality or godLv as the caller has them), the hero shown and, for the quality-up
// result, the hero's id before it changed.
struct ResultShowArgs {
    Json battr, aattr;
    std::int64_t roleId = 0;
    std::int64_t oldRoleId = 0;
};

// Where one kind's timeline differs: -1 for a step the kind has not.
struct ResultTimes {
    int nameRows;
    int godStars;
    int firstSweep;   // the light sweeps a row every 10 steps from here
    int firstReveal;  // a row is revealed every 10 steps from here
    int closing;      // the notice shows; taps count from the step after
};
[[nodiscard]] const ResultTimes& resultTimes(ResultShowKind kind);

class ResultShow {
public:
    // Finds a widget of the show's layout by its path; a missing one fails the opening.
    using Find = std::function<host::Widget(std::string_view path)>;

    ResultShow(ResultShowKind kind, ResultShowArgs args) : kind_(kind), args_(std::move(args)) {}

    // Finds the widgets and fills both stat panels, the name rows and the card.
    void build(const Find& find);
    // The timeline, step 0 to the closing step.
    [[nodiscard]] std::vector<FrameStep> steps();
    [[nodiscard]] const ResultTimes& times() const { return resultTimes(kind_); }
    [[nodiscard]] host::Widget background() const { return background_; }
    [[nodiscard]] const ResultShowArgs& args() const { return args_; }

private:
    struct Panel {
        host::Widget attackIco, attackName, role, god, stars;
        std::array<host::Widget, 4> values, rows;
    };
    void fillPanel(Panel& p, const Json& attr, bool arrows) const;
    [[nodiscard]] std::string nameRow(const std::string& name, const Json& attr, bool byRecord) const;
    void fillCard();
    void showCardFace(const Json& attr);
    void buildGrid();
    void buildLight();
    void burst();
    void sweep(std::size_t row);
    void reveal(std::size_t row);
    [[nodiscard]] host::Point rowPoint(const Panel& p, std::size_t row) const;

    ResultShowKind kind_;
    ResultShowArgs args_;
    bool magic_ = false;
    std::int64_t soldierType_ = 0;
    std::string name_, oldName_, quantity_;
    host::Widget background_, card_, frame_, roleImg_, stype_, nameLabel_, soldierImg_, succ_, notice_;
    host::Widget grid_, grid1_, grid2_, light_;
    Panel cur_, next_;
};

// The name a hero had under `oldRoleId`: its card's, else its role.dat row's, else "".
[[nodiscard]] std::string oldHeroName(std::int64_t oldRoleId);

}  // namespace vestrano

namespace vestrano {

// The screen of one kind of show: it builds the show, plays its timeline and, once the closing
// step has passed, hands the first tap on the background to `finish`. A show closed earlier
// takes its timer with it.
template <class Derived, class Module>
class ResultShowScreen : public Screen<Derived, Module> {
public:
    ResultShowScreen(ResultShowKind kind, ResultShowArgs args) : show_(kind, std::move(args)) {}

protected:
    virtual void finish() = 0;
    [[nodiscard]] const ResultShowArgs& args() const { return show_.args(); }

private:
    void onInit() override {
        show_.build([this](std::string_view path) { return this->template bind<host::ui::Node>(path).widget(); });
        this->onTap(host::ui::as<host::ui::Node>(show_.background()), [this] {
            if (ready_) finish();
        });
        this->playFrames(show_.steps(), show_.times().closing + 1, [this] { ready_ = true; },
                         std::string(Derived::kScreen.name));
    }

    ResultShow show_;
    bool ready_ = false;
};

}  // namespace vestrano
