/*
 * Stores the source name for the abstract animation template; it starts empty, and only derived
 * kinds can set it through the protected setter.
 */
#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

SkeletalAnimationTemplate::SkeletalAnimationTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_sourceName()
{
}

SkeletalAnimationTemplate::~SkeletalAnimationTemplate() = default;

CrcString const & SkeletalAnimationTemplate::getSourceName() const
{
	return m_sourceName;
}

void SkeletalAnimationTemplate::setSourceName(CrcString const & sourceName)
{
	m_sourceName = sourceName;
}
