#pragma once

// Registers the ad-creative scene's components.
void RegisterAdCreativeTypes();
