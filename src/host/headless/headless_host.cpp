/*
 * Builds the headless services, connects them and publishes them through one table of pointers.
 * Construction runs from the console and the clock loop through widgets and screens to data and
 * game services, because each constructor takes references to services made before it. Where a
 * service needs one that is made later, a callback set afterwards closes the gap. Calls into the
 * system go out through callEntry, which records them first.
 */
#include "host/headless/headless_host.h"

#include "host/headless/entry_call.h"
#include "host/headless/json_fields.h"
#include "host/recorder.h"
namespace host::headless {

// The order here matches the member order in the header, so destruction runs in reverse and a
// service goes before those it refers to. Keep both in step when adding one. The raw pointers
// captured by the callbacks stay valid because no service is replaced after construction.
HeadlessHost::HeadlessHost(Options options) : options_(std::move(options)) {
    console_ = std::make_unique<Console>();
    trap_ = std::make_unique<Trap>(*console_, entries_);
    loop_ = std::make_unique<Loop>(*trap_);
    director_ = std::make_unique<Director>(*loop_);
    device_ = std::make_unique<Device>(*loop_);

    services_.console = console_.get();
    services_.trap = trap_.get();
    services_.entries = &entries_;
    services_.scheduler = loop_.get();
    services_.director = director_.get();
    services_.device = device_.get();
    // [widgets install]
    layouts_ = std::make_unique<Layouts>(options_.assetDirs);
    actions_ = std::make_unique<ActionRunner>(*loop_);
    touch_ = std::make_unique<Touch>(*trap_, *loop_);
    // Touch is made after the action runner, so the runner learns of it through this observer
    // rather than its constructor.
    actions_->setLayerObserver([t = touch_.get()](const host::Widget& layer) { t->layerChanged(layer); });
    host::setWidgetRuntime(actions_.get());
    // [screens install]
    windows_ = std::make_unique<WindowManager>(*loop_, *console_, *trap_, *layouts_, *director_);
    prompt_ = std::make_unique<Prompt>(*loop_, *console_);
    messageBox_ = std::make_unique<MessageBox>(*loop_, *console_, *trap_);
    loading_ = std::make_unique<LoadingAct>(*loop_);
    sound_ = std::make_unique<SoundMgr>(*loop_, *console_);
    effects_ = std::make_unique<Effects>(*loop_, *console_, *trap_);
    uiSvr_ = std::make_unique<UISvr>(*loop_, *console_, *trap_);
    // Touch also predates the windows and the sound service, so what it needs from them comes in
    // through these hooks, which ask for the current state at each call.
    touch_->setShownPredicate([w = windows_.get()](const host::Widget& root) { return w->takesTouches(root); });
    touch_->setButtonSoundHook([s = sound_.get()](int id) { s->playButtonSound(id); });
    touch_->setWindowSize([d = director_.get()] { return d->getWinSize(); });
    services_.windows = windows_.get();
    services_.prompt = prompt_.get();
    services_.messageBox = messageBox_.get();
    services_.loading = loading_.get();
    services_.sound = sound_.get();
    services_.effects = effects_.get();
    services_.uiSvr = uiSvr_.get();
    // [data install]
    kv_ = std::make_unique<KvStore>(*console_, options_.kvFile);
    files_ = std::make_unique<Files>(*console_, options_.assetDirs);
    texts_ = std::make_unique<Texts>(*console_, *files_);
    globalData_ = std::make_unique<GlobalData>(*console_);
    userData_ = std::make_unique<UserData>(*console_, *trap_, *loop_);
    // Start-up marks the login day before any server time, so it stores the 1970 day; once the
    // first server time is known the host marks the real day, and the out-of-date test then
    // answers for the day the player actually logged in.
    userData_->onFirstServerTime([this] {
        static const std::string kMark = "PlayerCoreData_markLoginDateDigital";
        // A host with no system entries registered skips the mark. Going through callEntry means
        // the call is recorded and trapped like other entry calls.
        if (entries_.has(kMark)) callEntry(kMark, host::Json::array());
    });
    server_ = std::make_unique<Server>(*console_);
    // The guild acts for the player the login made, on the server's clock.
    guild_ = std::make_unique<GuildAnswerer>(*console_, [this] { return player_->getPlayerUID(); },
                                             [this] { return userData_->getServerTime(); });
    // Both modules are answered from the same guild object, so a war sign-up is checked against
    // the members as earlier legion requests left them.
    server_->setAnswerer("legion", [g = guild_.get()](const std::string& action, const host::Json& args) {
        return g->answer(action, args);
    });
    server_->setAnswerer("legionwar", [g = guild_.get()](const std::string& action, const host::Json& args) {
        return g->answerWar(action, args);
    });
    messages_ = std::make_unique<MessageMgr>(*console_, *loop_, *server_, *userData_);
    touch_->setTapsBlocked([m = messages_.get()] { return m->tapsBlocked(); });
    services_.kv = kv_.get();
    services_.texts = texts_.get();
    services_.files = files_.get();
    services_.messages = messages_.get();
    services_.globalData = globalData_.get();
    services_.userData = userData_.get();
    objects_ = std::make_unique<ObjectStore>(*console_, entries_, *trap_);
    // The guild was made earlier, but its actor callback reads player_ only when it runs, so no
    // guild request may be answered before this point.
    player_ = std::make_unique<Player>(*console_, *objects_);
    vxTools_ = std::make_unique<Tools>(*console_, *texts_, *player_, *objects_);
    battle_ = std::make_unique<BattlePlayer>(*console_, entries_, *trap_, *loop_);
    if (services_.windows != nullptr) {
        // The layout is registered before the field is made; battle_ then takes ownership of the
        // field.
        if (layouts_) layouts_->add(WindowBattleField::kLayout, {{"kind", "Layout"}, {"name", "battle_field"}});
        battle_->setField(std::make_unique<WindowBattleField>(*services_.windows));
    }
    city_ = std::make_unique<MainCity>(*console_, entries_, *trap_, *loop_);
    login_ = std::make_unique<LoginMgr>(*console_, entries_, *trap_, *loop_, *player_, *objects_);
    login_->setDeliver([this](const host::Json& data) { userData_->deliverLogin(data); });
    // The current game server follows the id the system sets: its name and status come from the
    // server list's record of that id (a later record of the same id wins).
    globalData_->onServerId([this](int id) {
        // With exceptions turned off, bad JSON comes back as a discarded value, and the next line
        // returns with the player's server unchanged.
        const host::Json list = host::Json::parse(userData_->getServerListJson(), nullptr, false);
        if (list.is_discarded() || !(list.is_array() || list.is_object())) return;
        // Iterating an object visits its values, so an array of records and an object of records
        // both work. The loop does not stop at a match, and when no record has the id the player
        // keeps the previous server.
        for (const host::Json& record : list)
            if (record.is_object() && asInt(record.contains("serverID") ? record["serverID"] : host::Json()) == id)
                player_->setServer(textField(record, "serverName", ""), intField(record, "status", 0));
    });
    notifications_ = std::make_unique<Notifications>();
    news_ = std::make_unique<NewsMgr>();
    purchases_ = std::make_unique<Purchases>(*console_, *trap_, *loop_, *player_);
    if (services_.windows != nullptr) purchases_->setForceUpdateHook([w = services_.windows] { w->forceUpdate(); });
    services_.player = player_.get();
    services_.objects = objects_.get();
    services_.vxTools = vxTools_.get();
    services_.battle = battle_.get();
    services_.city = city_.get();
    services_.login = login_.get();
    services_.notifications = notifications_.get();
    services_.news = news_.get();
    services_.purchases = purchases_.get();
    // Comes last, so host::services() never reaches a half-filled table. The table is a member of
    // this object and is installed by address, so the host must stay in place while installed.
    host::install(&services_);
}

// The body runs before the members are destroyed, so the table is withdrawn while its services
// still exist.
HeadlessHost::~HeadlessHost() { host::install(nullptr); }

host::Json HeadlessHost::callEntry(const std::string& name, const host::Json& args) {
    // Recorded before the call, so the input is noted even when the entry raises; the returned
    // object is held until the call is over.
    const auto recorded = host::recordInput("entry", {{"name", name}, {"args", args}});
    return callSystemEntry(entries_, *trap_, *console_, "", name, args);
}

}  // namespace host::headless
