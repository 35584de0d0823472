#pragma once
// Runs timed actions on the loop's frame hook.
//
// - A run starts on the tick after `runAction`; nothing runs inside the call.
// - Each run keeps its own clock, so it advances by the time that passed since it last ran,
//   and a sequence hands the time left over by a finished step to the next one within the tick:
//   durations add up at any frame length. Steps are done once their time has passed (within a
//   nanosecond) and leave exact end values.
// - Runs are never merged: two endless rotations on one widget both turn it. Relative actions
//   (MoveBy, RotateBy, BezierBy) add their progress to whatever the node shows, so they stack.
// - A run ends with its node, with stopAllActions / stopAction, and with a removal that cleans
//   up. A callback that destroys or cleans up its node ends the rest of its sequence; a callback
//   never runs once its node is gone.
// - Hidden nodes keep running. A node that was taken off its parent (a pooled cell, or one
//   orphaned by its screen's destruction) pauses: its runs' clocks stand still until it is
//   added to a parent again.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/actions.h"
#include "host/headless/loop.h"
#include "host/widget.h"

namespace host::headless {

class ActionRunner : public host::WidgetRuntime {
public:
    explicit ActionRunner(Loop& loop);
    ~ActionRunner() override;
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    host::ActionId runAction(const host::Widget& target, const host::ActionPtr& action) override;
    void stopAllActions(const host::Widget& target) override;
    void stopAction(const host::Widget& target, host::ActionId id) override;
    [[nodiscard]] int runningActions(const host::Widget& target) const override;
    void post(std::function<void()> fn, std::string label, double delaySeconds) override;
    void touchLayerChanged(const host::Widget& layer) override;
    // Where touch-layer changes go (the host's touch simulation).
    void setLayerObserver(std::function<void(const host::Widget&)> observer) { layerObserver_ = std::move(observer); }

    // The running actions of `target`, described, in start order (for the tree dump).
    [[nodiscard]] std::vector<std::string> describe(const host::Widget& target) const;
    // Live runs over all nodes.
    [[nodiscard]] std::size_t size() const;

    struct State;

private:
    struct Run;
    void step();
    // Asks the processor early for what the run some places after `i` will read.
    void prefetchAhead(std::size_t i) const;
    // Marks a run ended (stopped, done, or its node gone); the sweep drops it later.
    void end(Run& run);
    // Ends a run and frees its action and state; only where the run is not advancing.
    void retire(Run& run);
    // Drops the ended runs from the list and the index once enough of them wait.
    void sweep();
    template <class F>
    void forRunsOf(const host::WidgetPtr& node, F&& fn) const;

    Loop& loop_;
    int hook_ = 0;
    host::ActionId nextId_ = 1;
    std::vector<std::unique_ptr<Run>> runs_;
    std::size_t ended_ = 0;  // ended runs still in runs_
    // Each node's runs, so that stopping a node's actions (every removal with cleanup) does not
    // scan the runs of all others.
    std::unordered_map<const host::WidgetNode*, std::vector<Run*>> byNode_;
    std::function<void(const host::Widget&)> layerObserver_;
};

}  // namespace host::headless
