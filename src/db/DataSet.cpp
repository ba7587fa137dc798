/*
 * Drives a forward-only cursor over a growing cache of rows: First and Next move a row index and
 * call FetchIntoCache when the rows already fetched do not suffice. Close and an open that fails
 * in InternalOpen or in the value check share RunCloseSteps, which resets the state before the
 * derived class's hooks run. fields_ holds the attached fields and createdFields_ the subset made
 * at open; their difference in size tells whether persistent fields exist.
 */
#include "DataSet.h"

#include "DataSetErrors.h"
#include "Field.h"
#include "FieldFactory.h"
#include "LinkedLists.h"
#include "NameMatch.h"

#include <algorithm>
#include <exception>

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet()
{
    // The fields made at open are freed by the component base; none may call back here.
    for (TField* field : fields_) {
        // Cleared so that ~TField skips RemoveField, which would reach into a destroyed data set.
        field->dataSet_ = nullptr;
        field->fieldNo_ = 0;
    }
}

void TDataSet::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (active_)
        return;
    fetchedRows_ = 0;
    currentRow_ = -1;
    eof_ = true;
    cursorExhausted_ = false;
    try {
        InternalOpen();
    } catch (...) {
        RunCloseSteps();
        throw;
    }
    // Set before CheckPersistentFieldValues, since FieldValue returns null while active_ is false.
    active_ = true;
    if (FetchIntoCache()) {
        currentRow_ = 0;
        eof_ = false;
        try {
            CheckPersistentFieldValues();
        } catch (...) {
            RunCloseSteps();
            throw;
        }
    }
}

void TDataSet::CheckPersistentFieldValues() const
{
    // Fields made at open are skipped: their class was chosen from the column's own kind.
    for (const TField* field : fields_)
        if (std::find(createdFields_.begin(), createdFields_.end(), field) == createdFields_.end())
            field->CheckValue();
}

void TDataSet::Close()
{
    if (active_)
        RunCloseSteps();
}

void TDataSet::First()
{
    CheckActive();
    // Reset before the fetch, so that a throwing FetchRow leaves no current row.
    currentRow_ = -1;
    eof_ = true;
    if (fetchedRows_ > 0 || FetchIntoCache()) {
        currentRow_ = 0;
        eof_ = false;
    }
}

void TDataSet::Next()
{
    CheckActive();
    if (eof_)
        return;
    // With 3 rows fetched and row 1 current, 1 + 1 < 3 moves without a fetch; from row 2 a fetch
    // is tried. At the end currentRow_ stays on the last row, so FieldValue still reads it.
    if (currentRow_ + 1 < fetchedRows_ || FetchIntoCache())
        ++currentRow_;
    else
        eof_ = true;
}

bool TDataSet::FetchIntoCache()
{
    if (cursorExhausted_)
        return false;
    if (!FetchRow()) {
        cursorExhausted_ = true;
        return false;
    }
    // Counted only after FetchRow succeeds, because the hook stores the row under the number that
    // FetchedRowCount() still returns.
    ++fetchedRows_;
    return true;
}

void TDataSet::RunCloseSteps()
{
    active_ = false;
    currentRow_ = -1;
    eof_ = true;
    // Holds a failure of AfterStateClosed until ReleaseOpenState has run, so that cursor and rows
    // are released all the same.
    std::exception_ptr checkFailure;
    try {
        AfterStateClosed();
    } catch (...) {
        checkFailure = std::current_exception();
    }
    try {
        ReleaseOpenState();
    } catch (...) {
        // Of two failures the first goes on: it is the one that left things as they are.
        if (!checkFailure)
            throw;
    }
    if (checkFailure)
        std::rethrow_exception(checkFailure);
}

void TDataSet::ReleaseOpenState()
{
    fetchedRows_ = 0;
    cursorExhausted_ = false;
    try {
        InternalClose();
    } catch (...) {
        // Fields left behind here would be joined by a second set at the next open, since
        // HasPersistentFields would still be false.
        DestroyCreatedFields();
        throw;
    }
    DestroyCreatedFields();
}

void TDataSet::DestroyCreatedFields() noexcept
{
    while (!createdFields_.empty()) {
        TField* field = createdFields_.back();
        createdFields_.pop_back();
        // The data set is closed, so the field's freeing has nothing to close.
        FreeComponent(field);
    }
}

TypedValue TDataSet::FieldValue(const TField& field)
{
    if (!active_ || currentRow_ < 0)
        return TypedValue();
    return RowFieldValue(currentRow_, field);
}

TField* TDataSet::FindField(std::string_view fieldName) const
{
    const bool plainAscii = IsPlainAscii(fieldName);
    for (TField* field : fields_)
        if (field->HasName(fieldName, plainAscii))
            return field;
    return nullptr;
}

TField* TDataSet::FieldByName(std::string_view fieldName) const
{
    TField* field = FindField(fieldName);
    if (!field)
        RaiseFieldNotFound(fieldName, this);
    return field;
}

void TDataSet::CheckActive() const
{
    if (!active_)
        RaiseDataSetClosed(this);
}

void TDataSet::CheckInactive() const
{
    if (active_)
        RaiseDataSetOpen(this);
}

void TDataSet::BeforeDestruction()
{
    // Closing must happen here: once ~TDataSet runs, the derived class's InternalClose can no
    // longer be reached.
    Close();
}

bool TDataSet::HasPersistentFields() const noexcept
{
    return fields_.size() > createdFields_.size();
}

void TDataSet::CreateOrBindFields(const std::vector<ResultColumn>& columns)
{
    if (!HasPersistentFields()) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].kind)
                continue;
            TField* field = CreateField(*columns[i].kind, this);
            field->SetFieldName(columns[i].name);
            createdFields_.push_back(field);
            field->dataSet_ = this;
            // Numbers are column positions from 1, and a skipped column uses one up: with kinds
            // only in the first and third columns, the fields get 1 and 3.
            field->fieldNo_ = static_cast<int>(i) + 1;
            fields_.push_back(field);
        }
        return;
    }
    for (TField* field : fields_) {
        const auto column = std::find_if(columns.begin(), columns.end(), [&](const ResultColumn& c) {
            return SameName(c.name, field->FieldName());
        });
        if (column == columns.end())
            RaiseFieldNotFound(field->FieldName(), this);
        const TFieldType columnType = column->kind ? column->kind->dataType : TFieldType::ftUnknown;
        if (!field->AcceptsDataType(columnType))
            field->RaiseTypeMismatch(columnType);
        field->fieldNo_ = static_cast<int>(column - columns.begin()) + 1;
    }
}

void TDataSet::AddField(TField* field)
{
    AddLink(fields_, field);
}

void TDataSet::RemoveField(TField* field) noexcept
{
    RemoveLink(fields_, field);
    RemoveLink(createdFields_, field);
}
