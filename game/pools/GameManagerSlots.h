#pragma once

class GameManager;

// The scene's game manager when one exists; never makes one, so a pool woken without a manager
// (a test scene, a template preview) stays unregistered instead of creating the whole play.
GameManager* ExistingGameManager();
