#pragma once
// The test side's own XSQLDA owner, written on the client API alone (nothing of the tool's
// database layer), so that the fixtures and the benchmark check the tool against a
// neutral reference. It gives every slot the server described a buffer of its own, freed
// with it.

#include <ibase.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace client {

class Descriptor {
public:
    explicit Descriptor(int room = 1);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    XSQLDA* Raw() noexcept { return sqlda_; }
    int Count() const noexcept { return sqlda_->sqld; }
    int Room() const noexcept { return sqlda_->sqln; }
    bool NeedsMoreRoom() const noexcept { return Count() > Room(); }
    // Drops the slots and their buffers and makes room for that many.
    void Enlarge(int room);
    // Gives every described slot a buffer of its type's size and a null indicator.
    void AllocateBuffers();
    // Makes every described slot nullable, so that each fetch writes its null indicator.
    void AskNullFlags() noexcept;

    XSQLVAR& Var(int index) noexcept { return sqlda_->sqlvar[index]; }
    const XSQLVAR& Var(int index) const noexcept { return sqlda_->sqlvar[index]; }
    // The slot's type code, the nullable bit cleared.
    short TypeCode(int index) const noexcept { return static_cast<short>(Var(index).sqltype & ~1); }
    bool IsNull(int index) const noexcept;
    const char* Data(int index) const noexcept { return Var(index).sqldata; }
    std::string_view AliasName(int index) const noexcept;
    // The first slot of that column name, letter case ignored; -1 when none.
    int IndexOf(std::string_view name) const;
    // A 32-bit integer slot's value; a null reads as 0.
    std::int32_t Integer(int index) const noexcept;
    // Writes a value into an integer slot that AllocateBuffers() sized.
    void SetInteger(int index, std::int32_t value) noexcept;
    // The number of data bytes one described row takes, null indicators included.
    std::size_t RowBytes() const noexcept;

private:
    int Described() const noexcept;

    XSQLDA* sqlda_ = nullptr;
    std::vector<std::unique_ptr<char[]>> data_;
    std::vector<short> indicators_;
};

}  // namespace client
