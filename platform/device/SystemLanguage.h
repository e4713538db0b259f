#pragma once
#include "platform/device/DeviceLocale.h"

namespace engine {

// The language the system runs in, as the engine names it. Languages the engine has no name for
// read as Unknown.
enum class SystemLanguage {
    Arabic,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
    Unknown,
};

// The language of a locale; Chinese by its script (a locale always has one, see DeviceLocale).
SystemLanguage SystemLanguageOf(const DeviceLocale& locale);
// The current world's device locale (DeviceLocationPlugin), else the process locale.
SystemLanguage CurrentSystemLanguage();

}  // namespace engine
