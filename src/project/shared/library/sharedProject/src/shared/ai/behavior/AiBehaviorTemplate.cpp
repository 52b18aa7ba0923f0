/*
 * No state of its own to set up or release.
 */
#include "shared/ai/behavior/AiBehaviorTemplate.h"

AiBehaviorTemplate::AiBehaviorTemplate()
{
}

AiBehaviorTemplate::~AiBehaviorTemplate()
{
}
