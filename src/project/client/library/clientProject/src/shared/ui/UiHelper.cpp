/*
 * Defines the base's pure virtual destructor, which every derived destructor still calls.
 */
#include "shared/ui/UiHelper.h"

UiHelper::~UiHelper() = default;
