#pragma once
// What a field gives when read as a typed value and what a parameter holds: null, a 32-bit
// or a 64-bit integer, a double, a currency, a date-time or a text. Text is bytes, as the
// database delivers it.

#include "Currency.h"
#include "DateTime.h"
#include "FieldType.h"

#include <cstdint>
#include <string>
#include <variant>

enum class ValueKind { Null, Integer, Largeint, Double, Currency, DateTime, Text };

class TypedValue {
public:
    TypedValue() = default;  // null
    static TypedValue Null() { return TypedValue(); }
    TypedValue(std::int32_t value) : value_(value) {}
    TypedValue(std::int64_t value) : value_(value) {}
    TypedValue(double value) : value_(value) {}
    TypedValue(Currency value) : value_(value) {}
    TypedValue(DateTime value) : value_(value) {}
    TypedValue(std::string text) : value_(std::move(text)) {}
    TypedValue(const char* text) : value_(std::string(text)) {}

    ValueKind Kind() const noexcept { return static_cast<ValueKind>(value_.index()); }
    bool IsNull() const noexcept { return Kind() == ValueKind::Null; }

    // Each accessor requires the value to be of its kind.
    std::int32_t AsInteger() const { return std::get<std::int32_t>(value_); }
    std::int64_t AsLargeint() const { return std::get<std::int64_t>(value_); }
    double AsDouble() const { return std::get<double>(value_); }
    Currency AsCurrency() const { return std::get<Currency>(value_); }
    DateTime AsDateTime() const { return std::get<DateTime>(value_); }
    const std::string& AsText() const { return std::get<std::string>(value_); }

    friend bool operator==(const TypedValue&, const TypedValue&) = default;

private:
    // The order of the alternatives is the order of ValueKind.
    std::variant<std::monostate, std::int32_t, std::int64_t, double, Currency, DateTime, std::string> value_;
};

// The type that a value of this kind gives an untyped parameter: ftInteger, ftLargeint,
// ftFloat, ftBCD, ftDateTime, ftString; ftUnknown for null.
TFieldType FieldTypeOfKind(ValueKind kind) noexcept;
