/*
 * Forwards character option changes that the client makes to the zone server, as a message fired
 * through an event on the owning object.
 */
#include "shared/player/ClientPlayerProperty.h"

#include "shared/game/SessionEvents.h"

#include "shared/player/PlayerMessages.h"

#include "shared/object/Object.h"

ClientPlayerProperty::ClientPlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	PlayerProperty(owner, propertyTemplate)
{
}

ClientPlayerProperty::~ClientPlayerProperty() = default;

void ClientPlayerProperty::onCharacterOptionChanged(uint32 const optionId, int32 const value, bool, bool const send)
{
	// A value the server set is never sent back to it.
	if (!send)
		return;
	// The network id and the value are cast to uint32, so a value of -1 goes out as 4294967295.
	SetCharacterOptionMessage const message(static_cast<uint32>(getOwner().getNetworkId()), optionId, static_cast<uint32>(value));
	SendMessageToZoneServiceEvent::fire(getOwner(), message);
}
