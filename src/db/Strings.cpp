/*
 * Routes the edits of the line list through Change, which puts the two notices around them, and
 * converts between line lists and other forms: one joined text, or a JSON array.
 */
#include "Strings.h"

#include "DataSetErrors.h"

#include <QJsonArray>
#include <QJsonValue>

void TStrings::Add(std::string line)
{
    Change([&] { lines_.push_back(std::move(line)); });
}

void TStrings::Clear()
{
    if (!lines_.empty())
        Change([&] { lines_.clear(); });
}

void TStrings::Assign(std::vector<std::string> lines)
{
    Change([&] { lines_ = std::move(lines); });
}

std::string TStrings::Text() const
{
    std::string text;
    // The lines "a" and "b" give "a\r\nb\r\n"; an empty list gives an empty text.
    for (const std::string& line : lines_)
        text += line + "\r\n";
    return text;
}

void TStrings::Change(const std::function<void()>& edit)
{
    // If this notice throws, the edit is not made and the later notice is not sent.
    if (onChanging_)
        onChanging_();
    edit();
    if (onChange_)
        onChange_();
}

std::vector<std::string> LinesFromJson(const QJsonValue& definition)
{
    if (!definition.isArray())
        RaiseLineListNotAList();
    std::vector<std::string> lines;
    for (const QJsonValue& line : definition.toArray()) {
        if (!line.isString())
            RaiseLineNotAText();
        lines.push_back(line.toString().toLocal8Bit().toStdString());
    }
    return lines;
}
