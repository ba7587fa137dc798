#pragma once
// Owns one XSQLDA and the data and null-indicator buffers of its slots. The server's
// describe fills the slots' types; the buffers are this object's, so a slot's sqldata and
// sqlind stay valid until the slot gets a new buffer or the descriptor is enlarged.

#include <ibase.h>

#include <memory>
#include <vector>

class IBSqlDescriptor {
public:
    // Room for that many slots (at least one).
    explicit IBSqlDescriptor(int room = 1);
    IBSqlDescriptor(IBSqlDescriptor&&) noexcept;
    IBSqlDescriptor& operator=(IBSqlDescriptor&&) noexcept;
    ~IBSqlDescriptor();

    XSQLDA* Raw() noexcept { return sqlda_; }
    // Slots there is room for (sqln), and slots the server described (sqld).
    int Room() const noexcept { return sqlda_->sqln; }
    int Count() const noexcept { return sqlda_->sqld; }
    // True when the server described more slots than there is room for.
    bool NeedsMoreRoom() const noexcept { return Count() > Room(); }
    // A fresh descriptor with room for `room` slots; every slot and buffer before is gone,
    // so the server must describe again.
    void Enlarge(int room);
    // Nothing described: Count() is 0.
    void Clear() noexcept;

    XSQLVAR& Var(int index);
    const XSQLVAR& Var(int index) const;

    // Gives every described slot a zeroed data buffer of the size its type needs
    // (a VARYING's two length bytes included) and a null indicator, set to not null.
    void ReserveForDescribedTypes();
    // Gives one slot a zeroed data buffer of `bytes` bytes (its sqldata) and makes sure it
    // has a null indicator; returns the buffer. The slot's type and length are the caller's.
    char* ReserveData(int index, size_t bytes);
    bool IsNull(int index) const;
    void SetNull(int index, bool null);

private:
    void Allocate(int room);
    void Free() noexcept;

    XSQLDA* sqlda_ = nullptr;
    std::vector<std::unique_ptr<char[]>> data_;  // one per slot of room
    std::vector<short> indicators_;              // one per slot of room
};
