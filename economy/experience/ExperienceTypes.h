#pragma once

// Registers the experience levels' authored types.
void RegisterExperienceTypes();
