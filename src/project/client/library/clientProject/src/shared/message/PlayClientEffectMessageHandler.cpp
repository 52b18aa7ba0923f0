/*
 * Plays a client-effect file, found by its CRC, at a known object's world transform, with a second
 * object as its target, then adds the effect to the world.
 */
#include "shared/message/PlayClientEffectMessageHandler.h"

#include "shared/network/ZoneHandlerTargets.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/message/AssetName.h"
#include "shared/message/MessageValidator.h"
#include "shared/object/Object.h"

namespace PlayClientEffectMessageHandlerNamespace
{
	MessageValidatorTrue ms_validator;
}

PlayClientEffectMessageHandler::PlayClientEffectMessageHandler() :
	ZoneMessageHandler("PlayClientEffectMessageHandler", &PlayClientEffectMessageHandlerNamespace::ms_validator)
{
}

void PlayClientEffectMessageHandler::handleMessage(NetworkConnection & connection, PlayClientEffectMessage const & message)
{
	std::shared_ptr<Object> const object = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getObjectId()));
	if (!object)
		return;
	uint32 const effectCrc = static_cast<uint32>(message.getClientEffectId());
	// Looked up with the "cef" extension. An unknown CRC gives an empty name, which ends the
	// handler.
	CrcString const effectName = AssetName::findOrWarn(effectCrc, "cef", "cef, PlayClientEffectMessageHandler");
	if (effectName.isEmpty())
		return;
	// Objects without a client data interface get no effect.
	std::shared_ptr<ClientDataProperty::ClientDataInterface> const clientData = GetClientDataInterfaceQuery::query(*object);
	if (!clientData)
		return;
	// Not checked, so it may be empty when passed to the creation below.
	std::shared_ptr<Object> const other = ZoneHandlerTargets::findObject(connection, static_cast<uint32>(message.getOtherObjectId()));
	// Empty when the effect's once-per-session or once-per-zone rule holds it back.
	std::shared_ptr<Object> const effect = ClientEffectObject::create(clientData, effectName, object->getTransform_o2w(), other);
	// The transform is the object's at this moment. The effect is added to the world only when it
	// was created.
	if (effect)
		effect->addToWorld();
}
