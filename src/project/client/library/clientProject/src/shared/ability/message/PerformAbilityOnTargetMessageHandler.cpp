/*
 * Handles a perform-on-target notice in a fixed order: the target object first, then the "abt"
 * file name of the ability CRC, then the template from AbilityTemplateList, and last the
 * performer. A missing target, name or template ends the handling. Only the name miss is warned
 * about. AbilityInterface::onPerformedOnTarget receives the performer and template by reference
 * and the target as its shared pointer.
 */
#include "shared/ability/message/PerformAbilityOnTargetMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/ability/AbilityInterface.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace PerformAbilityOnTargetMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PerformAbilityOnTargetMessageHandler::PerformAbilityOnTargetMessageHandler() :
	ZoneMessageHandler("PerformAbilityOnTargetMessageHandler", &PerformAbilityOnTargetMessageHandlerNamespace::ms_validator)
{
}

void PerformAbilityOnTargetMessageHandler::handleMessage(NetworkConnection & connection, PerformAbilityOnTargetMessage const & message)
{
	std::shared_ptr<Object> const target = ZoneHandlerTargets::findObject(connection, message.getTargetId());
	// The target is resolved first, so a notice about an unknown target costs no file or template
	// lookup.
	if (!target)
		return;
	CrcString name;
	if (!FileSystem::findFileNameByCrc(message.getAbilityNameCrc(), "abt", name))
	{
		// The CRC is printed as eight hex digits, which makes the missing asset easy to search
		// for.
		WARNING(true, ("Unable to determine asset name for asset crc 0x%08x (ability template, PerformAbilityOnTargetMessage)", message.getAbilityNameCrc()));
		return;
	}
	std::shared_ptr<AbilityTemplate const> const abilityTemplate = AbilityTemplateList::fetch(name);
	// A name that resolves but whose template cannot be fetched returns silently.
	if (!abilityTemplate)
		return;
	// The notice names its caster; a performer this client does not know leaves nothing to aim from.
	std::shared_ptr<Object> const performer = ZoneHandlerTargets::findObject(connection, message.getPerformerId());
	if (performer)
		AbilityInterface::onPerformedOnTarget(*performer, target, *abilityTemplate);
}
