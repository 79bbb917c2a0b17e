#pragma once
// The naming rules of analytics: event, parameter and user-property names are letters, digits
// and underscores, start with a letter, and are at most 40 characters (24 for a user property);
// an event carries at most 25 parameters.

#include <string>

namespace rf {

struct AnalyticsNameRules {
    static constexpr std::size_t kMaxEventName = 40;
    static constexpr std::size_t kMaxParameterName = 40;
    static constexpr std::size_t kMaxUserPropertyName = 24;
    static constexpr std::size_t kMaxParameters = 25;

    // A letter, a digit or an underscore.
    static bool IsNameCharacter(char c);
    static bool IsValidEventName(const std::string& name);
    static bool IsValidParameterName(const std::string& name);
    static bool IsValidUserPropertyName(const std::string& name);
    // Which rule an event name breaks, in words ("is empty", "is longer than 40 characters",
    // ...); empty when it follows them all.
    static std::string EventNameProblem(const std::string& name);
};

}  // namespace rf
