#ifndef INCLUDED_ClientEffectEventProperty_H
#define INCLUDED_ClientEffectEventProperty_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/property/Property.h"

#include <map>
#include <memory>

class ClientEffectEventPropertyTemplate;

// "DisableClientEffectEventEvent" (event id), fired on an object: the event stops playing
// there until as many enables have come.
struct DisableClientEffectEventEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & object, uint32 eventId);
};

// "EnableClientEffectEventEvent" (event id): undoes one disable; nothing for an id that is
// not disabled.
struct EnableClientEffectEventEvent
{
	static EventType<uint32> const & get();
	static void fire(EventContextOwner & object, uint32 eventId);
};

// "GetClientEffectEventLengthQuery" (event id), asked on an object: the seconds its effects
// for the event last (the greatest end of their time ranges); 0 when the event is disabled,
// not listed or the object has no property.
struct GetClientEffectEventLengthQuery
{
	static QueryType<float, uint32> const & get();
	static float query(EventContextOwner & object, uint32 eventId);
};

// Turns client-effect events fired at its object into client effects, by its template. While
// the object is in the world it hears "PlayClientEffectEventEvent" on the object and, when the
// object has no network id of its own, on its nearest networked ancestor (so an item hung on a
// character plays the character's events); it plays "_onCreate" on every entry into the world
// and "_onDestroy" on every exit.
class ClientEffectEventProperty : public Property
{
public:
	// The CRC-32C of "ClientEffectEventProperty".
	static uint32 getClassPropertyId();

	ClientEffectEventProperty(Object & owner, std::shared_ptr<ClientEffectEventPropertyTemplate const> const & propertyTemplate);
	~ClientEffectEventProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void addedToWorld() override;
	void removedFromWorld() override;

	void onPlayClientEffectEvent(std::shared_ptr<Object> const & target, uint32 eventId);

private:
	float onGetLength(uint32 eventId);
	void onDisable(uint32 eventId);
	void onEnable(uint32 eventId);

	std::shared_ptr<ClientEffectEventPropertyTemplate const> const m_template;
	std::map<uint32, int32> m_disabledEvents;
	// Where the ancestor's subscription went: the object may have been moved under another
	// parent before it leaves the world.
	std::weak_ptr<Object> m_networkedAncestor;
};

#endif
