#pragma once
// What the item stores announce of a change the player's items show, beyond what the host's
// object hooks tell: a god piece's star set by the system ("wStar"), and the strengthening
// pill, whose count the system keeps: it enters the bag when its count rises above 0, changes
// ("count") and leaves at 0. Whoever draws items (the bag's cell pool) listens while it is
// loaded; a store announces to whoever listens and knows none of them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vestrano {

class ItemChanges {
public:
    struct Listener {
        std::function<void(std::int64_t id, const std::string& key)> equipChanged;
        std::function<void(std::int64_t id)> materialEntered;
        std::function<void(std::int64_t id, const std::string& key)> materialChanged;
        std::function<void(std::int64_t id)> materialLeft;
    };
    using Token = std::size_t;  // 0: none

    // Hears every announcement from now until `stopListening(token)`; in the order listened.
    static Token listen(Listener listener);
    static void stopListening(Token token);

    static void equipChanged(std::int64_t id, const std::string& key);
    static void materialEntered(std::int64_t id);
    static void materialChanged(std::int64_t id, const std::string& key);
    static void materialLeft(std::int64_t id);
};

}  // namespace vestrano
