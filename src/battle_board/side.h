#pragma once

// The halves of the battle screen, whatever the seats are: the opponent is at the top, the local player at the bottom.
enum class Side { Top, Bottom };

// The Top and Bottom forms of a member function whose first argument is the side, under the names by which the battle
// knows them: KYTH_SIDE_FORMS(StartText, StartTopText, StartBottomText) makes StartTopText(...), which is
// StartText(Side::Top, ...), and StartBottomText(...).
#define KYTH_SIDE_FORMS(function, top, bottom)                                                 \
    decltype(auto) top(const auto&... arguments) { return function(Side::Top, arguments...); } \
    decltype(auto) bottom(const auto&... arguments) { return function(Side::Bottom, arguments...); }
// The same for the usual names, the function's own followed by Top and by Bottom.
#define KYTH_SIDE_SUFFIXES(function) KYTH_SIDE_FORMS(function, function##Top, function##Bottom)
