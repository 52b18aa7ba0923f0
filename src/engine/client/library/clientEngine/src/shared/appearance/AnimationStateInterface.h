#ifndef INCLUDED_AnimationStateInterface_H
#define INCLUDED_AnimationStateInterface_H

#include "shared/core/Types.h"

// What an animated appearance hands its animation-state hierarchy each frame: its owner's
// control flags, 1 until the appearance first stores them.
class AnimationStateInterface
{
public:
	AnimationStateInterface();
	virtual ~AnimationStateInterface();
	AnimationStateInterface(AnimationStateInterface const &) = delete;
	AnimationStateInterface & operator=(AnimationStateInterface const &) = delete;

	uint32 getControlFlags() const;
	void setControlFlags(uint32 controlFlags);

private:
	uint32 m_controlFlags;
};

#endif
