/*
 * Shows the player's battle news in tabs and builds the lines from the JSON text the host holds.
 * NewsPanel::parse words two kinds of records, general news and legion battles, and merges them
 * with the newest first. The screen caches that list and hands it out in batches: choosing a tab
 * starts again from the first line, and scrolling to the end appends the next batch. filter_ and
 * position_ carry the place in the list from one batch to the next, so they must be set before
 * cards are asked for.
 */
#include "vestrano/features/chat/battle_news_screen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "host/host.h"
#include "host/entries.h"
#include "host/window_manager.h"
#include "vestrano/state/player_core_data.h"
#include "vestrano/state/user_data.h"
#include "vestrano/runtime/error.h"
#include "vestrano/runtime/basic.h"
#include "vestrano/ui/game_controller.h"
#include "vestrano/runtime/json.h"
#include "vestrano/runtime/module.h"
#include "vestrano/state/object_enums.h"
#include "vestrano/runtime/screen_enums.h"
#include "vestrano/ui/cell_list.h"
#include "vestrano/ui/screen.h"
#include "vestrano/features/guild/guild.h"

namespace vestrano {

namespace {

std::string local(const char* key) { return getLocalString(key); }
std::string filled(const char* key, const FormatArg& value) { return formatText(getLocalString(key), {value}); }
std::int64_t number(const Json& record, const char* key) { return intField(record, key, 0); }
// Drops the sign, so a loss stored as -300 is worded as 300.
std::int64_t amount(const Json& record, const char* key) { return std::llabs(number(record, key)); }

// Where flag is 0 the other player came for the player's mine and the sum is defgold; the lines
// worded as the player's own raid take atkgold. The first two cases are defences that held, and
// full 1 has a text without a sum.
std::string mineLine(const Json& r, const std::string& name) {
    const std::int64_t succ = number(r, "succ");
    const std::int64_t flag = number(r, "flag");
    const std::int64_t full = number(r, "full");
    if (succ == 0 && flag == 0 && full == 0) return name + filled("E_STR_KEEP_MINE_SUCCESS", amount(r, "defgold"));
    if (succ == 0 && flag == 0 && full == 1) return name + local("E_STR_KEEP_MINE_SUCCESS_AND_FULL");
    if (succ == 0)
        return local("E_STR_YOU_WANT_TO_PLUNDER") + name + filled("E_STR_GRAB_MINE_FAILED", amount(r, "atkgold"));
    if (flag == 0) return name + filled("E_STR_PLUNDER_YOUR_GOLDMINE", amount(r, "defgold"));
    return local("E_STR_YOU_PLUNDERED") + name + filled("E_STR_SNATCHED_GOLD", amount(r, "atkgold"));
}

std::string rankLine(const Json& r, const std::string& name) {
    const std::int64_t flag = number(r, "flag");
    const std::int64_t rank = number(r, "rank");
    std::string line = flag == 0 ? name + local("E_STR_CHALLENGE_YOU") : local("E_STR_YOU_CHALLENGE") + name;
    // succ tells whether the challenger won, and flag 0 means the other player was the challenger.
    // So the player won when both are equal: 0 and 0 is a challenge beaten off, 1 and 1 an own
    // challenge won. With flag 0, succ 1 and rank 8 the player lost, and the line names rank 8;
    // rank 0 picks the text for an unchanged ranking.
    if (number(r, "succ") == flag)
        return line + (rank == 0 ? local("E_STR_YOU_WIN_RANKING_UNCHANGED") : local("E_STR_YOU_WIN_RANK_UP") + std::to_string(rank));
    return line + (rank == 0 ? local("E_STR_YOU_DEFEATED_RANKING_UNCHANGED") : filled("E_STR_YOU_DEFEATED_RANK_DOWN", rank));
}

std::string generalLine(const Json& r) {
    const std::string kind = strField(r, "type");
    const std::string name = textOf(field(r, "name"));
    if (kind == "mine") return mineLine(r, name);
    if (kind == "rank") return rankLine(r, name);
    if (kind == "fragment")
        return formatText(local("E_STR_GRAB_FRAGMENT"), {name, PlayerCoreData::getMaterialName(number(r, "fid"))});
    // A record of another type still becomes a line, with an empty text, and appears under the
    // "all" tab.
    return {};
}

// Both values must be exactly 0 or 1; otherwise there is no key and the caller leaves the line's
// text empty.
const char* legionKey(std::optional<std::int64_t> defeated, std::optional<std::int64_t> home) {
    if (!defeated || !home) return nullptr;
    if (*defeated == 1 && *home == 0) return "LEGION_DEFENCE_FAILED_MESSAGE";
    if (*defeated == 1 && *home == 1) return "LEGION_DEFENCE_FAILED_AND_GOHOME_MESSAGE";
    if (*defeated == 0 && *home == 0) return "LEGION_DEFENCE_SUCCEED_MESSAGE";
    if (*defeated == 0 && *home == 1) return "LEGION_DEFENCE_SUCCEED_AND_GOHOME_MESSAGE";
    return nullptr;
}

struct Tab {
    NEWS_TAG tag;
    const char* button;
    const char* filter;
};
// Each filter must equal the strType of the lines it selects: the "type" of a general record, or
// the "legionbattle" set in parseLegionBattleNews. "all" is matched by name in nextLine and lets
// every line through.
constexpr Tab kTabs[] = {
    {NEWS_TAG::TAG_ALL, "all_btn", "all"},
    {NEWS_TAG::TAG_GOLDMINE, "goldmine_btn", "mine"},
    {NEWS_TAG::TAG_ARENA, "arena_btn", "rank"},
    {NEWS_TAG::TAG_PLUNDER, "plunder_btn", "fragment"},
    {NEWS_TAG::TAG_LEGION_BATTLE, "legion_battle_btn", "legionbattle"},
};

class NewsScreen : public Screen<NewsScreen, NewsPanel> {
public:
    static constexpr ScreenDecl kScreen{NewsPanel::kScreenName, "panel/news_panel.json", "message_bg_img", "message_img",
                                      ZUQ_SHOW::NORMAL, 0, ZUQ_HIDE::HIDE_NORMAL, false};

    explicit NewsScreen(int tag) : tag_(tag) {}

private:
    void onInit() override {
        const std::string panel = "message_bg_img/message_img/message_pl/";
        for (std::size_t i = 0; i < std::size(kTabs); ++i) {
            tabs_[i] = bind<host::ui::Button>(panel + "left_bg_img/" + kTabs[i].button);
            tabs_[i].setTag(static_cast<int>(kTabs[i].tag));
            onTap(tabs_[i], [this, tag = static_cast<int>(kTabs[i].tag)] { setNewsTag(tag); },
                  BUTTON_SOUND_TYPE::CLICK_EFFECT);
        }
        list_ = bind<host::ui::ListView>(panel + "news_sv");
        list_.setClippingEnabled(true);
        cards_ = CellList<NewsLine>(*this, list_, {CellSource::layout(NewsPanel::kCardLayout)},
                                    [](Cell& card, const NewsLine& line, std::size_t) { fillCard(card, line); });
        onScrolledToEnd(list_, [this] { cards_.appendRows(nextCards()); });
        closeButton(bind<host::ui::Button>("close_btn"));
        // Must come last, as it switches the tab buttons and fills cards_, which are bound above.
        setNewsTag(tag_);
    }

    void setNewsTag(int tag) {
        // A tag that belongs to no tab keeps "all" and leaves the buttons as they are. Otherwise
        // the chosen tab's button is disabled and the others are enabled.
        filter_ = "all";
        for (std::size_t i = 0; i < std::size(kTabs); ++i)
            if (static_cast<int>(kTabs[i].tag) == tag) {
                filter_ = kTabs[i].filter;
                for (std::size_t j = 0; j < std::size(kTabs); ++j) {
                    tabs_[j].setEnabled(j != i);
                    tabs_[j].setBright(j != i);
                }
            }
        updateMsgContent();
    }

    // The lines of the host's news text as it is now; none when it holds none or the text does
    // not decode. The text is read once for each batch of cards (nothing reaches the host while
    // a batch is made), and worded again only when it changed.
    const std::vector<NewsLine>* currentLines() {
        auto text = UserData::getNewsData();
        if (!text) return nullptr;
        if (!cachedText_ || *cachedText_ != *text) {
            // Stored before decoding, so a text that fails is not decoded and logged again at each
            // call; readable_ remembers the failure until the text changes.
            cachedText_ = std::move(text);
            try {
                cachedLines_ = NewsPanel::parse(json::decode(*cachedText_));
                readable_ = true;
            } catch (const Error& e) {
                cclog(std::string("news: the news text does not decode: ") + e.what());
                cachedLines_.clear();
                readable_ = false;
            }
        }
        return readable_ ? &cachedLines_ : nullptr;
    }

    // Without readable news the list keeps what it shows.
    void updateMsgContent() {
        const std::vector<NewsLine>* lines = currentLines();
        if (lines == nullptr) return;
        // Reset before nextCards, which reads on from position_; without it a new tab would start
        // where the last one stopped.
        position_ = 0;
        cards_.setRows(nextCards(*lines));
        if (cards_.size() > 0) list_.scrollToTop(0);
    }

    // The next cards of the tab, a few at a time.
    std::vector<NewsLine> nextCards() {
        const std::vector<NewsLine>* lines = currentLines();
        return lines == nullptr ? std::vector<NewsLine>{} : nextCards(*lines);
    }
    std::vector<NewsLine> nextCards(const std::vector<NewsLine>& lines) {
        std::vector<NewsLine> cards;
        // Near the end a batch comes out shorter, and once no line matches it is empty, so further
        // scrolling adds nothing.
        for (int i = 0; i < NewsPanel::FIRST_LOAD_NEWS_COUNT; ++i)
            if (auto line = nextLine(lines)) cards.push_back(std::move(*line));
        return cards;
    }

    std::optional<NewsLine> nextLine(const std::vector<NewsLine>& lines) {
        std::size_t at = position_;
        while (at < lines.size() && filter_ != "all" && lines[at].strType != filter_) ++at;
        if (at >= lines.size()) return std::nullopt;
        position_ = at + 1;
        return lines[at];
    }

    static void fillCard(Cell& card, const NewsLine& line) {
        card.bind<host::ui::Label>("news_info_tx").setText(line.info);
        card.bind<host::ui::Label>("time_tx").setText(GameController::timeFormat(UserData::getServerTime(), line.dwTime));
        card.bind<host::ui::Button>("rob_btn").setVisible(false);
        auto replay = card.bind<host::ui::Button>("replay_btn");
        // The type and replay id are copied into the handler, because a tap comes after this call
        // has ended and must not rely on the reference to line.
        card.onTap(replay, [kind = line.strType, id = line.dwReplay] { GameController::doReplay(kind, id); },
                   BUTTON_SOUND_TYPE::CLICK_EFFECT);
        replay.setVisible(line.isReplay);
    }

    int tag_;
    std::string filter_ = "all";
    std::size_t position_ = 0;  // the list position after the last record made into a card
    host::ui::Button tabs_[std::size(kTabs)];
    host::ui::ListView list_;
    CellList<NewsLine> cards_;
    std::optional<std::string> cachedText_;
    std::vector<NewsLine> cachedLines_;
    bool readable_ = false;
};

}  // namespace

std::vector<NewsLine> NewsPanel::parseGeneralNews(const Json& records) {
    std::vector<NewsLine> out;
    if (!records.is_array()) return out;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Json& r = records[i];
        if (field(r, "name").is_null()) continue;
        // Of neighbouring records with the same type, time and name only the last is kept: A, A, B
        // gives the second A and B. Equal records with another one between them both stay.
        if (i + 1 < records.size()) {
            const Json& next = records[i + 1];
            if (field(next, "type") == field(r, "type") && field(next, "time") == field(r, "time") &&
                field(next, "name") == field(r, "name"))
                continue;
        }
        out.push_back({strField(r, "type"), number(r, "time"), number(r, "replay"), true, generalLine(r)});
    }
    return out;
}

std::vector<NewsLine> NewsPanel::parseLegionBattleNews(const Json& entries) {
    std::vector<NewsLine> out;
    if (!entries.is_array() && !entries.is_object()) return out;
    for (const Json& e : entries) {
        const auto at = [&e](std::size_t i) -> const Json& {
            // Static because the lambda returns a reference, which must outlive the call. Any
            // index past the end, or an entry that is no array, reads as null.
            static const Json none;
            return e.is_array() && i < e.size() ? e[i] : none;
        };
        // Column 0 is the time, 2 and 4 choose the text, and 1 and 3 fill it in. An entry without
        // usable columns still gives a line, with time 0 or its own time and an empty text.
        const char* key = legionKey(wholeNumber(at(2)), wholeNumber(at(4)));
        std::string info;
        if (key != nullptr)
            info = formatText(LegionConfig::getLegionLocalText(key), {textOf(at(1)), FormatArg(at(3))});
        out.push_back({"legionbattle", wholeNumber(at(0)).value_or(0), 0, false, std::move(info)});
    }
    return out;
}

std::vector<NewsLine> NewsPanel::parse(const Json& news) {
    std::vector<NewsLine> lines = parseGeneralNews(field(news, "newsforvst"));
    std::vector<NewsLine> legion = parseLegionBattleNews(field(news, "legionbattlenews"));
    lines.insert(lines.end(), std::make_move_iterator(legion.begin()), std::make_move_iterator(legion.end()));
    // The sort is stable, so lines of equal time keep their order, general news before legion
    // news. General lines at 10 and 30 and a legion line at 30 come out as general 30, legion 30,
    // general 10.
    std::stable_sort(lines.begin(), lines.end(), [](const NewsLine& a, const NewsLine& b) { return a.dwTime > b.dwTime; });
    return lines;
}

void NewsPanel::load() {
    ModuleState<NewsPanel>::create();
    host::entries().add("genNewsPanel", [](const Json& args) {
        // The tag may come as the first element of an array or as the bare value; one that is no
        // whole number becomes 0.
        const Json& tag = args.is_array() && !args.empty() ? args[0] : args;
        genNewsPanel(static_cast<int>(wholeNumber(tag).value_or(0)));
        return Json();
    });
}

void genNewsPanel(int tag) { NewsScreen::open(tag); }

}  // namespace vestrano
