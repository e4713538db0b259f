/*
 * Gives the advert icon an empty field list, so nothing on it can be set.
 */
#include "economy/offline/AndroidAdIcon.h"

#include "platform/engine/TypeInfo.h"

void AndroidAdIcon::Reflect(engine::TypeInfo<AndroidAdIcon>&) {}
