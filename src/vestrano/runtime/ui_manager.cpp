/*
 * Passes screens on to the host's window manager and keeps message subscriptions, open screens and
 * request keys for the whole system in one `UiMan` instance. A subscription goes into its
 * message's list, where `sendMessage` finds it; unregistering only marks it, and `sweep` drops
 * marked and ended entries later. A request key counts as taken while it is in `inFlight_` or,
 * after a time-out, in `heldLate_`. The bus functions need `load` to have run, since `instance()`
 * raises otherwise, while many of the queries check `exists()` first and answer as if empty.
 */
#include "vestrano/runtime/ui_manager.h"

#include <algorithm>
#include <array>

#include "host/host.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/runtime/module.h"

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

// Adding or removing a message in the table means changing this count too, or the build stops.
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

// The handler owns its scene object, so it can run after the caller's variable is gone.
std::function<void()> UiMan::genCloseHandler(host::SceneObject sceneObj, ZUQ_HIDE hideType) {
    return [sceneObj = std::move(sceneObj), hideType] { hide(sceneObj, hideType); };
}

bool UiMan::isPanelPresent(std::string_view name) { return host::windows().IsPanelPresent(name); }

void UiMan::sweep(List& list) {
    std::erase_if(list.entries, [&list](const Entry& e) {
        if (e.removed) return true;  // already gone from the owner index
        if (e.owner.alive()) return false;
        // The index entry goes together with the list entry, so `byOwner` never names an entry
        // that has left the list.
        list.byOwner.erase(OwnerSeq{e.owner, e.seq});
        return true;
    });
    // The base of the doubling test in `registerMessage`: when 10 entries remain here, the next
    // sweep on that path comes at 20.
    list.sizeAtSweep = list.entries.size();
}

const std::vector<UiMan::Msg>& UiMan::allMessages() {
    static const std::vector<Msg> all = {
#define VESTRANO_UIMAN_MSG_VALUE(name, text) MSG::name,
        VESTRANO_UIMAN_MESSAGES(VESTRANO_UIMAN_MSG_VALUE)
#undef VESTRANO_UIMAN_MSG_VALUE
    };
    return all;
}

std::optional<BusMsg> BusMsg::fromText(std::string_view text) {
    for (const BusMsg& m : UiMan::allMessages())
        if (text == m.text()) return m;
    return std::nullopt;
}

void UiMan::registerMessage(Msg message, Owner owner, Callback callback) {
    const std::string_view msg = message.text();
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) it = lists.emplace(std::string(msg), List{}).first;
    List& list = it->second;
    // Entries of ended owners and unregistered ones stay until a sweep. A message nobody sends
    // is swept whenever its list has doubled since the last sweep, which keeps it bounded at
    // constant cost per entry.
    if (list.entries.size() >= 8 && list.entries.size() >= 2 * list.sizeAtSweep) sweep(list);
    // Numbers only rise and entries are appended, so the list stays sorted by `seq`; the binary
    // search in `unregisterMessage` relies on that.
    const std::uint64_t seq = list.nextSeq++;
    LifeRef ref = owner.ref();
    if (ref.alive()) list.byOwner.insert(OwnerSeq{ref, seq});
    list.entries.push_back(Entry{std::move(ref), std::move(callback), seq, false});
}

void UiMan::unregisterMessage(Msg message, Owner owner) {
    const std::string_view msg = message.text();
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) return;
    List& list = it->second;
    const LifeRef who = owner.ref();
    if (!who.alive()) return;  // an ended owner has no live entry
    // Numbers start at 0, so this finds the owner's oldest indexed entry: with 3 and 7 registered
    // it gives 3. Without one it lands on another owner or the end, which the next line rules out.
    auto first = list.byOwner.lower_bound(OwnerSeq{who, 0});
    if (first == list.byOwner.end() || !first->owner.sameAs(who)) return;
    // Marking the entry is the same, seen from outside, as removing it: a send in progress
    // walks its own copy, and nothing matches a removed entry again.
    auto entry = std::lower_bound(list.entries.begin(), list.entries.end(), first->seq,
                                  [](const Entry& e, std::uint64_t seq) { return e.seq < seq; });
    if (entry != list.entries.end() && entry->seq == first->seq) entry->removed = true;
    // Erased last, because the search above still reads `first->seq`.
    list.byOwner.erase(first);
}

void UiMan::sendMessage(Msg message, const Json& param) {
    const std::string_view msg = message.text();
    auto& lists = instance().lists_;
    auto it = lists.find(msg);
    if (it == lists.end()) return;
    // Removed entries and those of ended owners go first: nothing of them may run, and the
    // walk below is the copy it makes anyway, so dropping them costs nothing more.
    List& list = it->second;
    sweep(list);
    // Callbacks may register for this same message, which can sweep or reallocate `entries`, so
    // the walk must not run over the list itself.
    std::vector<std::pair<LifeRef, Callback>> copy;
    copy.reserve(list.entries.size());
    for (const auto& e : list.entries) copy.emplace_back(e.owner, e.callback);
    const std::string name(msg);
    // The owner is checked again right before each call, since an earlier callback of this send
    // may have ended it.
    for (const auto& [owner, callback] : copy)
        if (callback && owner.alive()) callback(name, param);
}

std::size_t UiMan::liveSubscriptions() {
    if (!exists()) return 0;
    std::size_t n = 0;
    for (const auto& [msg, list] : instance().lists_)
        for (const auto& e : list.entries) n += !e.removed && e.owner.alive() ? 1 : 0;
    return n;
}

}  // namespace vestrano

namespace vestrano {

namespace {
// Joins with a blank: "shop" and "buy" give "shop buy".
std::string flightKey(std::string_view module, std::string_view key) {
    std::string k(module);
    k.append(" ").append(key);
    return k;
}
}  // namespace

LifeRef UiMan::systemRef() { return exists() ? instance().system_.ref() : LifeRef(); }

std::vector<std::shared_ptr<ScreenBase>> UiMan::openScreens() {
    std::vector<std::shared_ptr<ScreenBase>> out;
    if (!exists()) return out;
    auto& screens = instance().screens_;
    std::erase_if(screens, [](const std::weak_ptr<ScreenBase>& s) { return s.expired(); });
    // The returned pointers are strong, so a listed screen stays alive as long as the caller keeps
    // the result.
    for (const auto& s : screens)
        if (auto live = s.lock()) out.push_back(std::move(live));
    return out;
}

// Only weak pointers are stored, so the list keeps no screen alive. The bit test holds for powers
// of two: 16 & 15 is 0 and sweeps, 12 & 11 is 8 and does not.
void UiMan::addScreen(const std::shared_ptr<ScreenBase>& screen) {
    auto& screens = instance().screens_;
    // Destroyed screens leave the list whenever it has doubled: bounded at constant cost.
    if (screens.size() >= 8 && (screens.size() & (screens.size() - 1)) == 0)
        std::erase_if(screens, [](const std::weak_ptr<ScreenBase>& s) { return s.expired(); });
    screens.push_back(screen);
}

// In-flight marks are per module, but a late hold is looked up by the key alone and so blocks it
// for every module.
bool UiMan::inFlight(std::string_view module, std::string_view key) {
    return exists() && (instance().inFlight_.count(flightKey(module, key)) > 0 || heldLate(key));
}

bool UiMan::markInFlight(std::string_view module, std::string_view key) {
    if (heldLate(key)) return false;
    return instance().inFlight_.insert(flightKey(module, key)).second;
}

std::uint64_t UiMan::holdLate(std::string_view key) {
    UiMan& self = instance();
    // Tokens start at 1, which leaves 0 free to mean "no hold" in `Message::postOn`. The counter
    // is not set back when holds are freed: if token 1 was freed by a refresh and a newer request
    // holds the same key with 2, the late reply for 1 cannot end that newer hold.
    const std::uint64_t token = ++self.nextHold_;
    auto it = self.heldLate_.find(key);
    if (it == self.heldLate_.end()) it = self.heldLate_.emplace(std::string(key), std::set<std::uint64_t>{}).first;
    it->second.insert(token);
    return token;
}

bool UiMan::endLateHold(std::string_view key, std::uint64_t token) {
    if (!exists()) return false;
    auto& held = instance().heldLate_;
    const auto it = held.find(key);
    if (it == held.end() || it->second.erase(token) == 0) return false;
    // `heldLate` tests only whether the key is present, so the key must leave with its last token
    // or it would stay blocked.
    if (it->second.empty()) held.erase(it);
    return true;
}

bool UiMan::heldLate(std::string_view key) {
    return exists() && !key.empty() && instance().heldLate_.find(key) != instance().heldLate_.end();
}

std::size_t UiMan::freeLateHolds() {
    if (!exists()) return 0;
    auto& held = instance().heldLate_;
    // Counts keys, not tokens: one key held by two timed-out requests counts once.
    const std::size_t freed = held.size();
    for (const auto& [key, tokens] : held)
        cclog("request key " + key + " freed by the login refresh: its reply after the time-out never came");
    held.clear();
    return freed;
}

// Removes only the in-flight mark. A late hold on the key stands, so a sender that clears its mark
// on a time-out does not open the way for a second request.
void UiMan::clearInFlight(std::string_view module, std::string_view key) {
    if (exists()) instance().inFlight_.erase(flightKey(module, key));
}

}  // namespace vestrano
