#pragma once
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace BNCore::UnitTest {

enum class UnitTestType : int { EDIT_MODE = 0, PLAY_MODE = 1 };
// "EDIT_MODE" or "PLAY_MODE": the mode's name in report file names.
const char* UnitTestTypeName(UnitTestType type);

// What marks a function as a harness test: its mode, group, name and priority (lower runs first).
class BNUnitTestAttribute {
public:
    BNUnitTestAttribute(UnitTestType testType, std::string groupName, std::string testName, int priority)
        : m_groupName(std::move(groupName)),
          m_testName(std::move(testName)),
          m_priority(priority),
          m_testType(testType) {}

    const std::string& GroupName() const { return m_groupName; }
    const std::string& TestName() const { return m_testName; }
    int Priority() const { return m_priority; }
    UnitTestType TestType() const { return m_testType; }
    bool Output() const { return m_output; }
    void Output(bool output) { m_output = output; }

private:
    std::string m_groupName;
    std::string m_testName;
    int m_priority = 0;
    bool m_output = false;
    UnitTestType m_testType = UnitTestType::EDIT_MODE;
};

// Handed to each test, which reports through it; the tool driving the harness supplies the delegate.
class BNUnitTestCallback {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnSuccess(const std::string& callerName, const std::string& callerPath,
                               int callerLineNumber) = 0;
        virtual void OnFailure(const std::string& callerName, const std::string& callerPath,
                               int callerLineNumber) = 0;
    };

    void Initialise(std::shared_ptr<IDelegate> delegate) { m_delegate = std::move(delegate); }
    // The reporting code's function, file and line are filled in at the call site.
    void Success(std::source_location caller = std::source_location::current()) const;
    void Failed(std::source_location caller = std::source_location::current()) const;
    IDelegate* Delegate() const { return m_delegate.get(); }

private:
    std::shared_ptr<IDelegate> m_delegate;
};

// A test function: called with its node's callback.
using BNUnitTestMethod = std::function<void(BNUnitTestCallback&)>;

// One test as the registry records it (the macro below makes these).
struct BNUnitTestRegistration {
    std::string className;
    std::string methodName;
    BNUnitTestAttribute attribute;
    BNUnitTestMethod method;
};

// Every test registered in the process, in registration order. Registration happens while static
// objects are built (BN_UNIT_TEST); nothing changes it afterwards.
class BNUnitTestRegistry {
public:
    static std::vector<BNUnitTestRegistration>& All();
    struct Registrar {
        explicit Registrar(BNUnitTestRegistration registration) { All().push_back(std::move(registration)); }
    };
};

}  // namespace BNCore::UnitTest

// Registers the static member function Class::Method(BNUnitTestCallback&) as a harness test.
#define BN_UNIT_TEST_CONCAT_INNER(a, b) a##b
#define BN_UNIT_TEST_CONCAT(a, b) BN_UNIT_TEST_CONCAT_INNER(a, b)
#define BN_UNIT_TEST(Class, Method, testType, groupName, testName, priority)                         \
    static const ::BNCore::UnitTest::BNUnitTestRegistry::Registrar BN_UNIT_TEST_CONCAT(s_bnUnitTest, \
                                                                                       __LINE__) {   \
        ::BNCore::UnitTest::BNUnitTestRegistration {                                                 \
#Class, #Method,                                                                         \
                ::BNCore::UnitTest::BNUnitTestAttribute(testType, groupName, testName, priority),    \
                [](::BNCore::UnitTest::BNUnitTestCallback & callback) { Class::Method(callback); }   \
        }                                                                                            \
    }
