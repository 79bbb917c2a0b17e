#include "mobile/analytics/AnalyticsNameRules.h"

namespace rf {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Problem(const std::string& name, std::size_t maxLength) {
    if (name.empty()) return "is empty";
    if (name.size() > maxLength)
        return "is longer than " + std::to_string(maxLength) + " characters";
    if (!IsLetter(name[0])) return "does not start with a letter";
    for (char c : name)
        if (!AnalyticsNameRules::IsNameCharacter(c))
            return "has a character other than letters, digits and underscores";
    return "";
}

}  // namespace

bool AnalyticsNameRules::IsNameCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

bool AnalyticsNameRules::IsValidEventName(const std::string& name) {
    return Problem(name, kMaxEventName).empty();
}

bool AnalyticsNameRules::IsValidParameterName(const std::string& name) {
    return Problem(name, kMaxParameterName).empty();
}

bool AnalyticsNameRules::IsValidUserPropertyName(const std::string& name) {
    return Problem(name, kMaxUserPropertyName).empty();
}

std::string AnalyticsNameRules::EventNameProblem(const std::string& name) {
    return Problem(name, kMaxEventName);
}

}  // namespace rf
