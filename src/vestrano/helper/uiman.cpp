#include "vestrano/helper/uiman.h"

#include <array>

#include "host/host.h"
#include "vestrano/module.h"

namespace vestrano {

namespace {

constexpr std::array kMessageTexts = {
#define VESTRANO_UIMAN_MSG_TEXT(name, text) std::string_view(text),
    VESTRANO_UIMAN_MESSAGES(VESTRANO_UIMAN_MSG_TEXT)
#undef VESTRANO_UIMAN_MSG_TEXT
};

constexpr bool allDistinct() {
    for (std::size_t i = 0; i < kMessageTexts.size(); ++i)
        for (std::size_t j = i + 1; j < kMessageTexts.size(); ++j)
            if (kMessageTexts[i] == kMessageTexts[j]) return false;
    return true;
}

static_assert(kMessageTexts.size() == 220, "the bus has 220 message names");
static_assert(allDistinct(), "every message name must have its own text");

}  // namespace

void UiMan::load() { ModuleState<UiMan>::createIfAbsent(); }
UiMan& UiMan::instance() { return ModuleState<UiMan>::instance(); }
bool UiMan::exists() { return ModuleState<UiMan>::exists(); }
void UiMan::destroy() { ModuleState<UiMan>::destroy(); }

void UiMan::show(const host::SceneObject& sceneObj, ZUQ_SHOW showType, int layerType) {
    host::windows().ShowObject(sceneObj, static_cast<int>(showType), layerType);
}

void UiMan::hide(const host::SceneObject& sceneObj, ZUQ_HIDE hideType) {
    host::windows().HideObject(sceneObj, static_cast<int>(hideType));
}

std::function<void()> UiMan::genCloseHandler(host::SceneObject sceneObj, ZUQ_HIDE hideType) {
    return [sceneObj = std::move(sceneObj), hideType] { hide(sceneObj, hideType); };
}

bool UiMan::isPanelPresent(std::string_view name) { return host::windows().IsPanelPresent(name); }

void UiMan::registerMessage(std::string_view msg, Owner owner, Callback callback) {
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) it = lists.emplace(std::string(msg), std::vector<Entry>{}).first;
    auto& entries = it->second;
    // Dead entries of a message nobody sends would pile up as screens come and go; sweeping
    // whenever the list reaches a power of two keeps that bounded at constant cost per entry.
    if (entries.size() >= 8 && (entries.size() & (entries.size() - 1)) == 0)
        std::erase_if(entries, [](const Entry& e) { return !e.owner.alive(); });
    entries.push_back(Entry{owner.ref(), std::move(callback)});
}

void UiMan::unregisterMessage(std::string_view msg, Owner owner) {
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) return;
    auto& entries = it->second;
    // Removing the entry at once is the same, seen from outside, as marking it dead: a send in
    // progress walks its own copy, and nothing matches a removed entry again.
    const LifeRef who = owner.ref();
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        if (e->owner.alive() && e->owner.sameAs(who)) {
            entries.erase(e);
            return;
        }
    }
}

void UiMan::sendMessage(std::string_view msg, const Json& param) {
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) return;
    // Entries of ended owners go first: nothing of them may run, and the walk below is the
    // copy it makes anyway, so dropping them costs nothing more.
    auto& entries = it->second;
    std::erase_if(entries, [](const Entry& e) { return !e.owner.alive(); });
    const std::vector<Entry> copy = entries;
    const std::string name(msg);
    for (const auto& entry : copy)
        if (entry.callback && entry.owner.alive()) entry.callback(name, param);
}

std::size_t UiMan::liveSubscriptions() {
    if (!exists()) return 0;
    std::size_t n = 0;
    for (const auto& [msg, entries] : instance().lists_)
        for (const auto& e : entries) n += e.owner.alive() ? 1 : 0;
    return n;
}

}  // namespace vestrano
