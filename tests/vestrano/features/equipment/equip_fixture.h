#pragma once
// The sample pack after its login, with four more weapons in the bag: 601 a Storm Saber (the
// heaviest the heroes may wear), 602 a second Bronze Sword, 603 a Dragon Halberd above the
// player's level and 604 an Ash Staff none of the first heroes may wear. The Archer (2) wears
// the three-star god Moon Blade 503; the Warden's (1) weapon slot is empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/objects.h"
#include "host/typed_widget.h"
#include "vestrano/runtime/ui_manager.h"
#include "vestrano/runtime/lifetime.h"
#include "vestrano/state/equip.h"
#include "vestrano/features/equipment/equipment_picker.h"
#include "vestrano/features/equipment/inherit_prompt.h"
#include "vestrano/features/equipment/picker_row_pool.h"
#include "vestrano/ui/screen_fixture.h"

namespace vestrano::testing {

class EquipPickerTest : public ScreenTest {
protected:
    static constexpr const char* kPicker = EquipSelectPanel::kScreenName;
    static constexpr const char* kPrompt = InheritMsgPanel::kScreenName;

    EquipPickerTest() : ScreenTest(EquipSelectPanel::kModulePath) {}
    void SetUp() override {
        ScreenTest::SetUp();
        requireModule(InheritMsgPanel::kModulePath);
        host_.objectStore().loadCatalog(readPack("data/catalogue.json"));
        logInSamplePlayer();
        for (auto [id, table] : {std::pair{601, 11}, {602, 2}, {603, 9}, {604, 3}}) {
            host::headless::EquipState piece;
            piece.id = id;
            piece.tableId = table;
            host_.objectStore().putEquip(piece);
        }
        for (UiMan::Msg m : {UiMan::MSG::ROLEBUILDING_UPDATEALL, UiMan::MSG::UPDTAE_ROLELISTITEM, UiMan::MSG::WEAR_EQUIP,
                             UiMan::MSG::EQUIP_SELECT_CLOSE})
            UiMan::registerMessage(m, spy_, [this](const std::string& name, const Json&) { heard_.push_back(name); });
    }
    void open(std::int64_t rid, const std::string& slot, std::int64_t current = 0, std::vector<std::int64_t> selected = {},
              int from = EquipSelectPanel::WEAR, EquipSelectPanel::Callback callback = {}) {
        EquipSelectPanel::show(rid, slot, current, std::move(selected), from, std::move(callback));
        host_.advance(0.1);
    }
    // The pieces of the rows in the list, in their order.
    std::vector<std::int64_t> shownIds() {
        std::vector<std::int64_t> out;
        host::Widget list = widget(kPicker, "equip_sv");
        for (const host::Widget& item : host::ui::as<host::ui::ListView>(list).getItems())
            for (const auto& [id, row] : SelectItemPool::instance().getAllEquips())
                if (host::Widget(row) == item) out.push_back(id);
        return out;
    }
    host::Widget row(std::int64_t id) { return SelectItemPool::instance().rowOf(id); }
    std::size_t wears() {
        std::size_t n = 0;
        for (const auto& r : host_.messages().requests()) n += r.module == "role" && r.action == "wear";
        return n;
    }
    host::Json lastWear() {
        const auto requests = host_.messages().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->module == "role" && it->action == "wear") return it->args;
        return {};
    }
    void tapRow(std::int64_t id, const char* part = "select_btn") {
        ASSERT_EQ(host_.touch().tap(row(id).getChildByName(part)), "");
    }
    // The server's answer to the next wear (scripted before it is sent).
    void answer(const std::string& data) {
        host_.server().reply("role", "wear", host::parseJsonText(R"({"code": 0, "data": )" + data + "}"));
    }
    static Equip piece(std::int64_t id) { return *Equip::findById(id); }

    Lifetime spy_;
    std::vector<std::string> heard_;
};

}  // namespace vestrano::testing
