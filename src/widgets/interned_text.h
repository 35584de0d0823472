#pragma once
// A text kept once for the whole process: what image and button textures hold. A layout's
// textures are copied into every node cloned from it (a pool clones one tree per owned object),
// and resource paths are longer than a string keeps in place, so each copy would be an
// allocation. An interned text is a pointer to the one copy: copying it is a pointer's copy.
// The set only grows, by the distinct paths written, which the resource pack bounds.
#include <string>
#include <string_view>

namespace host {

class InternedText {
public:
    InternedText();
    InternedText(std::string_view text);  // NOLINT: written from any text like a string
    InternedText(const std::string& text) : InternedText(std::string_view(text)) {}  // NOLINT
    InternedText(const char* text) : InternedText(std::string_view(text)) {}  // NOLINT

    [[nodiscard]] const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }  // NOLINT: read like a string
    [[nodiscard]] bool empty() const { return text_->empty(); }
    bool operator==(const InternedText& o) const { return text_ == o.text_; }
    bool operator==(std::string_view o) const { return *text_ == o; }

private:
    const std::string* text_;
};

}  // namespace host
