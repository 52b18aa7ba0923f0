/*
 * The base of the object actions: it runs lists and validates while passing over empty entries,
 * and gives default multiplier answers for kinds that scale nothing.
 */
#include "shared/objectAction/ObjectAction.h"

void ObjectAction::performAll(List const & actions, Object & object)
{
	for (std::shared_ptr<ObjectAction const> const & action : actions)
		if (action)
			action->perform(object);
}

void ObjectAction::callValidate(std::shared_ptr<ObjectAction const> const & action, CrcString const & ownerName, void * const context)
{
	if (action)
		action->validate(ownerName, context);
}

ObjectAction::ObjectAction() = default;

ObjectAction::~ObjectAction() = default;

// A kind that reports no factor here leaves getMultiplier's 0 without meaning.
bool ObjectAction::hasMultiplier() const
{
	return false;
}

float ObjectAction::getMultiplier() const
{
	return 0.0f;
}
