/*
 * Owns an XSQLDA together with the buffers and null indicators its slots point to, for parameters
 * or result columns alike. A client call describes into the room there is; if it reports more
 * slots than fit, the caller enlarges and describes again. Only then do AllocateBuffers() and the
 * reading or setting of values make sense, since enlarging discards descriptions and buffers.
 */
#include "ClientDescriptor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

namespace client {

namespace {
std::size_t DataBytes(const XSQLVAR& var)
{
    const auto bytes = static_cast<std::size_t>(var.sqllen);
    // A varying text has a two-byte length in front of its characters: 60 bytes of text need 62.
    return (var.sqltype & ~1) == SQL_VARYING ? bytes + sizeof(ISC_USHORT) : bytes;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

Descriptor::Descriptor(int room) { Enlarge(room); }

Descriptor::~Descriptor() { std::free(sqlda_); }

void Descriptor::Enlarge(int room)
{
    room = std::max(room, 1);
    // Allocated before the old block is freed, so a failure here leaves the descriptor as it was.
    // The zeroed memory makes Count() 0 until the next describe.
    auto* sqlda = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(room)));
    if (!sqlda)
        throw std::bad_alloc();
    std::free(sqlda_);
    sqlda_ = sqlda;
    sqlda_->version = SQLDA_VERSION1;
    sqlda_->sqln = static_cast<ISC_SHORT>(room);
    data_.clear();
    data_.resize(static_cast<std::size_t>(room));
    // Sized for the full room at once, because the slots later hold pointers into this vector,
    // which a resize could move.
    indicators_.assign(static_cast<std::size_t>(room), 0);
}

// The library reports the full number even when it does not fit: with five columns in room for
// one, Count() is 5 but only slot 0 exists.
int Descriptor::Described() const noexcept { return std::min(Count(), Room()); }

void Descriptor::AllocateBuffers()
{
    for (int i = 0; i < Described(); ++i) {
        XSQLVAR& var = Var(i);
        auto& buffer = data_[static_cast<std::size_t>(i)];
        buffer = std::make_unique<char[]>(std::max<std::size_t>(DataBytes(var), 1));
        var.sqldata = buffer.get();
        var.sqlind = &indicators_[static_cast<std::size_t>(i)];
    }
}

void Descriptor::AskNullFlags() noexcept
{
    for (int i = 0; i < Described(); ++i)
        Var(i).sqltype |= 1;
}

bool Descriptor::IsNull(int index) const noexcept
{
    const XSQLVAR& var = Var(index);
    // Without the nullable bit the indicator means nothing, so the bit is tested first.
    return (var.sqltype & 1) && var.sqlind && *var.sqlind < 0;
}

std::string_view Descriptor::AliasName(int index) const noexcept
{
    const XSQLVAR& var = Var(index);
    // The name is not zero-terminated; its length stands beside it.
    return std::string_view(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
}

int Descriptor::IndexOf(std::string_view name) const
{
    for (int i = 0; i < Described(); ++i)
        if (SameName(AliasName(i), name))
            return i;
    return -1;
}

std::int32_t Descriptor::Integer(int index) const noexcept
{
    if (IsNull(index))
        return 0;
    std::int32_t value = 0;
    // Copies four bytes whatever the slot's type, so the caller must know that it is a 32-bit
    // integer.
    std::memcpy(&value, Data(index), sizeof value);
    return value;
}

void Descriptor::SetInteger(int index, std::int32_t value) noexcept
{
    XSQLVAR& var = Var(index);
    var.sqltype = SQL_LONG;  // never null
    std::memcpy(var.sqldata, &value, sizeof value);
}

std::size_t Descriptor::RowBytes() const noexcept
{
    std::size_t bytes = 0;
    // An integer and a varying text of 60 bytes make 4 + 1 + 62 + 1 = 68.
    for (int i = 0; i < Described(); ++i)
        bytes += DataBytes(Var(i)) + 1;  // one byte to note a null
    return bytes;
}

}  // namespace client
