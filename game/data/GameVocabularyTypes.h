#pragma once

// Registers the play's data-asset types (tuning, levels, weapons, zombie types and currencies,
// shop items) and its pooled particle, bullet and bomb components with their controllers.
void RegisterGameVocabularyTypes();
