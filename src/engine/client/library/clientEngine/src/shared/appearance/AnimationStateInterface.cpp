#include "shared/appearance/AnimationStateInterface.h"

AnimationStateInterface::AnimationStateInterface() :
	m_controlFlags(1)
{
}

AnimationStateInterface::~AnimationStateInterface() = default;

uint32 AnimationStateInterface::getControlFlags() const
{
	return m_controlFlags;
}

void AnimationStateInterface::setControlFlags(uint32 const controlFlags)
{
	m_controlFlags = controlFlags;
}
