#include "Params.h"

#include "DatabaseError.h"
#include "NameMatch.h"
#include "SqlParamNames.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

TParam& TParams::Add(std::string name, TFieldType dataType, TParamType paramType)
{
    items_.push_back(std::make_unique<TParam>(std::move(name), dataType, paramType));
    return *items_.back();
}

TParam* TParams::FindParam(std::string_view name) const
{
    for (const auto& param : items_)
        if (SameName(param->Name(), name))
            return param.get();
    return nullptr;
}

TParam& TParams::ParamByName(std::string_view name) const
{
    TParam* param = FindParam(name);
    if (!param)
        DatabaseError("Parameter '" + std::string(name) + "' not found", owner_);
    return *param;
}

void TParams::RebuildFromText(std::string_view text)
{
    TParams rebuilt(owner_);
    for (std::string& name : ParamNamesInText(text))
        rebuilt.Add(std::move(name));
    for (const auto& old : items_)
        if (TParam* successor = rebuilt.FindParam(old->Name()))
            successor->TakeOver(*old);
    items_ = std::move(rebuilt.items_);
}

namespace {

[[noreturn]] void RaiseBadDefinition(qsizetype index, const std::string& problem)
{
    throw Exception("Invalid parameter definition at entry " + std::to_string(index) + ": " + problem);
}

std::string TextAt(const QJsonObject& entry, const char* key, qsizetype index)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (!value.isString())
        RaiseBadDefinition(index, std::string(key) + " must be a text");
    return value.toString().toLocal8Bit().toStdString();
}

}  // namespace

void TParams::ReadFromJson(const QJsonValue& definition)
{
    if (!definition.isArray())
        throw Exception("Invalid parameter definition: a list of entries is expected");
    TParams read(owner_);
    const QJsonArray entries = definition.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject())
            RaiseBadDefinition(i, "an object is expected");
        const QJsonObject entry = entries[i].toObject();
        TParam& param = read.Add(TextAt(entry, "Name", i));
        if (entry.contains(u"DataType")) {
            const auto type = FieldTypeFromIdentifier(TextAt(entry, "DataType", i));
            if (!type)
                RaiseBadDefinition(i, "unknown DataType");
            param.SetDataType(*type);
        }
        if (entry.contains(u"ParamType")) {
            const auto type = ParamTypeFromIdentifier(TextAt(entry, "ParamType", i));
            if (!type)
                RaiseBadDefinition(i, "unknown ParamType");
            param.SetParamType(*type);
        }
    }
    items_ = std::move(read.items_);
}
