/*
 * Constructs the holder with control flags at 1; destruction is default.
 */
#include "shared/appearance/AnimationStateInterface.h"

AnimationStateInterface::AnimationStateInterface() :
	m_controlFlags(1)
{
}

AnimationStateInterface::~AnimationStateInterface() = default;
