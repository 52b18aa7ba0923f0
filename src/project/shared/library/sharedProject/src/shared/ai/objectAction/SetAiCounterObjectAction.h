#ifndef INCLUDED_SetAiCounterObjectAction_H
#define INCLUDED_SetAiCounterObjectAction_H

#include "shared/ai/objectAction/AiCounterObjectAction.h"
#include "shared/objectAction/GameObjectAction.h"

// Sets a graph's counter.
//
//   FORM "SCOA" > CHUNK "0000": string "counterName", int32 "newValue", 0 by default
class SetAiCounterObjectAction : public GameObjectAction<SetAiCounterObjectAction, AiCounterObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	SetAiCounterObjectAction();

private:
	char const * getKey() const override;
};

#endif
