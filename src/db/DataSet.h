#pragma once
// The data-set contract: open, close, move to the first and to the next row, the
// end-of-rows flag, the empty test and field lookup. The state machine lives here; a
// derived data set supplies the rows through the hooks below and keeps them as it likes.
//
// Open, on a closed data set: InternalOpen() does everything up to a running cursor with
// the fields made or attached (CreateOrBindFields()). If it fails, the close steps run and
// the error goes on (a failure of the close steps themselves goes on in its place). Then
// the data set counts as open and one row is fetched: a row found becomes current; none
// leaves no current row and the end flag set. A failure of that first fetch leaves the
// data set open with no current row and the end flag set. A persistent field that cannot
// hold the first row's value fails the open: the close steps run and the error goes on.
//
// Close, on an open data set: the data set stops counting as open, its current row is
// dropped and the end flag is set; then AfterStateClosed() runs (the place for a check
// that asks whether any data set is still open); then InternalClose() releases cursor and
// rows, and the fields made at open are freed.
//
// Rows are fetched one at a time and only when a move needs one: Next() fetches only
// past the last fetched row, First() only when none has been fetched yet, and neither
// once FetchRow() has reported that no row is left. Fetched rows are numbered from 0 in
// fetch order and stay until the close; RowFieldValue() is asked for one of them.
//
// A derived class's destructor releases what it holds without raising; the owner calls
// BeforeDestruction() first, which closes the data set.

#include "Component.h"
#include "FieldKind.h"
#include "TypedValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TField;

// One column of a result as the fields see it: its name and its field kind (none for a
// column that gets no field).
struct ResultColumn {
    std::string name;
    std::optional<FieldKind> kind;
};

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    bool Active() const noexcept { return active_; }
    void SetActive(bool active);
    void Open();
    void Close();
    void First();
    void Next();
    bool Eof() const noexcept { return eof_; }
    // True when there is no current row: closed, or open on an empty result.
    bool IsEmpty() const noexcept { return currentRow_ < 0; }

    int FieldCount() const noexcept { return static_cast<int>(fields_.size()); }
    TField* Fields(int index) const { return fields_.at(static_cast<size_t>(index)); }
    // The first field, in column order, whose FieldName matches (letter case ignored).
    TField* FindField(std::string_view fieldName) const;
    // As FindField, failing with "Field '%s' not found", prefixed with this data set's
    // name.
    TField* FieldByName(std::string_view fieldName) const;

    // The current row's value of a field of this data set; null when there is no
    // current row.
    TypedValue FieldValue(const TField& field);

    // "Cannot perform this operation on a closed dataset" / "... on an open dataset",
    // prefixed with this data set's name.
    void CheckActive() const;
    void CheckInactive() const;

    void BeforeDestruction() override;

protected:
    // Connects, prepares, binds, makes or attaches the fields and runs the cursor.
    virtual void InternalOpen() = 0;
    // Fetches one row from the cursor and keeps it as row number FetchedRowCount();
    // false when the cursor has no row left.
    virtual bool FetchRow() = 0;
    // The value of the field's column (FieldNo()) in a fetched row: null, or the kind that
    // the field's class reads (integer fields: 32- or 64-bit integer; TIBBCDField:
    // currency; TFloatField: double; date and time fields: date-time; text and BLOB fields:
    // text, a null BLOB as null).
    virtual TypedValue RowFieldValue(int row, const TField& field) = 0;
    // Runs once the data set counts as closed, before cursor and rows are released; also
    // when an open fails.
    virtual void AfterStateClosed() {}
    // Releases cursor and rows. Also runs after a failed open, so it must cope with a
    // partly made open.
    virtual void InternalClose() = 0;

    // For InternalOpen: without persistent fields, makes one field per column that has a
    // field kind, named as the column; with persistent fields, attaches each to the first
    // column of its name, failing with "Field '%s' not found" or, when the column's type
    // does not suit the field, "Type mismatch for field '%s', expecting: %s actual: %s".
    void CreateOrBindFields(const std::vector<ResultColumn>& columns);
    bool HasPersistentFields() const noexcept;

    int FetchedRowCount() const noexcept { return fetchedRows_; }
    int CurrentRow() const noexcept { return currentRow_; }

private:
    friend class TField;
    void AddField(TField* field);
    void RemoveField(TField* field) noexcept;

    void CheckPersistentFieldValues() const;
    void RunCloseSteps();
    void ReleaseOpenState();
    bool FetchIntoCache();
    void DestroyCreatedFields() noexcept;

    bool active_ = false;
    bool eof_ = true;
    bool cursorExhausted_ = false;
    int fetchedRows_ = 0;
    int currentRow_ = -1;
    // In column order; the persistent ones are owned elsewhere.
    std::vector<TField*> fields_;
    std::vector<TField*> createdFields_;  // made at open, owned by this data set
};
