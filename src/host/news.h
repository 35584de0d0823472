#pragma once
// The host's news keeper (CNewsMgr).
#include <string>

namespace host {

class NewsData {
public:
    virtual ~NewsData() = default;
    [[nodiscard]] virtual std::string getNewsJsonData() const = 0;
};

class NewsMgr {
public:
    virtual ~NewsMgr() = default;
    // None when the host holds no news.
    [[nodiscard]] virtual const NewsData* GetNewsData() const = 0;
};

}  // namespace host
