#ifndef INCLUDED_AnimationStateModifierObjectAction_H
#define INCLUDED_AnimationStateModifierObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// The shape of the two actions that name an animation-state modifier for the zone server to
// add or remove; performing does nothing in the client.
//
//   FORM <tag> > FORM "0000" > CHUNK "DATA": string "modifier"
//
// The editor selects the modifier among the animation-state modifier table's names;
// validation warns for a name the table lacks (an empty name passes).
class AnimationStateModifierObjectAction : public ObjectAction
{
public:
	CrcString const & getModifier() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <modifier>".
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_modifier;
};

class AddAnimationStateModifierObjectAction : public GameObjectAction<AddAnimationStateModifierObjectAction, AnimationStateModifierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

class RemoveAnimationStateModifierObjectAction : public GameObjectAction<RemoveAnimationStateModifierObjectAction, AnimationStateModifierObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;
};

#endif
