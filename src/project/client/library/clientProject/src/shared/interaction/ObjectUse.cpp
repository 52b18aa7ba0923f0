/*
 * Resolves a use message to the usable property template of the named object template, plus the
 * two objects. The user and the used object may come back empty while find still returns true, so
 * callers must check them.
 */
#include "shared/interaction/ObjectUse.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/message/AssetName.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/usable/UsablePropertyTemplate.h"

bool ObjectUse::find(NetworkConnection & connection, UseObjectMessage const & message, ObjectUse & use)
{
	// The template the message names decides, not the objects in the world.
	CrcString const name = AssetName::find(message.getObjectTemplateCrc(), "obt");
	// A template crc with no known name gives an empty name and stops before any fetch.
	if (name.isEmpty())
		return false;
	std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(name);
	// A failed fetch yields null here rather than being dereferenced.
	use.usable = objectTemplate ? std::dynamic_pointer_cast<UsablePropertyTemplate const>(objectTemplate->getPropertyTemplate(UsablePropertyTemplate::cms_tag)) : nullptr;
	if (!use.usable)
		return false;
	use.user = ZoneHandlerTargets::findObject(connection, message.getUserId());
	use.usableObject = ZoneHandlerTargets::findObject(connection, message.getUsableId());
	return true;
}
