#pragma once
// A data set over rows held in memory, for exercising the data-set contract without a
// server. It records the hooks in the order they run and can be told to fail in them.

#include "DataSet.h"
#include "DatabaseError.h"
#include "Field.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class MemoryDataSet : public TDataSet {
public:
    using Rows = std::vector<std::vector<TypedValue>>;

    MemoryDataSet(TComponent* owner, std::vector<ResultColumn> columns, Rows rows)
        : TDataSet(owner), columns_(std::move(columns)), rows_(std::move(rows))
    {
        SetName("MemQuery");
    }
    ~MemoryDataSet() override { cache_.clear(); }

    std::vector<std::string> events; // "open", "fetch", "check", "release"
    int fetches = 0;                 // calls of FetchRow
    bool failOpen = false;
    std::optional<int> failFetchOfRow; // the source row whose fetch fails
    std::function<void()> onCheck;     // runs in AfterStateClosed
    bool activeDuringCheck = true;

    using TDataSet::CurrentRow;
    using TDataSet::FetchedRowCount;

protected:
    void InternalOpen() override
    {
        events.push_back("open");
        if (failOpen)
            throw EDatabaseError("open refused");
        CreateOrBindFields(columns_);
        delivered_ = 0;
    }

    bool FetchRow() override
    {
        events.push_back("fetch");
        ++fetches;
        if (failFetchOfRow && *failFetchOfRow == static_cast<int>(delivered_))
            throw EDatabaseError("fetch refused");
        if (delivered_ >= rows_.size())
            return false;
        cache_.push_back(rows_[delivered_++]);
        return true;
    }

    TypedValue RowFieldValue(int row, const TField& field) override
    {
        return cache_.at(static_cast<size_t>(row)).at(static_cast<size_t>(field.FieldNo() - 1));
    }

    void AfterStateClosed() override
    {
        events.push_back("check");
        activeDuringCheck = Active();
        if (onCheck)
            onCheck();
    }

    void InternalClose() override
    {
        events.push_back("release");
        cache_.clear();
    }

private:
    std::vector<ResultColumn> columns_;
    Rows rows_;
    Rows cache_;
    size_t delivered_ = 0;
};

// A column of a simple kind.
inline ResultColumn Column(std::string name, TFieldType type, FieldClass fieldClass, int size = 0)
{
    return ResultColumn{std::move(name), FieldKind{type, fieldClass, size, 0, false}};
}
