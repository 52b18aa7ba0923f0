#ifndef INCLUDED_PairedMultiplierObjectAction_H
#define INCLUDED_PairedMultiplierObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/MultiplierObjectAction.h"

// The adding and removing multiplier and chance kinds, which come in pairs so that data that
// adds a factor can take the same factor away again: they answer the multiplier hooks with
// their value and give their tag without an instance, from which the elixir validator builds
// its pairs. The deprecated "Set" kinds derive from GameObjectAction directly and keep the
// base answers.
template <class Kind>
class PairedMultiplierObjectAction : public GameObjectAction<Kind, MultiplierObjectAction>
{
public:
	static Tag getClassTag()
	{
		return Kind::cms_tag;
	}

	bool hasMultiplier() const override
	{
		return true;
	}

	float getMultiplier() const override
	{
		return this->getValue();
	}
};

#endif
