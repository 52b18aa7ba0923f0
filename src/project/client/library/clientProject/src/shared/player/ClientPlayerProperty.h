#ifndef INCLUDED_ClientPlayerProperty_H
#define INCLUDED_ClientPlayerProperty_H

#include "shared/player/PlayerProperty.h"

// The player property the client makes: a character option that the client itself changed
// (the send flag set) goes to the zone server; one that came from the server stays here.
// It keeps no state of its own.
class ClientPlayerProperty : public PlayerProperty
{
public:
	ClientPlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientPlayerProperty() override;

protected:
	// Sends "SetCharacterOption" (the owner's network id, the option and the value) through
	// "SendMessageToZoneServiceEvent" on the owner when send is set.
	void onCharacterOptionChanged(uint32 optionId, int32 value, bool third, bool send) override;
};

#endif
