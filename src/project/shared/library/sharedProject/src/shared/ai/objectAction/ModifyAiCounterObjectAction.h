#ifndef INCLUDED_ModifyAiCounterObjectAction_H
#define INCLUDED_ModifyAiCounterObjectAction_H

#include "shared/ai/objectAction/AiCounterObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Adds a number to a graph's counter.
//
//   FORM "MCOA" > CHUNK "0000": string "counterName", int32 "modifier", 1 by default
//
// A modifier of 0 warns, before the counter is looked up.
class ModifyAiCounterObjectAction : public GameObjectAction<ModifyAiCounterObjectAction, AiCounterObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	ModifyAiCounterObjectAction();

	void validate(CrcString const & ownerName, void * context) const override;

private:
	char const * getKey() const override;
};

#endif
