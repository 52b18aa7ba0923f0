#ifndef INCLUDED_GrantQuestObjectAction_H
#define INCLUDED_GrantQuestObjectAction_H

#include "shared/objectAction/FileNameObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Grants a quest, named by its template's file name. The zone server acts on it; performing
// does nothing in the client. It describes itself by its class name alone.
//
//   FORM "GQOA" > CHUNK "0000": string "quest"
class GrantQuestObjectAction : public GameObjectAction<GrantQuestObjectAction, FileNameObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::string describe() const override;
	// The file resource validator's report when no file of the quest's name exists.
	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
	char const * getDialogTitle() const override;
	char const * getDirectory() const override;
};

#endif
