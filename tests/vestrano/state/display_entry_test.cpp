/*
 * Checks that entry text splits at semicolons into entries and at commas into fields, and that an
 * entry builds its icon and frame paths from its first two fields.
 */
#include "vestrano/state/display_entry.h"

#include <gtest/gtest.h>

namespace vestrano {
namespace display_entry_test {

TEST(DisplayEntries, FourFieldsAnEntryWithDefaultsForTheFieldsLeftOut) {
    using E = DisplayEntry;
    // A missing field takes its default (white, 0, no find), a fifth is dropped, and empty
    // entries, as in the leading ";;", are skipped.
    const std::pair<const char*, std::vector<E>> cases[] = {
        {"", {}},
        {"item/a.png,blue,x5,Axe", {E{"item/a.png", "blue", "x5", "Axe"}}},
        {"a.png,green,2,Pill;b.png", {E{"a.png", "green", "2", "Pill"}, E{"b.png", "white", "0", "no find"}}},
        {"a.png,,,;", {E{"a.png", "", "", ""}}},  // empty fields stay empty; the final ';' makes none
        {"a.png,red,1,Gem,extra", {E{"a.png", "red", "1", "Gem"}}},
        {";;c.png,orange", {E{"c.png", "orange", "0", "no find"}}},
    };
    for (const auto& [text, entries] : cases) EXPECT_EQ(readDisplayEntries(text), entries) << text;
    const E e{"item/a.png", "blue", "x5", "Axe"};
    EXPECT_EQ(e.iconPath(), "uires/ui_3rd/icon/item/a.png");
    EXPECT_EQ(e.framePath(), "uires/ui_3rd/common/bg/frame_blue.png");
}

}  // namespace display_entry_test
}  // namespace vestrano
