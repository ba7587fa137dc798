#pragma once
// A statement's parameter list, in the order of the markers in its text. Lookup by name
// ignores letter case and gives the first match.

#include "Param.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QJsonValue;
class TComponent;

class TParams {
public:
    // The owner's name prefixes the messages of failed lookups.
    explicit TParams(const TComponent* owner = nullptr) : owner_(owner) {}

    int Count() const noexcept { return static_cast<int>(items_.size()); }
    TParam& Items(int index) { return *items_.at(static_cast<size_t>(index)); }
    const TParam& Items(int index) const { return *items_.at(static_cast<size_t>(index)); }

    TParam& Add(std::string name, TFieldType dataType = TFieldType::ftUnknown,
                TParamType paramType = TParamType::ptUnknown);
    void Clear() noexcept { items_.clear(); }

    TParam* FindParam(std::string_view name) const;
    // As FindParam, failing with "Parameter '%s' not found", prefixed with the owner's name.
    TParam& ParamByName(std::string_view name) const;

    // Replaces the list by one entry per marker of the text, untyped and without value;
    // an entry whose name the new text still holds hands its type, value, size, precision,
    // numeric scale and spelling on to the first new entry of that name. References to
    // the old entries are no longer valid afterwards.
    void RebuildFromText(std::string_view text);

    // Replaces the list by the entries of a stored definition: an array of objects with
    // "Name", and optionally "DataType" (e.g. "ftInteger") and "ParamType" (e.g.
    // "ptUnknown"); no entry has a value. Raises Exception on anything else.
    void ReadFromJson(const QJsonValue& definition);

private:
    const TComponent* owner_;
    std::vector<std::unique_ptr<TParam>> items_;
};
