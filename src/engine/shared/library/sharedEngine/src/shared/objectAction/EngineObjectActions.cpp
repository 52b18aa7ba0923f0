/*
 * Installs the object action factory, then the stub action.
 */
#include "shared/objectAction/EngineObjectActions.h"

#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectAction/StubObjectAction.h"

void EngineObjectActions::install()
{
	ObjectActionFactory::install();
	StubObjectAction::install();
}
