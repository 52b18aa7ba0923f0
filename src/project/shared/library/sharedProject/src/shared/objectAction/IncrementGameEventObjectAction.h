#ifndef INCLUDED_IncrementGameEventObjectAction_H
#define INCLUDED_IncrementGameEventObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/NameObjectAction.h"

// Counts a game event for the player. The zone server keeps the player's record; performing does nothing
// here. The editor offers the game events sorted by text.
//
//   FORM "IGEO" > CHUNK "0000": string "GameEvent"
class IncrementGameEventObjectAction : public GameObjectAction<IncrementGameEventObjectAction, NameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns "%s: unknown game event '%s'" (owner, name) for a name the table lacks; the
	// empty name passes.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
