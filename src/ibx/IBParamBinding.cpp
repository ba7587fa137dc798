/*
 * Converts parameter values to the client library's own representation and writes them into the
 * slots of a prepared statement. BindParams pairs entries and slots by position and gives each
 * pair to a short-lived SlotBinder, which picks the conversion by the parameter's type and, for
 * texts, by the slot's type code. The non-null values end in WriteBytes, which rewrites the slot's
 * description along with its data. Because of that rewriting, NoteMaxTextLengths has to run after
 * preparation and before the first binding, while the slots still hold the described lengths.
 */
#include "IBParamBinding.h"

#include "DateTimeText.h"
#include "IBBlobContent.h"
#include "IBClientErrors.h"
#include "IBClientLibrary.h"
#include "IBDatabase.h"
#include "IBParamValues.h"
#include "IBSqlDescriptor.h"
#include "Params.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

namespace {

constexpr long long kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
constexpr long long kSecondsPerDay = 24LL * 60 * 60;
// A slot's length is a signed 16-bit number.
constexpr std::size_t kLongestSlotData = std::numeric_limits<ISC_SHORT>::max();

// The calendar fields of a date-time with the part of a second dropped (not rounded).
CalendarFields WholeSecondFields(DateTime value)
{
    // The whole part is the day and the fraction's absolute value is the time, also before day
    // zero: -1.25 is day -1 at 06:00, not day -2 at 18:00.
    double day = std::trunc(value.days);
    // Rounding to milliseconds first absorbs the error of the binary fraction. A time stored a
    // hair below 12:00:01 gives 43201000 ms and so second 43201; cutting the raw fraction would
    // give 43200.
    long long seconds = std::llround(std::fabs(value.days - day) * kMillisecondsPerDay) / 1000;
    // A fraction just below 1 can round up to 86400000 ms, a full day. It then becomes midnight of
    // the next day, since hour 24 would not be a valid field.
    if (seconds >= kSecondsPerDay) {
        seconds -= kSecondsPerDay;
        day += 1;
    }
    CalendarFields fields = DecodeDateTime(DateTime{day});
    fields.hour = static_cast<int>(seconds / 3600);
    fields.minute = static_cast<int>(seconds / 60 % 60);
    fields.second = static_cast<int>(seconds % 60);
    return fields;
}

// std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2. The members
// not set here stay zero.
std::tm TmOf(const CalendarFields& fields)
{
    std::tm parts{};
    parts.tm_year = fields.year - 1900;
    parts.tm_mon = fields.month - 1;
    parts.tm_mday = fields.day;
    parts.tm_hour = fields.hour;
    parts.tm_min = fields.minute;
    parts.tm_sec = fields.second;
    return parts;
}

// Binds one value to one slot. It keeps a reference to the target, so it must not outlive the
// IBBindingTarget it was given.
class SlotBinder {
public:
    SlotBinder(const IBBindingTarget& target, int index) : target_(target), index_(index) {}

    void Bind(const TParam& param)
    {
        // Null is settled before any conversion, because the ValueAs functions would turn it into
        // 0 or an empty text. The slot keeps its type code and length.
        if (param.IsNull()) {
            target_.parameterSlots.SetNull(index_, true);
            return;
        }
        const TypedValue& value = param.Value();
        switch (param.DataType()) {
        case TFieldType::ftInteger: return Write(SQL_LONG, ValueAsInteger(value), 0);
        case TFieldType::ftSmallint:
        case TFieldType::ftWord: return Write(SQL_SHORT, static_cast<ISC_SHORT>(ValueAsInteger(value)), 0);
        // Any nonzero value is sent as 1, so the server sees only 0 or 1.
        case TFieldType::ftBoolean: return Write(SQL_SHORT, static_cast<ISC_SHORT>(ValueAsInteger(value) != 0), 0);
        case TFieldType::ftFloat: return Write(SQL_DOUBLE, ValueAsDouble(value), 0);
        case TFieldType::ftBCD:
        case TFieldType::ftCurrency: return BindCurrency(ValueAsCurrency(value));
        case TFieldType::ftDateTime: return BindTimestamp(ValueAsDateTime(value));
        case TFieldType::ftDate:
            // SQL dialects below 3 have no separate date and time types, so both travel as a full
            // timestamp there.
            if (!DialectThree())
                return BindTimestamp(ValueAsDateTime(value));
            return BindDate(ValueAsDateTime(value));
        case TFieldType::ftTime:
            if (!DialectThree())
                return BindTimestamp(ValueAsDateTime(value));
            return BindTime(ValueAsDateTime(value));
        case TFieldType::ftString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftBlob:
        case TFieldType::ftMemo: return BindText(ValueAsText(value));
        case TFieldType::ftBytes: return BindBytes(ValueAsText(value));
        // These two types, and any the switch does not name, fall through to the error after it.
        case TFieldType::ftLargeint:
        case TFieldType::ftUnknown: break;
        }
        IBClientError(IBClientErrorCode::UnsupportedFeature);
    }

private:
    short TypeCode() const { return target_.parameterSlots.TypeCode(index_); }
    bool DialectThree() const { return target_.database.SQLDialect() >= 3; }

    // The slot takes the value's type code and length, and its scale when one is given;
    // the nullable bit stays. A length the slot cannot say is refused before anything is
    // written, rather than sent cut short.
    void WriteBytes(short typeCode, const void* data, std::size_t length, std::optional<short> scale)
    {
        if (length > kLongestSlotData)
            IBClientError(IBClientErrorCode::ParamTooLong, {std::to_string(length), std::to_string(kLongestSlotData)});
        // The type and length are set first, then room is reserved and filled, and the null mark
        // is cleared last, so that a slot left null by an earlier binding counts as filled again.
        target_.parameterSlots.SetType(index_, typeCode, static_cast<short>(length), scale);
        std::memcpy(target_.parameterSlots.ReserveData(index_, length), data, length);
        target_.parameterSlots.SetNull(index_, false);
    }

    // Sends the object's own bytes, so T must be exactly the C type that the type code stands for:
    // ISC_SHORT for SQL_SHORT, double for SQL_DOUBLE. A plain int with SQL_SHORT would give the
    // slot a wrong length.
    template <class T> void Write(short typeCode, T value, std::optional<short> scale)
    {
        WriteBytes(typeCode, &value, sizeof value, scale);
    }

    void BindCurrency(Currency value)
    {
        // Dialect 3 takes the exact count of ten-thousandths; a lower one has no 64-bit integers.
        if (DialectThree())
            return Write(SQL_INT64, static_cast<ISC_INT64>(value.count), -4);
        Write(SQL_DOUBLE, value.ToDouble(), 0);
    }

    void BindTimestamp(DateTime value)
    {
        const std::tm parts = TmOf(WholeSecondFields(value));
        ISC_QUAD stamp{};
        IBClient().isc_encode_date(&parts, &stamp);
        Write(SQL_TIMESTAMP, stamp, std::nullopt);
    }

    void BindDate(DateTime value)
    {
        const std::tm parts = TmOf(WholeSecondFields(value));
        ISC_DATE date = 0;
        IBClient().isc_encode_sql_date(&parts, &date);
        Write(SQL_TYPE_DATE, date, std::nullopt);
    }

    void BindTime(DateTime value)
    {
        const std::tm parts = TmOf(WholeSecondFields(value));
        ISC_TIME time = 0;
        IBClient().isc_encode_sql_time(&parts, &time);
        Write(SQL_TYPE_TIME, time, std::nullopt);
    }

    void WriteText(const std::string& text) { WriteBytes(SQL_TEXT, text.data(), text.size(), std::nullopt); }

    void BindText(const std::string& text)
    {
        // The slot's type code may come from the last binding rather than from the preparation: a
        // text bound to an integer slot leaves it SQL_TEXT, and the next text takes the first
        // branch.
        switch (TypeCode()) {
        case SQL_TEXT:
        case SQL_VARYING: {
            // The limit comes from the noted lengths because the slot's own length is now that of
            // the last value sent. After "ab" went into a VARCHAR(10) slot the slot says 2, but
            // the noted 10 still holds. A slot that was not a text when prepared has -1 and no
            // limit here.
            const int most = target_.maxTextLengths.at(static_cast<std::size_t>(index_));
            if (most >= 0 && text.size() > static_cast<std::size_t>(most))
                IBClientError(IBClientErrorCode::StringTooLong, {std::to_string(text.size()), std::to_string(most)});
            return WriteText(text);
        }
        case SQL_BLOB: {
            // The content is written to the server first, inside the query's transaction; the slot
            // carries only the 8-byte id that this returns.
            const ISC_QUAD id = WriteBlobContent(target_.database, target_.transaction, text);
            return Write(SQL_BLOB, id, std::nullopt);
        }
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
            // An empty text is no date, so it is sent as null instead of failing in
            // TextToDateTime.
            if (text.empty())
                return target_.parameterSlots.SetNull(index_, true);
            return BindTimestamp(TextToDateTime(text));
        default:
            // For numbers and other types an empty text also means null; any other text is sent as
            // characters, and the server converts it.
            if (text.empty())
                return target_.parameterSlots.SetNull(index_, true);
            return WriteText(text);
        }
    }

    void BindBytes(const std::string& bytes)
    {
        const short length = target_.parameterSlots.Length(index_);
        // The bytes are fitted to the slot's present length: shorter data is filled up with zero
        // bytes, longer data is cut. With a length of 4, two bytes are followed by two zeros, and
        // six lose their last two. A negative length counts as 0.
        std::string data(static_cast<std::size_t>(std::max<short>(length, 0)), '\0');
        std::copy_n(bytes.begin(), std::min(bytes.size(), data.size()), data.begin());
        WriteBytes(SQL_TEXT, data.data(), data.size(), std::nullopt);
    }

    const IBBindingTarget& target_;
    int index_;
};

}  // namespace

std::vector<int> NoteMaxTextLengths(const IBSqlDescriptor& parameterSlots)
{
    std::vector<int> lengths;
    for (int i = 0; i < parameterSlots.Count(); ++i) {
        const short typeCode = parameterSlots.TypeCode(i);
        // One entry is added per slot, -1 included, so that the list can be indexed by slot
        // number.
        lengths.push_back(typeCode == SQL_TEXT || typeCode == SQL_VARYING ? parameterSlots.Length(i) : -1);
    }
    return lengths;
}

void BindParams(const TParams& params, const IBBindingTarget& target)
{
    // An entry beyond the statement's markers has no slot to go to.
    const int count = std::min(params.Count(), target.parameterSlots.Count());
    // Slots beyond the end of the parameter list are not touched. An error at one slot ends the
    // loop with the earlier ones already rewritten.
    for (int i = 0; i < count; ++i)
        SlotBinder(target, i).Bind(params.Items(i));
}
