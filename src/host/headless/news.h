#pragma once
// The headless news keeper: none until a test or the simulator sets the news text.
#include <optional>
#include <string>

#include "host/news.h"

namespace host::headless {

class NewsData final : public host::NewsData {
public:
    explicit NewsData(std::string json) : json_(std::move(json)) {}
    [[nodiscard]] std::string getNewsJsonData() const override { return json_; }

private:
    std::string json_;
};

class NewsMgr final : public host::NewsMgr {
public:
    [[nodiscard]] const host::NewsData* GetNewsData() const override { return news_ ? &*news_ : nullptr; }
    void setNews(std::string json) { news_.emplace(std::move(json)); }
    void clearNews() { news_.reset(); }

private:
    std::optional<NewsData> news_;
};

}  // namespace host::headless
