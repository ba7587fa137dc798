#pragma once
// Owns one XSQLDA and the data and null-indicator buffers of its slots. The server's
// describe fills the slots' types; the buffers are this object's, so a slot's sqldata and
// sqlind stay valid until the slot gets a new buffer or the descriptor is enlarged.
// A slot's description is read through the accessors below, which decode the type word
// (its lowest bit says whether the slot is nullable) and the sub-type.

#include <ibase.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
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

    // The type code (SQL_LONG, SQL_VARYING, ...), the nullable bit cleared.
    short TypeCode(int index) const { return TypeCodeOf(Var(index)); }
    bool IsNullable(int index) const { return NullableBit(Var(index)) != 0; }
    // The length of the data as described (a VARCHAR's without its two length bytes).
    short Length(int index) const { return Var(index).sqllen; }
    short Scale(int index) const { return Var(index).sqlscale; }
    short SubType(int index) const { return Var(index).sqlsubtype; }
    // The character set of a CHAR or VARCHAR slot, from its sub-type.
    int CharacterSet(int index) const;
    // The name under which a column arrives.
    std::string_view AliasName(int index) const;
    // The bytes of a slot's data: its length, and a VARCHAR's two length bytes.
    std::size_t DataSize(int index) const;
    const char* Data(int index) const { return Var(index).sqldata; }
    // Gives a slot a new type code and length, and its scale when one is given; the
    // nullable bit stays.
    void SetType(int index, short typeCode, short length, std::optional<short> scale);

    // Gives every described slot a zeroed data buffer of the size its type needs
    // (a VARYING's two length bytes included) and a null indicator, set to not null.
    void ReserveForDescribedTypes();
    // Gives one slot a zeroed data buffer of `bytes` bytes (its sqldata) and makes sure it
    // has a null indicator; returns the buffer. The slot's type and length are the caller's.
    char* ReserveData(int index, size_t bytes);
    bool IsNull(int index) const;
    void SetNull(int index, bool null);

private:
    // The type word: the type code, and in its lowest bit whether the slot is nullable.
    static short TypeCodeOf(const XSQLVAR& var) noexcept { return static_cast<short>(var.sqltype & ~1); }
    static short NullableBit(const XSQLVAR& var) noexcept { return static_cast<short>(var.sqltype & 1); }

    void Allocate(int room);
    void Free() noexcept;

    XSQLDA* sqlda_ = nullptr;
    std::vector<std::unique_ptr<char[]>> data_;  // one per slot of room
    std::vector<short> indicators_;              // one per slot of room
};
