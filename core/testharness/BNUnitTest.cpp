/*
 * Forwards a test's outcome with its call site to the delegate, and holds the process-wide list of
 * tests.
 */
#include "core/testharness/BNUnitTest.h"

namespace BNCore::UnitTest {

const char* UnitTestTypeName(UnitTestType type) {
    return type == UnitTestType::PLAY_MODE ? "PLAY_MODE" : "EDIT_MODE";
}

void BNUnitTestCallback::Success(std::source_location caller) const {
    if (m_delegate)
        m_delegate->OnSuccess(caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
}

void BNUnitTestCallback::Failed(std::source_location caller) const {
    if (m_delegate)
        m_delegate->OnFailure(caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
}

std::vector<BNUnitTestRegistration>& BNUnitTestRegistry::All() {
    // Built on the first call, so a registrar in any source file can add to it during static
    // initialisation, whatever order the files are initialised in.
    static std::vector<BNUnitTestRegistration> s_registrations;
    return s_registrations;
}

}  // namespace BNCore::UnitTest
