#pragma once

// Registers the cosmetics' authored and scene types.
void RegisterCosmeticsTypes();
