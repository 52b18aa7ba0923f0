#ifndef INCLUDED_DeactivateQuestTagObjectAction_H
#define INCLUDED_DeactivateQuestTagObjectAction_H

#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/NameObjectAction.h"

// Deactivates a quest tag on the player. The zone server acts on it; performing does nothing
// in the client. The editor offers the quest-tag table's tags.
//
//   FORM "DQTA" > CHUNK "0000": string "quest tag"
class DeactivateQuestTagObjectAction : public GameObjectAction<DeactivateQuestTagObjectAction, NameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	// Warns "[%s] references bad quest tag [%s]" (owner, tag) for a tag the table lacks.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	std::vector<CrcString> getChoices() const override;
};

#endif
