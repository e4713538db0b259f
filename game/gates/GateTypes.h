#pragma once

// Registers the authored types of the gates (leaves, pairs, controller, padlock, gate texts).
void RegisterGateTypes();
