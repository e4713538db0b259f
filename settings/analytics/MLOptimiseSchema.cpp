/*
 * Builds the ml_optimise event from four texts.
 */
#include "settings/analytics/MLOptimiseSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

// All four arguments are strings, so the compiler does not notice a wrong order: name, question,
// treatment group, value.
MLOptimiseSchema::MLOptimiseSchema(std::string name, std::string question, std::string treatmentGroup,
                                   std::string value) {
    m_eventName = "ml_optimise";
    SetDictValue<P::GameMlName>(std::move(name));
    SetDictValue<P::GameMlQuestion>(std::move(question));
    SetDictValue<P::GameMlTreatmentGroup>(std::move(treatmentGroup));
    SetDictValue<P::GameMlValue>(std::move(value));
}

}  // namespace BNAnalytics
