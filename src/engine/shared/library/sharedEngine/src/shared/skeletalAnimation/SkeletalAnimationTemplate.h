#ifndef INCLUDED_SkeletalAnimationTemplate_H
#define INCLUDED_SkeletalAnimationTemplate_H

#include "shared/core/CrcString.h"
#include "shared/resource/FileResource.h"

#include <memory>

class SkeletalAnimation;
class SkeletalBoneMask;
class SkeletonTemplate;

// The base of every skeletal animation file, fetched through SkeletalAnimationTemplateList.
// The kinds, and what they make, live in the client engine; shared code only names them.
class SkeletalAnimationTemplate : public FileResource
{
public:
	explicit SkeletalAnimationTemplate(CrcString const & fileName);
	~SkeletalAnimationTemplate() override;

	// The file the animation was exported from; empty when the file does not say.
	CrcString const & getSourceName() const;

	// A playing instance on the skeleton, writing only the mask's bones (every bone without one).
	virtual std::shared_ptr<SkeletalAnimation> createAnimation(std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate, std::shared_ptr<SkeletalBoneMask const> const & boneMask, int priority, bool additive, bool rotationOnly, bool movement, bool showShadowBlob, bool looping) const = 0;

protected:
	void setSourceName(CrcString const & sourceName);

private:
	CrcString m_sourceName;
};

#endif
