/*
 * Hooks an object's client-effect events to its template while the object is in the world.
 * addedToWorld subscribes four handlers on the owner, plays "_onCreate" directly and, if an
 * ancestor rather than the owner carries the network id, also subscribes the play handler there.
 * removedFromWorld drops the same subscriptions and plays "_onDestroy". Disable and enable events
 * keep a per-id count in m_disabledEvents. The play and length handlers check that count before
 * asking the template, and it survives leaving the world.
 */
#include "shared/clientEffect/property/ClientEffectEventProperty.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/clientEffect/property/ClientEffectEventPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace ClientEffectEventPropertyNamespace
{
	char const * const cms_clientEffectEventPropertyName = "ClientEffectEventProperty";
	uint32 const cms_clientEffectEventPropertyId = Crc::calculate(cms_clientEffectEventPropertyName);
	uint32 const cms_onCreateId = Crc::calculate("_onCreate");
	uint32 const cms_onDestroyId = Crc::calculate("_onDestroy");

	// The owner itself or its first ancestor with a network id; none when the chain has none.
	std::shared_ptr<Object> findNetworkedObject(Object & owner)
	{
		// shared_from_this needs the owner to be held by a shared_ptr. The loop then climbs
		// parents until one has a non-zero network id, and yields null once it passes the root.
		std::shared_ptr<Object> object = owner.shared_from_this();
		while (object && object->getNetworkId() == 0)
			object = object->getParent();
		return object;
	}
}

using namespace ClientEffectEventPropertyNamespace;

EventType<uint32> const & DisableClientEffectEventEvent::get()
{
	// Function-local static, built on first call: subscribers and firers all reach this one
	// instance through get.
	static EventType<uint32> const event("DisableClientEffectEventEvent");
	return event;
}

void DisableClientEffectEventEvent::fire(EventContextOwner & object, uint32 const eventId)
{
	get().fire(object, eventId);
}

EventType<uint32> const & EnableClientEffectEventEvent::get()
{
	static EventType<uint32> const event("EnableClientEffectEventEvent");
	return event;
}

void EnableClientEffectEventEvent::fire(EventContextOwner & object, uint32 const eventId)
{
	get().fire(object, eventId);
}

QueryType<float, uint32> const & GetClientEffectEventLengthQuery::get()
{
	static QueryType<float, uint32> const query("GetClientEffectEventLengthQuery");
	return query;
}

float GetClientEffectEventLengthQuery::query(EventContextOwner & object, uint32 const eventId)
{
	// 0.0f is the default handed to ask, the same value onGetLength gives for a disabled or
	// unknown id.
	return get().ask(object, 0.0f, eventId);
}

// ======================================================================

uint32 ClientEffectEventProperty::getClassPropertyId()
{
	return cms_clientEffectEventPropertyId;
}

ClientEffectEventProperty::ClientEffectEventProperty(Object & owner, std::shared_ptr<ClientEffectEventPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_disabledEvents(),
	m_networkedAncestor()
{
}

ClientEffectEventProperty::~ClientEffectEventProperty() = default;

uint32 ClientEffectEventProperty::getPropertyId() const
{
	return cms_clientEffectEventPropertyId;
}

char const * ClientEffectEventProperty::getPropertyName() const
{
	return cms_clientEffectEventPropertyName;
}

bool ClientEffectEventProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_clientEffectEventPropertyId;
}

bool ClientEffectEventProperty::needsAlter() const
{
	return false;
}

void ClientEffectEventProperty::addedToWorld()
{
	Object & owner = getOwner();
	GetClientEffectEventLengthQuery::get().subscribe(owner, this, &ClientEffectEventProperty::onGetLength);
	DisableClientEffectEventEvent::get().subscribe(owner, this, &ClientEffectEventProperty::onDisable);
	EnableClientEffectEventEvent::get().subscribe(owner, this, &ClientEffectEventProperty::onEnable);
	PlayClientEffectEventEvent::get().subscribe(owner, this, &ClientEffectEventProperty::onPlayClientEffectEvent);

	// Called directly rather than fired, with no target. m_disabledEvents is not cleared on
	// leaving the world, so if "_onCreate" was disabled twice and enabled once before an exit, it
	// stays suppressed on the next entry.
	onPlayClientEffectEvent(nullptr, cms_onCreateId);

	std::shared_ptr<Object> const networked = findNetworkedObject(owner);
	// Skipped when the owner is itself the networked object, which the subscription above already
	// covers.
	if (networked && networked.get() != &owner)
	{
		PlayClientEffectEventEvent::get().subscribe(*networked, this, &ClientEffectEventProperty::onPlayClientEffectEvent);
		m_networkedAncestor = networked;
	}
}

void ClientEffectEventProperty::removedFromWorld()
{
	Object & owner = getOwner();
	GetClientEffectEventLengthQuery::get().unsubscribe(owner, this, &ClientEffectEventProperty::onGetLength);
	DisableClientEffectEventEvent::get().unsubscribe(owner, this, &ClientEffectEventProperty::onDisable);
	EnableClientEffectEventEvent::get().unsubscribe(owner, this, &ClientEffectEventProperty::onEnable);
	PlayClientEffectEventEvent::get().unsubscribe(owner, this, &ClientEffectEventProperty::onPlayClientEffectEvent);

	// Played after the subscriptions are gone, but as a direct call it still reaches the template
	// unless the id is disabled.
	onPlayClientEffectEvent(nullptr, cms_onDestroyId);

	// If the ancestor has already been destroyed, lock yields null and nothing is unsubscribed.
	if (std::shared_ptr<Object> const networked = m_networkedAncestor.lock())
		PlayClientEffectEventEvent::get().unsubscribe(*networked, this, &ClientEffectEventProperty::onPlayClientEffectEvent);
	// Cleared so that a later entry with no networked ancestor, which leaves the field untouched,
	// does not unsubscribe from the old ancestor at its exit.
	m_networkedAncestor.reset();
}

void ClientEffectEventProperty::onPlayClientEffectEvent(std::shared_ptr<Object> const & target, uint32 const eventId)
{
	// Any key present means disabled, because onEnable erases an id rather than letting its count
	// reach zero. A null template plays nothing.
	if (m_disabledEvents.count(eventId) != 0 || !m_template)
		return;
	m_template->playEvent(eventId, getOwner(), target);
}

float ClientEffectEventProperty::onGetLength(uint32 const eventId)
{
	if (m_disabledEvents.count(eventId) != 0 || !m_template)
		return 0.0f;
	return m_template->getEventLength(eventId);
}

void ClientEffectEventProperty::onDisable(uint32 const eventId)
{
	// operator[] inserts 0 for a new id and counts up, so disables nest.
	++m_disabledEvents[eventId];
}

void ClientEffectEventProperty::onEnable(uint32 const eventId)
{
	std::map<uint32, int32>::iterator const found = m_disabledEvents.find(eventId);
	if (found == m_disabledEvents.end())
		return;
	// Worked example: disable, disable gives 2; enable gives 1; the next enable finds 1 and erases
	// the key, so count() sees the id as enabled again. An enable with no entry returns early
	// instead of going negative.
	if (found->second <= 1)
		m_disabledEvents.erase(found);
	else
		--found->second;
}
