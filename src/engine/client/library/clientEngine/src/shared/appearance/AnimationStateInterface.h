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

	// Asked for every hierarchy every frame: inline.
	uint32 getControlFlags() const { return m_controlFlags; }
	void setControlFlags(uint32 const controlFlags) { m_controlFlags = controlFlags; }

private:
	uint32 m_controlFlags;
};

#endif
