/*
 * Manages the memory behind an XSQLDA: the structure comes from calloc, while the data buffers and
 * null indicators live in two vectors indexed by slot. Allocate makes room, a describe call fills
 * in the types, and ReserveForDescribedTypes or ReserveData then points sqldata and sqlind at the
 * owned buffers. The accessors reach a slot through Var, which checks the index.
 */
#include "IBSqlDescriptor.h"

#include "IBCharacterSets.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

IBSqlDescriptor::IBSqlDescriptor(int room) { Allocate(room); }

// Moving a vector hands over its storage, so the sqldata and sqlind pointers inside the taken
// XSQLDA stay valid. The source keeps a null sqlda_ and needs a new value assigned before its
// slots or counts are used again.
IBSqlDescriptor::IBSqlDescriptor(IBSqlDescriptor&& other) noexcept
    : sqlda_(std::exchange(other.sqlda_, nullptr)),
      data_(std::move(other.data_)),
      indicators_(std::move(other.indicators_))
{
}

IBSqlDescriptor& IBSqlDescriptor::operator=(IBSqlDescriptor&& other) noexcept
{
    if (this != &other) {
        Free();
        sqlda_ = std::exchange(other.sqlda_, nullptr);
        data_ = std::move(other.data_);
        indicators_ = std::move(other.indicators_);
    }
    return *this;
}

IBSqlDescriptor::~IBSqlDescriptor() { Free(); }

void IBSqlDescriptor::Allocate(int room)
{
    room = std::max(room, 1);
    // Obtained before the old structure is freed, so a failed calloc leaves the descriptor as it
    // was. The zeroed memory also makes Count() 0 until the next describe.
    auto* sqlda = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(room)));
    if (!sqlda)
        throw std::bad_alloc();
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = static_cast<ISC_SHORT>(room);
    Free();
    sqlda_ = sqlda;
    // Without the clear, resize would keep the old buffers of the slots that remain.
    data_.clear();
    data_.resize(static_cast<size_t>(room));
    indicators_.assign(static_cast<size_t>(room), 0);
}

void IBSqlDescriptor::Free() noexcept
{
    std::free(sqlda_);
    sqlda_ = nullptr;
}

void IBSqlDescriptor::Enlarge(int room) { Allocate(room); }

void IBSqlDescriptor::Clear() noexcept { sqlda_->sqld = 0; }

XSQLVAR& IBSqlDescriptor::Var(int index)
{
    // After a describe that found more slots than there is room for, sqld exceeds sqln: with 5
    // described and room for 1, only index 0 can be reached.
    if (index < 0 || index >= std::min(Count(), Room()))
        throw std::out_of_range("descriptor slot " + std::to_string(index));
    return sqlda_->sqlvar[index];
}

const XSQLVAR& IBSqlDescriptor::Var(int index) const { return const_cast<IBSqlDescriptor*>(this)->Var(index); }

int IBSqlDescriptor::CharacterSet(int index) const { return CharacterSetOf(SubType(index)); }

std::string_view IBSqlDescriptor::AliasName(int index) const
{
    const XSQLVAR& var = Var(index);
    return std::string_view(var.aliasname, static_cast<std::size_t>(var.aliasname_length));
}

std::size_t IBSqlDescriptor::DataSize(int index) const
{
    const XSQLVAR& var = Var(index);
    const auto bytes = static_cast<std::size_t>(var.sqllen);
    // With sqllen 20, a VARCHAR takes 22 bytes and a CHAR takes 20.
    return TypeCodeOf(var) == SQL_VARYING ? bytes + sizeof(ISC_USHORT) : bytes;
}

void IBSqlDescriptor::SetType(int index, short typeCode, short length, std::optional<short> scale)
{
    XSQLVAR& var = Var(index);
    var.sqltype = static_cast<short>(typeCode | NullableBit(var));
    var.sqllen = length;
    if (scale)
        var.sqlscale = *scale;
}

void IBSqlDescriptor::ReserveForDescribedTypes()
{
    for (int i = 0; i < std::min(Count(), Room()); ++i) {
        ReserveData(i, DataSize(i));
        indicators_[static_cast<size_t>(i)] = 0;
    }
}

char* IBSqlDescriptor::ReserveData(int index, size_t bytes)
{
    XSQLVAR& var = Var(index);
    auto slot = static_cast<size_t>(index);
    data_[slot] = std::make_unique<char[]>(std::max<size_t>(bytes, 1));
    var.sqldata = data_[slot].get();
    var.sqlind = &indicators_[slot];
    return var.sqldata;
}

bool IBSqlDescriptor::IsNull(int index) const
{
    const XSQLVAR& var = Var(index);
    // The indicator counts only when the nullable bit is set; a negative value then means null.
    return NullableBit(var) && var.sqlind && *var.sqlind < 0;
}

// The nullable bit set for a null stays on when the slot later gets a value; the indicator of 0
// then says that it is not null.
void IBSqlDescriptor::SetNull(int index, bool null)
{
    XSQLVAR& var = Var(index);
    var.sqlind = &indicators_[static_cast<size_t>(index)];
    *var.sqlind = null ? -1 : 0;
    if (null)
        var.sqltype |= 1;  // only a nullable slot carries a null to the server
}
