/*
 * Downloads the server's notices, caches them in local storage, and shows them on a board where a
 * player reads them and claims attached awards. A request first checks the player's level, then
 * sends NoticeList; its reply is merged into the cache, and afterList decides between the board
 * and the sign-in screen. The board never draws from the reply itself: it lists what the cache
 * holds, filtered by time, tapped ids and claimed ids. Tapped ids live in local storage and
 * claimed ids in UserData, so both must be written there to last beyond the open screen.
 */
#include "vestrano/features/city/notice_board.h"

#include <algorithm>
#include <string>
#include <vector>

#include "host/entries.h"
#include "host/host.h"
#include "vestrano/state/game_data.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/message.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/runtime/module.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/runtime/loader.h"
#include "vestrano/features/events/events.h"
#include "vestrano/runtime/amounts.h"

namespace vestrano {

namespace {

constexpr const char* kCellLayout = "panel/bulletin_board_cell.json";

// The items of a list that may come as an array or as a record keyed "1".."n".
std::vector<Json> listItems(const Json& list) {
    // Record keys are sorted by number because text order would put "10" before "2". A key that is
    // not a number counts as 0 and comes ahead of "1". Anything that is neither array nor object
    // gives an empty list.
    std::vector<Json> out;
    if (list.is_array()) {
        out.assign(list.begin(), list.end());
    } else if (list.is_object()) {
        std::vector<std::pair<double, std::string>> keys;
        for (auto it = list.begin(); it != list.end(); ++it) keys.emplace_back(toNumber(it.key()).value_or(0), it.key());
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& k : keys) out.push_back(list.at(k.second));
    }
    return out;
}

// A record without an Id reads as 0, so all such records count as one notice when merging, tapping
// and claiming.
std::int64_t idOf(const Json& record) { return intField(record, "Id", 0); }

// Strictly between its start and end.
bool inTime(const Json& record, std::int64_t now) {
    // Both ends are excluded: with StartTime 100 and EndTime 200, the times 101 to 199 pass. A
    // missing EndTime reads as 0, so such a record is current only through Forever.
    return intField(record, "StartTime", 0) < now && now < intField(record, "EndTime", 0);
}

bool signInOpen() { return PlayerCoreData::getPlayerLevel() >= BulletinBoard::signInLevel(); }

void enterSignInAfterBoard() {
    requireModule(New_SignIn::kModulePath);
    New_SignIn::enter();
}

void openSignInWhenReached() {
    if (signInOpen()) enterSignInAfterBoard();
}

// The records the board lists, awards first and newest first within equal awards.
std::vector<Json> listedRecords() {
    const std::set<std::int64_t> tapped = BulletinBoard::tappedIds();
    const std::set<std::int64_t> claimed = BulletinBoard::claimedIds();
    const std::int64_t now = BulletinBoard::now();
    std::vector<Json> records = listItems(BulletinBoard::readCache());
    // For example, Reward 1 with id 3, Reward 0 with id 9 and Reward 1 with id 5 come out as ids
    // 5, 3, 9.
    std::stable_sort(records.begin(), records.end(), [](const Json& a, const Json& b) {
        const std::int64_t ra = intField(a, "Reward", 0), rb = intField(b, "Reward", 0);
        return ra != rb ? ra > rb : idOf(a) > idOf(b);
    });
    std::vector<Json> out;
    for (const Json& r : records) {
        const std::int64_t id = idOf(r);
        // Forever set to 1 overrides the dates, even when they have run out.
        const bool current = intField(r, "Forever", 0) == 1 || inTime(r, now);
        // A pop-up notice without an award leaves the list once read. One with an award stays
        // after reading, until it is claimed or its time ends.
        const bool seenPopUp = intField(r, "Displayable", 0) == 1 && intField(r, "Reward", 0) == 0 && tapped.count(id);
        if (current && !seenPopUp && !claimed.count(id)) out.push_back(r);
    }
    return out;
}

// An unseen pop-up notice is current: the board pops up at login.
bool hasUnseenPopUp() {
    // Forever plays no part here: a pop-up outside its dates does not bring up the board, though
    // listedRecords may still list it.
    const std::set<std::int64_t> tapped = BulletinBoard::tappedIds();
    const std::int64_t now = BulletinBoard::now();
    for (const Json& r : listItems(BulletinBoard::readCache()))
        if (intField(r, "Displayable", 0) == 1 && inTime(r, now) && !tapped.count(idOf(r))) return true;
    return false;
}

// Writes the whole list each time, in the order given, replacing what was stored.
void storeTapped(const std::vector<std::int64_t>& order) {
    Json list = Json::array();
    for (std::int64_t id : order) list.push_back(id);
    GameController::setStringForKey(BulletinBoard::kTappedKey, json::encode(list));
}

// The stored order of an id list, as numbers.
std::vector<std::int64_t> idOrder(const Json& list) {
    // Items that are not whole numbers are dropped, so one bad entry does not lose the rest of the
    // list.
    std::vector<std::int64_t> out;
    for (const Json& item : listItems(list))
        if (auto id = wholeNumber(item)) out.push_back(*id);
    return out;
}

Json decodeStored(const std::string& text, const char* what) {
    // Nothing stored yet is the normal first state, so it gives an empty list without a log line.
    // Text that fails to decode gives the same result but is logged, with the second argument
    // naming the list.
    if (text.empty()) return Json::array();
    try {
        return json::decode(text);
    } catch (const Error& e) {
        cclog(std::string("notice board: stored ") + what + " is not JSON; read as empty");
        return Json::array();
    }
}

// The open board. build fills the rows from the cache, select switches the notice shown on the
// right, and claim asks for its award. The rows are not filtered again while it is open, so a
// notice just read or claimed keeps its row until the board is next built.
class BulletinBoardScreen : public Screen<BulletinBoardScreen, BulletinBoard> {
public:
    static constexpr ScreenDecl kScreen{"bulletin-board-vst", "panel/bulletin_board_panel.json", "notice_bg_img",
                                      "notice_bg_img", ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL};

    explicit BulletinBoardScreen(int openSignIn) : openSignIn_(openSignIn) {}

private:
    // One award slot on the right side; the two slots match Award1 and Award2 of a record.
    struct Frame {
        host::ui::Node root;
        host::ui::ImageView icon;
        host::ui::Label count, name;
    };

    void onInit() override {
        list_ = bind<host::ui::ListView>("notice_bg_img/left_sv");
        text_ = bind<host::ui::ListView>("right_bg_img/right_sv");
        claim_ = bind<host::ui::Button>("right_bg_img/award_btn");
        caption_ = bind<host::ui::ImageView>("right_bg_img/award_btn/get_award_ico");
        for (int i = 0; i < 2; ++i) {
            const std::string path = "right_bg_img/award_frame_" + std::to_string(i + 1);
            frames_[i] = {bind<host::ui::Node>(path), bind<host::ui::ImageView>(path + "/award_ico"),
                          bind<host::ui::Label>(path + "/num_tx"), bind<host::ui::Label>(path + "/name_tx")};
        }
        list_.setClippingEnabled(true);
        list_.setDirection(host::ScrollDirection::Vertical);
        list_.setTouchEnabled(true);
        text_.setClippingEnabled(true);
        onTap(claim_, [this] { claim(); }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        onTap(bind<host::ui::Button>("close_btn"), [this] {
            close();
            if (openSignIn_ == 1) openSignInWhenReached();
        }, BUTTON_SOUND_TYPE::CLOSE_EFFECT);
        // The cell list must exist before build runs, since build hands it the rows.
        notices_ = CellList<Json>(*this, list_, {CellSource::layout(kCellLayout)},
                                  [this](Cell& cell, const Json& record, std::size_t index) { fillCell(cell, record, index); });
        build();
    }

    void build() {
        // Loaded before the rows are set, because fillCell looks in tapped_ to decide on the new
        // mark.
        tapped_ = BulletinBoard::tappedIds();
        tappedOrder_ = idOrder(decodeStored(GameController::getStringForKey(BulletinBoard::kTappedKey), "tapped ids"));
        claimed_ = BulletinBoard::claimedIds();
        selectedRow_.reset();
        notices_.setRows(listedRecords());
        // Opening the board counts as reading its first notice, since select records the id as
        // tapped. With no rows, nothing is selected and selected_ keeps its value.
        if (notices_.size() > 0) select(0);
    }

    // A notice's button: its caption, its new mark until it is first read, lit while selected.
    void fillCell(Cell& cell, const Json& record, std::size_t index) {
        auto button = cell.bind<host::ui::Button>("notice_btn");
        button.setTitleText("          " + textOf(field(record, "Button")));
        cell.bind<host::ui::ImageView>("notice_btn/new_ico").setVisible(!tapped_.count(idOf(record)));
        const bool selected = selectedRow_ == index;
        button.setBrightStyle(selected ? host::BrightStyle::Highlight : host::BrightStyle::Normal);
        // The lit row takes no touches, so tapping it again cannot rerun select for the notice
        // already shown.
        button.setTouchEnabled(!selected);
        cell.onTap(button, [this, index] { select(index); }, BUTTON_SOUND_TYPE::CLICK_EFFECT);
    }

    void select(std::size_t index) {
        const Json record = notices_.row(index);
        // Set before showAwards, which checks this id against the claimed ones.
        selected_ = idOf(record);
        text_.removeAllItems();
        // insert reports true only for an id not yet in the set, so storage is written on the
        // first reading and not on later visits.
        if (tapped_.insert(selected_).second) {
            tappedOrder_.push_back(selected_);
            storeTapped(tappedOrder_);
        }
        const std::optional<std::size_t> before = selectedRow_;
        // Changed before the refreshes because fillCell compares each row with it. Going from row
        // 0 to row 2, row 0 is redrawn as normal and row 2 as lit; on the first selection there is
        // no earlier row to redraw.
        selectedRow_ = index;
        if (before) notices_.refresh(*before);
        notices_.refresh(index);
        showAwards(record);
        showBody(record);
    }

    void showAwards(const Json& record) {
        const bool rewarded = intField(record, "Reward", 0) != 0;
        claim_.setVisible(rewarded);
        for (Frame& f : frames_) f.root.setVisible(rewarded);
        if (!rewarded) {
            // Without awards the text area is 340 high; with them it shrinks to 220 and its y
            // moves from -170 to -48. Both branches set size and position because the same view is
            // reused for every notice.
            text_.setSize({500, 340});
            text_.setPosition(-240, -170);
            return;
        }
        const char* keys[] = {"Award1", "Award2"};
        for (int i = 0; i < 2; ++i) {
            const Award award = UserData::getAward(UserData::makeAwardStr(field(record, keys[i])));
            frames_[i].icon.loadTexture(award.icon);
            frames_[i].count.setText(std::to_string(award.count.value_or(0)));
            frames_[i].name.setText(award.name);
        }
        // The award stays visible after it is claimed; only the button goes dead, through
        // setClaimable.
        text_.setSize({500, 220});
        text_.setPosition(-240, -48);
        setClaimable(!claimed_.count(selected_));
    }

    void setClaimable(bool on) {
        claim_.setEnabled(on);
        claim_.setBright(on);
        caption_.setGrey(!on);
    }

    // The body is the server's text: escaped, then each "|" becomes a line break.
    void showBody(const Json& record) {
        // Escaping has to come first, or the inserted line breaks would be escaped too and show as
        // text. For example, "a|b" becomes "a<br/>b".
        std::string body = escapeRichText(textOf(field(record, "Content")));
        std::string marked;
        for (char c : body) marked += c == '|' ? std::string("<br/>") : std::string(1, c);
        host::WidgetPtr label = host::Widget::create(host::WidgetKind::RichText, "content_tx");
        host::Widget l(label);
        l.setAnchorPoint({0, 0});
        l.setFontSize(20);
        l.setSize({480, 0});
        l.setText(marked);
        text_.pushBackCustomItem(host::ui::Node(l));
        text_.refreshView();
        text_.jumpToTop();
    }

    // One claim at a time; the awards count once the server said so, even if the board closed.
    void claim() {
        // The id is copied at the tap because the player may select another notice before the
        // reply comes.
        const std::int64_t id = selected_;
        request(NoticeClaim(id), {.redraw =
                                      [this, id](const AwardList&) {
                                          // Remembered even when another notice is now shown, so
                                          // that returning to this one finds the button off. The
                                          // button on screen changes only if the claimed notice is
                                          // still the selected one.
                                          claimed_.insert(id);
                                          if (selected_ == id) setClaimable(false);
                                      },
                                  // The gains are told whenever they count, the board open or not.
                                  .applied =
                                      [](const AwardList& awards) {
                                          // Uses nothing of the screen, so it can run after the
                                          // board is gone.
                                          const std::vector<std::string> lines = NoticeClaim::gainLines(awards);
                                          if (!lines.empty()) GameController::showPrompts(lines);
                                      }});
    }

    // The value 1 makes closing the board lead on to the sign-in screen, if the player's level
    // allows it.
    int openSignIn_;
    host::ui::ListView list_, text_;
    CellList<Json> notices_;
    host::ui::Button claim_;
    host::ui::ImageView caption_;
    Frame frames_[2];
    // Empty until the first select after a build.
    std::optional<std::size_t> selectedRow_;
    // Working copies of the stored ids, taken in build; select and claim add to them so the open
    // board stays in step.
    std::set<std::int64_t> tapped_, claimed_;
    // The same ids as tapped_ in the order they were first read; this list is what gets stored.
    std::vector<std::int64_t> tappedOrder_;
    std::int64_t selected_ = 0;
};

// The board, or the sign-in, once the notices are in.
void afterList(int openSignIn, const SettledOf<NoticeList>& settled) {
    // If the list request was not applied, neither the board nor the sign-in opens.
    if (!settled.applied()) return;
    // Any value other than 1 asks for the board itself, so it opens even with nothing new. With 1
    // the board comes first only for an unread pop-up, and the sign-in follows when it is closed.
    if (openSignIn != 1 || hasUnseenPopUp()) return BulletinBoard::showBoard(openSignIn);
    openSignInWhenReached();
}

}  // namespace

void BulletinBoard::load() {
    ModuleState<BulletinBoard>::create();
    host::entries().add("requestSystemReward", [](const Json& args) {
        // The argument may come bare or as the first item of an array; anything that is not a
        // whole number counts as 0, which asks for the board.
        const Json& first = args.is_array() && !args.empty() ? args[0] : args;
        requestSystemReward(static_cast<int>(wholeNumber(first).value_or(0)));
        return Json();
    });
}

void BulletinBoard::showBoard(int openSignIn) { BulletinBoardScreen::open(openSignIn); }

BulletinBoard& BulletinBoard::instance() { return ModuleState<BulletinBoard>::instance(); }

Json BulletinBoard::readCache() {
    const std::string text = GameController::getStringForKey(kCacheKey);
    // Handles the "[]" that NoticeList::apply writes for an empty cache, as well as a key never
    // written.
    if (text.empty() || text == "[]") return Json::array();
    Json list = Json::array();
    for (const Json& r : listItems(decodeStored(text, "notices")))
        if (r.is_object()) list.push_back(r);
    return list;
}

void BulletinBoard::mergeRecords(Json& cache, const Json& records) {
    for (const Json& r : listItems(records)) {
        if (!r.is_object()) continue;
        // A record with a known id replaces the old one in place, and others are appended. If the
        // incoming list repeats an id, the last one wins.
        auto same = std::find_if(cache.begin(), cache.end(), [&](const Json& c) { return idOf(c) == idOf(r); });
        if (same != cache.end()) *same = r;
        else cache.push_back(r);
    }
}

std::set<std::int64_t> BulletinBoard::idSet(const Json& list) {
    const std::vector<std::int64_t> order = idOrder(list);
    return {order.begin(), order.end()};
}

std::set<std::int64_t> BulletinBoard::tappedIds() {
    return idSet(decodeStored(GameController::getStringForKey(kTappedKey), "tapped ids"));
}

std::set<std::int64_t> BulletinBoard::claimedIds() {
    // NoticeClaim::apply appends to this list without looking for duplicates; turning it into a
    // set removes them.
    const std::vector<std::int64_t> ids = UserData::getSystemRewardData();
    return {ids.begin(), ids.end()};
}

std::int64_t BulletinBoard::now() {
    const std::int64_t t = UserData::getServerTime();
    // While the server time is still 0, the time of the latest notice reply stands in, which
    // NoticeList::apply keeps.
    return t != 0 ? t : instance().replyTime;
}

std::int64_t BulletinBoard::signInLevel() {
    RowPtr row = GameData::instance().getMapData("activities.dat").find("signin");
    // A missing row or value gives 0, so the sign-in is then open from level 0.
    return row ? row->whole("OpenLevel").value_or(0) : 0;
}

void requestSystemReward(int openSignIn) {
    BulletinBoard::instance();  // raises when the module is not loaded, before anything is sent
    const std::int64_t level = PlayerCoreData::getPlayerLevel();
    const auto boardLevel = clampedAmount(getGlobalIntegerValue("BulletinOpenLevel", 0));
    // Below the board's level nothing is sent. With board level 20 and sign-in level 10, a level
    // 15 player asking with 1 goes straight to the sign-in, and a level 5 player is told 10.
    // Asking with 0 at level 15 gives a prompt naming 20.
    if (level < boardLevel) {
        const std::int64_t gate = openSignIn == 1 ? BulletinBoard::signInLevel() : boardLevel;
        if (openSignIn == 1 && level >= gate) return enterSignInAfterBoard();
        GameController::showPrompts(formatText(getLocalString("E_STR_GO_OPEN"), {FormatArg(gate)}), COLOR_TYPE::RED);
        return;
    }
    // A reply to an earlier load of the module has no board to open.
    sendCommand(NoticeList::fromCache(), ModuleState<BulletinBoard>::loadRef(),
                [openSignIn](const SettledOf<NoticeList>& settled) { afterList(openSignIn, settled); });
}

// ---- the commands ----

NoticeList::NoticeList(std::int64_t newestId, std::int64_t version)
    : Command(Json{{"id", newestId}, {"version", version}}) {}

NoticeList NoticeList::fromCache() {
    std::int64_t id = 0, version = 0;
    bool any = false;
    for (const Json& r : listItems(BulletinBoard::readCache())) {
        // Keeps the highest id with that record's version: ids 3, 7, 5 send 7. The flag lets the
        // first record in whatever its id, and an empty cache sends 0 and 0.
        if (any && idOf(r) <= id) continue;
        any = true;
        id = idOf(r);
        version = intField(r, "Version", 0);
    }
    return NoticeList(id, version);
}

std::optional<NoticeBatch> NoticeList::readReply(const Reply& reply) const {
    ReplyFields fields(reply.data);
    // A has_new of 1 means the reply replaces the cache; otherwise its records are merged in.
    NoticeBatch batch{fields.whole("has_new", 0) == 1, {}, reply.serverTime};
    for (Json& r : listItems(field(reply.data, "rewards")))
        if (r.is_object()) batch.records.push_back(std::move(r));
    return fields.done(std::move(batch));
}

void NoticeList::apply(const NoticeBatch& batch) const {
    BulletinBoard::instance().replyTime = batch.serverTime;
    // With 1 and 2 cached and 2 and 3 arriving, a merge leaves 1, the new 2, and 3, while a
    // replacement leaves 2 and 3. Merging into the empty list also folds repeated ids in the
    // reply.
    Json cache = batch.replace ? Json::array() : BulletinBoard::readCache();
    BulletinBoard::mergeRecords(cache, Json(batch.records));
    // No notices are stored as "[]" (the encoder writes every empty container as "{}").
    GameController::setStringForKey(BulletinBoard::kCacheKey, cache.empty() ? "[]" : json::encode(cache));
}

// The id is kept besides being sent, because apply needs it to mark the notice as claimed.
NoticeClaim::NoticeClaim(std::int64_t noticeId) : Command(Json{{"id", noticeId}}), id_(noticeId) {}

std::optional<AwardList> NoticeClaim::read(const Json& data) const {
    ReplyFields fields(data);
    AwardList awards = fields.read<AwardList>("awards", UserData::readAwards, {});
    return fields.done(std::move(awards));
}

std::vector<std::string> NoticeClaim::gainLines(const AwardList& awards) {
    // Gives one line per award, with a missing count shown as 0. No awards give no lines, and
    // claim then shows no prompt.
    std::vector<std::string> lines;
    for (const AwardRecord& record : awards) {
        const Award award = UserData::getAward(record);
        lines.push_back(formatText(getLocalString("E_STR_GAIN_ANYTHING"),
                                   {FormatArg(award.name), FormatArg(" X"), FormatArg(award.count.value_or(0))}));
    }
    return lines;
}

void NoticeClaim::apply(const AwardList& awards) const {
    UserData::applyAwards(awards);
    // The id is recorded even when the award list is empty, so the notice still counts as claimed
    // and drops out of the next listing.
    std::vector<std::int64_t> claimed = UserData::getSystemRewardData();
    claimed.push_back(id_);
    UserData::setSystemRewardData(claimed);
}

}  // namespace vestrano
