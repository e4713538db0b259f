/*
 * Turns a value kind into a fixed word for messages.
 */
#include "settings/analytics/AnalyticValue.h"

namespace BNAnalytics {

std::string_view AnalyticValueTypeName(AnalyticValueType type) {
    switch (type) {
        case AnalyticValueType::TEXT:
            return "text";
        case AnalyticValueType::INT:
            return "int";
        case AnalyticValueType::LONG:
            return "long";
        case AnalyticValueType::FLOAT:
            return "float";
        case AnalyticValueType::DOUBLE:
            return "double";
        case AnalyticValueType::BOOL:
            return "bool";
    }
    // Reached only by a value outside the six enumerators, for instance from a cast; the literals
    // outlive every returned view.
    return "unknown";
}

}  // namespace BNAnalytics
