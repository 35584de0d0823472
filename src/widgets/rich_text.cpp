/*
 * Rich text becomes runs in two stages. The tokenizer cuts the string into text, font opens and
 * closes, breaks and images, and turns marks it cannot read back into text with an error message.
 * The parser then pairs opens with closes, demotes the unpaired ones to text, and walks the tokens
 * with a stack of colours to build the runs. The pairing must come before the walk, because the
 * walk pops the stack without testing it.
 */
#include "widgets/rich_text.h"

#include <array>

namespace host {

namespace {

// Accepts exactly # and six hex digits in either case: "#FF8000" gives 255, 128, 0. Short forms
// and colour names give nothing.
std::optional<Color3> parseColor(std::string_view s) {
    if (s.size() != 7 || s[0] != '#') return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::array<int, 6> d{};
    for (int i = 0; i < 6; ++i)
        if ((d[i] = hex(s[i + 1])) < 0) return std::nullopt;
    return Color3{std::uint8_t(d[0] * 16 + d[1]), std::uint8_t(d[2] * 16 + d[3]), std::uint8_t(d[4] * 16 + d[5])};
}

// raw keeps the mark as written, so changing kind to Text is enough to show it literally. color
// has meaning for Open and src for Image.
struct Token {
    enum class Kind { Text, Open, Close, Break, Image } kind;
    std::string raw;
    Color3 color;
    std::string src;
};

// Reads `<name attr="value">`-style marks; the value of `attr`, or nothing when the mark is not
// exactly that shape.
std::optional<std::string> attributeMark(std::string_view mark, std::string_view head, std::string_view tail) {
    // The extra 1 leaves room for the closing quote, as head ends with the opening one. The length
    // test also comes first so that head and tail cannot overlap and the substr calls stay in
    // range.
    if (mark.size() < head.size() + tail.size() + 1 || mark.substr(0, head.size()) != head ||
        mark.substr(mark.size() - tail.size()) != tail)
        return std::nullopt;
    auto value = mark.substr(head.size(), mark.size() - head.size() - tail.size());
    // The closing quote must be the last character and the only quote, which rules out a second
    // attribute or a space after it. So <img src="a.png"/> is read, but <img src="a.png" /> is
    // malformed.
    if (value.empty() || value.back() != '"' || value.find('"') != value.size() - 1) return std::nullopt;
    value.remove_suffix(1);
    return std::string(value);
}

std::vector<Token> tokenize(std::string_view raw, std::vector<std::string>& errors) {
    std::vector<Token> out;
    auto text = [&](std::string_view s) {
        if (!out.empty() && out.back().kind == Token::Kind::Text)
            out.back().raw += s;
        else
            out.push_back({Token::Kind::Text, std::string(s), {}, {}});
    };
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '&') {
            // The two escapes that let outside text stand in rich text as it was written.
            const auto rest = raw.substr(i);
            // An empty entity means no known escape, and the & is then kept as it is. The result
            // is not scanned again: "&amp;lt;" shows as "&lt;".
            const auto entity = rest.starts_with("&lt;") ? std::string_view("<") : rest.starts_with("&amp;") ? "&" : "";
            text(entity.empty() ? "&" : entity);
            i += entity.empty() ? 1 : entity == "<" ? 4 : 5;
            continue;
        }
        if (raw[i] != '<') {
            auto next = raw.find_first_of("<&", i);
            if (next == std::string_view::npos) next = raw.size();
            text(raw.substr(i, next - i));
            i = next;
            continue;
        }
        const auto rest = raw.substr(i);
        // A < that starts none of these is plain text, so "a < b" needs no escape. Only the prefix
        // is tested, so "<bright>" counts as a mark and is reported as malformed.
        const bool looksLikeMark = rest.starts_with("<font") || rest.starts_with("</font") ||
                                   rest.starts_with("<br") || rest.starts_with("<img");
        const auto close = raw.find('>', i);
        if (!looksLikeMark) {
            text("<");
            ++i;
            continue;
        }
        // No > follows anywhere, so no later mark could be complete either. The whole rest becomes
        // text, with its escapes left undecoded.
        if (close == std::string_view::npos) {
            errors.push_back("unterminated mark at byte " + std::to_string(i));
            text(rest);
            break;
        }
        const auto mark = raw.substr(i, close - i + 1);
        if (mark == "<br/>" || mark == "<br />") {
            out.push_back({Token::Kind::Break, std::string(mark), {}, {}});
        } else if (mark == "</font>") {
            out.push_back({Token::Kind::Close, std::string(mark), {}, {}});
        } else if (auto c = attributeMark(mark, "<font color=\"", ">"); c && parseColor(*c)) {
            out.push_back({Token::Kind::Open, std::string(mark), *parseColor(*c), {}});
        } else if (auto s = attributeMark(mark, "<img src=\"", "/>"); s && !s->empty()) {
            out.push_back({Token::Kind::Image, std::string(mark), {}, *s});
        } else {
            errors.push_back("malformed mark " + std::string(mark));
            text(mark);
        }
        i = close + 1;
    }
    return out;
}

}  // namespace

std::vector<RichRun> parseRichText(std::string_view raw, std::vector<std::string>* errors) {
    std::vector<std::string> local;
    // Messages are appended to the caller's list, which is not cleared; without one they go to a
    // local list that is dropped.
    auto& errs = errors != nullptr ? *errors : local;
    auto tokens = tokenize(raw, errs);
    // Pair opens with closes; an unpaired mark is shown as it stands.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // The stack holds token indices, so a close pairs with the nearest open before it. With
        // two opens and one close, the outer open is left over and becomes text.
        if (tokens[i].kind == Token::Kind::Open) open.push_back(i);
        if (tokens[i].kind == Token::Kind::Close) {
            if (open.empty()) {
                errs.emplace_back("</font> without <font>");
                tokens[i].kind = Token::Kind::Text;
            } else {
                open.pop_back();
            }
        }
    }
    // After this loop each remaining Close has its own Open earlier on, so colors.pop_back() below
    // cannot meet an empty stack.
    for (auto i : open) {
        errs.push_back("unclosed " + tokens[i].raw);
        tokens[i].kind = Token::Kind::Text;
    }
    std::vector<RichRun> runs;
    std::vector<Color3> colors;
    for (const auto& t : tokens) {
        switch (t.kind) {
            case Token::Kind::Text: {
                std::optional<Color3> c;
                if (!colors.empty()) c = colors.back();
                // Neighbouring text of the same colour is joined, also where a mark was demoted:
                // "a</font>b" comes out as one run. A break or image in between starts a new one.
                if (!runs.empty() && runs.back().type == RichRun::Type::Text && runs.back().color == c)
                    runs.back().text += t.raw;
                else
                    runs.push_back({RichRun::Type::Text, t.raw, c, {}});
                break;
            }
            case Token::Kind::Open: colors.push_back(t.color); break;
            case Token::Kind::Close: colors.pop_back(); break;
            case Token::Kind::Break: runs.push_back({RichRun::Type::Break, {}, std::nullopt, {}}); break;
            case Token::Kind::Image: runs.push_back({RichRun::Type::Image, {}, std::nullopt, t.src}); break;
        }
    }
    return runs;
}

}  // namespace host
