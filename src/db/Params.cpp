/*
 * Holds a statement's parameters and finds them by a linear search on the name. Both ways of
 * replacing the list, from a statement's text or from a stored definition, fill a temporary list
 * and move its entries in at the end. An exception on the way therefore leaves the current list as
 * it was.
 */
#include "Params.h"

#include "DataSetErrors.h"
#include "NameMatch.h"
#include "SqlParamNames.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

TParam& TParams::Add(std::string name, TFieldType dataType, TParamType paramType)
{
    // Each parameter has its own allocation, so references handed out earlier survive the growth
    // of the vector.
    items_.push_back(std::make_unique<TParam>(std::move(name), dataType, paramType));
    return *items_.back();
}

TParam* TParams::FindParam(std::string_view name) const
{
    const bool plainAscii = IsPlainAscii(name);
    for (const auto& param : items_)
        if (param->HasName(name, plainAscii))
            return param.get();
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const
{
    TParam* param = FindParam(name);
    if (!param)
        RaiseParameterNotFound(name, owner_);
    return *param;
}

void TParams::RebuildFromText(std::string_view text)
{
    TParams rebuilt(owner_);
    for (std::string& name : ParamNamesInText(text))
        rebuilt.Add(std::move(name));
    // With old entries A and B and a text naming B and C, B keeps its value, C starts untyped and
    // A is dropped. If two old entries share a name, both go to the same successor and the later
    // one prevails.
    for (const auto& old : items_)
        if (TParam* successor = rebuilt.FindParam(old->Name()))
            successor->TakeOver(*old);
    items_ = std::move(rebuilt.items_);
}

namespace {

std::string TextAt(const QJsonObject& entry, const char* key, qsizetype index)
{
    // A missing key gives an undefined value, which is not a string either, so an entry without
    // "Name" fails here.
    const QJsonValue value = entry.value(QLatin1String(key));
    if (!value.isString())
        RaiseParamEntryNotAText(index, key);
    // Names are kept in the locale's encoding, the one SameName decodes from.
    return value.toString().toLocal8Bit().toStdString();
}

}  // namespace

void TParams::ReadFromJson(const QJsonValue& definition)
{
    if (!definition.isArray())
        RaiseParamListNotAList();
    TParams read(owner_);
    const QJsonArray entries = definition.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject())
            RaiseParamEntryNotAnObject(i);
        const QJsonObject entry = entries[i].toObject();
        TParam& param = read.Add(TextAt(entry, "Name", i));
        // An absent key leaves the type at ftUnknown; one that is present must be a known
        // identifier.
        if (entry.contains(u"DataType")) {
            const auto type = FieldTypeFromIdentifier(TextAt(entry, "DataType", i));
            if (!type)
                RaiseParamEntryUnknown(i, "DataType");
            param.SetDataType(*type);
        }
        if (entry.contains(u"ParamType")) {
            const auto type = ParamTypeFromIdentifier(TextAt(entry, "ParamType", i));
            if (!type)
                RaiseParamEntryUnknown(i, "ParamType");
            param.SetParamType(*type);
        }
    }
    items_ = std::move(read.items_);
}
