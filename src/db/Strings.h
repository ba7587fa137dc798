#pragma once
// A list of text lines (a statement's SQL) that tells its owner about every change: the
// changing notice comes before the lines change, the changed notice after. Clearing a
// list without lines changes nothing and tells nothing.

#include <functional>
#include <string>
#include <vector>

class QJsonValue;

class TStrings {
public:
    using Notice = std::function<void()>;

    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    void SetOnChanging(Notice notice) { onChanging_ = std::move(notice); }
    void SetOnChange(Notice notice) { onChange_ = std::move(notice); }

    int Count() const noexcept { return static_cast<int>(lines_.size()); }
    const std::string& Strings(int index) const { return lines_.at(static_cast<size_t>(index)); }
    const std::vector<std::string>& Lines() const noexcept { return lines_; }

    void Add(std::string line);
    void Clear();
    // Replaces every line at once: one change.
    void Assign(std::vector<std::string> lines);

    // The lines joined, each followed by CR LF, the last one included.
    std::string Text() const;

private:
    void Change(const std::function<void()>& edit);

    std::vector<std::string> lines_;
    Notice onChanging_;
    Notice onChange_;
};

// The lines of a stored definition: an array of texts. Raises Exception on anything else.
std::vector<std::string> LinesFromJson(const QJsonValue& definition);
