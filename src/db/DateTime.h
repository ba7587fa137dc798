#pragma once
// Date-time values: days counted from 30 December 1899 (day 0), the time of day as the
// fraction. Before day 0 the fraction still counts forward from the day's start, so
// -1.25 is 29 December 1899, 06:00.

#include <compare>

struct DateTime {
    double days = 0.0;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

// A calendar date and a time of day to the whole second.
struct CalendarFields {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend constexpr bool operator==(const CalendarFields&, const CalendarFields&) = default;
};

DateTime EncodeDateTime(const CalendarFields& fields);
// Rounds to the nearest whole second; a time that rounds up to midnight moves to the next day.
CalendarFields DecodeDateTime(DateTime value);

// The date alone (time 00:00:00) and the time alone (on day 0).
DateTime DatePart(DateTime value);
DateTime TimePart(DateTime value);
