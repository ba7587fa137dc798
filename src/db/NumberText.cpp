/*
 * Writes currency amounts and doubles as field texts. Currency is formatted with integer
 * arithmetic alone, so no digit is lost; doubles go through Qt's formatting and are reshaped when
 * the exponent form is due. Both put in the regional separator.
 */
#include "NumberText.h"

#include "RegionalSettings.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>

std::string CurrencyToText(Currency value)
{
    // The magnitude as unsigned, so that the most negative count has one too.
    const std::uint64_t magnitude =
        value.count < 0 ? 0 - static_cast<std::uint64_t>(value.count) : static_cast<std::uint64_t>(value.count);
    const std::uint64_t scale = Currency::kScale;
    std::string text = value.count < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    // Adding the scale puts a 1 in front that preserves leading zeros: at a scale of 10000, a
    // remainder of 500 becomes "10500", then "0500", and is trimmed to "05".
    std::string decimals = std::to_string(magnitude % scale + scale).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    if (!decimals.empty())
        text += DecimalSeparator() + decimals;
    return text;
}

std::string FloatToText(double value)
{
    // Negative zero also compares equal and so loses its sign; zero must not reach the
    // small-magnitude test below either.
    if (value == 0.0)
        return "0";
    // QByteArray::number ignores the C library's locale, so '.' stands for the separator.
    QByteArray text = QByteArray::number(value, 'g', 15);
    const double magnitude = std::fabs(value);
    if (std::isfinite(value) && (magnitude >= 1e15 || magnitude < 1e-4)) {
        // One digit before the point and 14 after make 15 significant digits. 1.5e20 comes out as
        // "1.50000000000000e+20"; the mantissa is trimmed to "1.5", and the exponent is reread as
        // a number to drop its padding, giving "1.5E+20".
        text = QByteArray::number(value, 'e', 14);
        const qsizetype exponent = text.indexOf('e');
        QByteArray mantissa = text.left(exponent);
        while (mantissa.endsWith('0'))
            mantissa.chop(1);
        if (mantissa.endsWith('.'))
            mantissa.chop(1);
        const int power = text.mid(exponent + 1).toInt();
        text = mantissa + (power < 0 ? "E-" : "E+") + QByteArray::number(std::abs(power));
    }
    // The separator is replaced last, because the trimming above looks for '.'.
    return text.replace(".", DecimalSeparator().c_str()).toStdString();
}
