/*
 * Turns scripted JSON into answers and hands them out to requests one at a time. Every way of
 * scripting an answer ends in the same per-pair lists: fixtures and the direct calls append to
 * them, while a named refusal waits in its own table until it is asked for and then goes to the
 * front. A request searches its pair's list first, then the module's answerer, then the fallbacks.
 * The request check has to be set before anything is scripted, since answers already queued are
 * not checked again.
 */
#include "host/headless/server.h"

#include <climits>
#include <stdexcept>

#include "host/headless/json_fields.h"
#include "host/newest.h"

namespace host::headless {

std::string Answer::text() const {
    switch (kind) {
        case Kind::Reply: return body.dump();
        case Kind::Failure: return host::Json{{"code", code}, {"desc", desc}}.dump();
        case Kind::Raw: return raw;
    }
    // Reached only when kind holds a value outside the enum; each named kind returns above.
    return raw;
}

// The reference lets a caller go on to set match, repeat or latency on the queued answer. List
// nodes do not move, so it outlives later additions, but it dangles once the answer is used up or
// cleared.
Answer& Server::add(const std::string& module, const std::string& action, Answer answer) {
    if (!knows(module, action))
        throw std::invalid_argument("server: the system sends no request " + module + "/" + action);
    auto& list = scripts_[{module, action}];
    list.push_back(std::move(answer));
    return list.back();
}

Answer& Server::reply(const std::string& module, const std::string& action, host::Json body) {
    Answer a;
    a.body = std::move(body);
    return add(module, action, std::move(a));
}

Answer& Server::fail(const std::string& module, const std::string& action, int code, std::string desc) {
    Answer a;
    a.kind = Answer::Kind::Failure;
    a.code = code;
    a.desc = std::move(desc);
    return add(module, action, std::move(a));
}

Answer& Server::malformed(const std::string& module, const std::string& action, std::string raw) {
    Answer a;
    a.kind = Answer::Kind::Raw;
    a.raw = std::move(raw);
    return add(module, action, std::move(a));
}

// An object matcher is a subset test: {"id":3} takes {"id":3,"n":1} but not {"id":4}, and an empty
// object takes any object. The subset rule covers the top level only; a nested object has to be
// equal as a whole. A matcher that is no object must equal the arguments entirely.
bool Server::matches(const host::Json& matcher, const host::Json& args) {
    if (!matcher.is_object()) return matcher == args;
    if (!args.is_object()) return false;
    for (auto& [k, v] : matcher.items()) {
        auto it = args.find(k);
        // Numbers compare by value (1 matches 1.0); everything else must be equal as JSON.
        if (it == args.end() || !(*it == v)) return false;
    }
    return true;
}

std::optional<Answer> Server::take(const std::string& module, const std::string& action, const host::Json& args) {
    // A stray request is only recorded here. It still goes through the search below and can be
    // answered, for instance by the module's answerer.
    if (!knows(module, action)) {
        console_.show("server: request " + module + "/" + action + " is not one the system sends");
        stray_.push_back(module + "/" + action);
        host::keepNewest(stray_);
    }
    std::optional<Answer> answer;
    if (auto found = scripts_.find({module, action}); found != scripts_.end()) {
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it) {
            // Answers passed over keep their place, so a later request with other arguments can
            // still take them.
            if (it->fallback || (it->match && !matches(*it->match, args))) continue;
            // Copied before the erase, which destroys the node. The loop must then stop, because
            // the iterator is no longer valid.
            answer = *it;
            if (!answer->repeat) list.erase(it);
            break;
        }
    }
    // Also reached when the pair still has scripted answers but none of them matches these
    // arguments.
    if (!answer)
        if (const auto answerer = answerers_.find(module); answerer != answerers_.end()) answer = answerer->second(action, args);
    if (!answer)
        if (auto found = scripts_.find({module, action}); found != scripts_.end())
            for (const Answer& a : found->second)
                if (a.fallback && (!a.match || matches(*a.match, args))) {
                    // The first matching fallback in the list wins and is not erased, whatever its
                    // repeat flag says.
                    answer = a;
                    break;
                }
    // A queued delay is spent only when there is an answer to carry it, so a request left
    // unanswered leaves it for the next one. It replaces the latency the answer came with, in this
    // copy only.
    if (answer)
        if (auto d = delays_.find({module, action}); d != delays_.end() && !d->second.empty()) {
            answer->latency = d->second.front();
            d->second.pop_front();
        }
    return answer;
}

void Server::delayNext(const std::string& module, const std::string& action, double seconds) {
    if (!knows(module, action))
        throw std::invalid_argument("server: the system sends no request " + module + "/" + action);
    // Delays queue up: calls with 2 and then 5 make the next answer 2 seconds late and the one
    // after it 5. A negative delay counts as 0.
    delays_[{module, action}].push_back(seconds < 0 ? 0 : seconds);
}

void Server::setAnswerer(const std::string& module, Answerer answerer) {
    // An empty function is erased, not stored, because take calls whatever it finds without
    // testing it.
    if (answerer) answerers_[module] = std::move(answerer);
    else answerers_.erase(module);
}

// Repeating and fallback answers are counted too and are not used up, so a pair that has them does
// not run down to 0.
std::size_t Server::remaining(const std::string& module, const std::string& action) const {
    auto found = scripts_.find({module, action});
    return found == scripts_.end() ? 0 : found->second.size();
}

// A reply without a code reads as -1 and is no success. Raw text is not parsed, so it does not
// count even if it spells out a success.
bool Server::answersWithSuccess(const std::string& module, const std::string& action) const {
    auto found = scripts_.find({module, action});
    if (found == scripts_.end()) return false;
    for (const Answer& a : found->second)
        if (a.kind == Answer::Kind::Reply && a.body.is_object() && a.body.value("code", -1) == 0) return true;
    return false;
}

std::optional<Answer> Server::parseEntry(const host::Json& e, const std::string& where) {
    auto bad = [&](const std::string& why) {
        console_.show("server fixtures: " + where + ": " + why + ", skipped");
        return std::nullopt;
    };
    if (!e.is_object()) return bad("an entry must be an object");
    Answer a;
    const bool directive = e.contains("reply") || e.contains("fail") || e.contains("raw");
    if (!directive) {
        // Such an entry cannot carry options: in {"code":0,"latency":2} the latency is part of the
        // reply body and delays nothing.
        a.body = e;  // the entry is the reply itself
        return a;
    }
    if (int forms = int(e.contains("reply")) + int(e.contains("fail")) + int(e.contains("raw")); forms != 1)
        return bad("give one of reply, fail, raw");
    if (auto it = e.find("reply"); it != e.end()) {
        a.body = *it;
    } else if (auto f = e.find("fail"); f != e.end()) {
        a.kind = Answer::Kind::Failure;
        if (!f->is_object() || !f->contains("code") || !(*f)["code"].is_number_integer())
            return bad("fail needs an integer code");
        // A code cut down to fit would turn a refusal into another code, or into success (0).
        const auto code = asInt((*f)["code"]);
        // For example 4294967296, cut to 32 bits, would become 0.
        if (!code || *code < INT_MIN || *code > INT_MAX) return bad("fail code out of range");
        a.code = static_cast<int>(*code);
        if (f->contains("desc") && !(*f)["desc"].is_string()) return bad("fail desc must be a string");
        a.desc = f->value("desc", std::string());
    } else {
        const auto& r = e["raw"];
        if (!r.is_string()) return bad("raw must be a string");
        a.kind = Answer::Kind::Raw;
        a.raw = r.get<std::string>();
    }
    // The options from here on apply alike to all three forms. One bad option drops the whole
    // entry, not just that option.
    if (auto it = e.find("match"); it != e.end()) {
        if (!it->is_object()) return bad("match must be an object");
        a.match = *it;
    }
    // An absent field is fine and leaves the value unset; only a field that is present and no
    // usable integer gives false.
    auto integer = [&](const char* field, std::optional<std::int64_t>& out) {
        auto it = e.find(field);
        if (it == e.end()) return true;
        if (!it->is_number_integer()) return false;
        out = asInt(*it);
        return out.has_value();
    };
    if (!integer("server_time", a.setServerTime)) return bad("server_time must be an integer");
    if (!integer("advance_server_time", a.advanceServerTime)) return bad("advance_server_time must be an integer");
    if (auto it = e.find("latency"); it != e.end()) {
        // Zero is accepted and differs from leaving the field out, which keeps the latency unset.
        if (!it->is_number() || it->get<double>() < 0) return bad("latency must be a number of seconds");
        a.latency = it->get<double>();
    }
    if (auto it = e.find("repeat"); it != e.end()) {
        if (!it->is_boolean()) return bad("repeat must be true or false");
        a.repeat = it->get<bool>();
    }
    if (auto it = e.find("fallback"); it != e.end()) {
        if (!it->is_boolean()) return bad("fallback must be true or false");
        a.fallback = it->get<bool>();
    }
    return a;
}

// A fault costs only its own level: a bad module, action or entry is skipped and its neighbours
// still load. Loading again appends to the lists and replaces nothing.
int Server::loadFixtures(const host::Json& fixtures) {
    if (!fixtures.is_object()) {
        console_.show("server fixtures: the top level must be an object of modules");
        return 0;
    }
    int added = 0;
    for (auto& [module, actions] : fixtures.items()) {
        if (!actions.is_object()) {
            console_.show("server fixtures: " + module + " must be an object of actions, skipped");
            continue;
        }
        for (auto& [action, entries] : actions.items()) {
            const std::string where = module + "/" + action;
            // Tested before add is called, which would throw for such a pair and abandon the rest
            // of the load.
            if (!knows(module, action)) {
                console_.show("server fixtures: the system sends no request " + where + ", skipped");
                continue;
            }
            if (!entries.is_array()) {
                console_.show("server fixtures: " + where + " must be a list of answers, skipped");
                continue;
            }
            for (std::size_t i = 0; i < entries.size(); ++i) {
                auto a = parseEntry(entries[i], where + "[" + std::to_string(i) + "]");
                if (!a) continue;
                add(module, action, std::move(*a));
                ++added;
            }
        }
    }
    return added;
}

int Server::loadRefusals(const host::Json& refusals) {
    if (!refusals.is_object()) {
        console_.show("server refusals: the top level must be an object of modules");
        return 0;
    }
    int taken = 0;
    for (auto& [module, actions] : refusals.items()) {
        if (!actions.is_object()) {
            console_.show("server refusals: " + module + " must be an object of actions, skipped");
            continue;
        }
        for (auto& [action, named] : actions.items()) {
            const std::string where = module + "/" + action;
            if (!knows(module, action)) {
                console_.show("server refusals: the system sends no request " + where + ", skipped");
                continue;
            }
            if (!named.is_object()) {
                console_.show("server refusals: " + where + " must be an object of named refusals, skipped");
                continue;
            }
            for (auto& [name, refusal] : named.items()) {
                const std::string place = where + "[" + name + "]";
                // Wrapped as a fail entry so that code and desc pass the same checks as in
                // fixtures. Only those two are read; a match or latency written inside the refusal
                // has no effect.
                std::optional<Answer> a = parseEntry(host::Json{{"fail", refusal}}, place);
                if (!a) continue;
                // parseEntry lets a fail entry with code 0 through, so it has to be caught here.
                if (a->code == 0) {
                    console_.show("server refusals: " + place + ": code 0 is a success, skipped");
                    continue;
                }
                refusals_[{module, action}][name] = std::move(*a);
                ++taken;
            }
        }
    }
    return taken;
}

bool Server::refuseNext(const std::string& module, const std::string& action, const std::string& name) {
    const auto pair = refusals_.find({module, action});
    if (pair == refusals_.end()) return false;
    const auto refusal = pair->second.find(name);
    if (refusal == pair->second.end()) return false;
    // A copy is queued, so the same name can be asked for again. Going to the front means the last
    // call is answered first: after A and then B, the next request gets B and the following one A.
    scripts_[{module, action}].push_front(refusal->second);
    return true;
}

}  // namespace host::headless
