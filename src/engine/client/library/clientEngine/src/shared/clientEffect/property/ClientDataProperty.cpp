/*
 * Implements the per-object holder behind two queries. The constructor subscribes four handlers on
 * the owner's event context. Two setters store a weak pointer taken from their event, and two
 * query handlers lock that pointer and return it, which gives an empty pointer once the target is
 * destroyed. The nested data-source base supplies default answers and a camera-modifier list. The
 * query structs wrap function-local query types that are created on first use.
 */
#include "shared/clientEffect/property/ClientDataProperty.h"

#include "shared/clientEffect/CameraModifier.h"
#include "shared/graphics/GraphicsWorld.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace ClientDataPropertyNamespace
{
	char const * const cms_clientDataPropertyName = "ClientDataProperty";
	uint32 const cms_clientDataPropertyId = Crc::calculate(cms_clientDataPropertyName);
}

using namespace ClientDataPropertyNamespace;

// ======================================================================

ClientDataProperty::ClientDataInterface::~ClientDataInterface() = default;

bool ClientDataProperty::ClientDataInterface::areCameraEffectsEnabled() const
{
	return true;
}

void ClientDataProperty::ClientDataInterface::handleGameEvent(CrcString const & /*eventName*/, CrcString const & /*context*/)
{
}

void ClientDataProperty::ClientDataInterface::addCameraModifier(std::shared_ptr<CameraModifier> const & modifier)
{
	// Held by shared pointer, so the source keeps each modifier alive until alterList drops it
	// from the list.
	m_cameraModifiers.push_back(modifier);
}

void ClientDataProperty::ClientDataInterface::alterCameraModifiers(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float const elapsedSeconds)
{
	// The owner given is passed through to alterList unchanged; this class only owns the list that
	// gets run.
	CameraModifier::alterList(m_cameraModifiers, camera, flags, owner, elapsedSeconds);
}

// ======================================================================

uint32 ClientDataProperty::getClassPropertyId()
{
	return cms_clientDataPropertyId;
}

EventType<std::shared_ptr<ClientDataProperty::ClientDataInterface> const &> const & ClientDataProperty::getSetClientDataInterfaceEvent()
{
	// A function-local static, built on the first call, so the event exists before any property's
	// constructor subscribes to it, whatever the order of static initialization.
	static EventType<std::shared_ptr<ClientDataInterface> const &> const s_event("SetClientDataInterfaceEvent");
	return s_event;
}

void ClientDataProperty::addIfMissing(Object & object)
{
	// The lookup is by id, so a second call on the same object adds nothing.
	if (!object.getProperty(cms_clientDataPropertyId))
		object.addProperty(std::shared_ptr<Property>(new ClientDataProperty(object)));
}

ClientDataProperty::ClientDataProperty(Object & owner) :
	Property(owner),
	m_owner(owner.weak_from_this()),
	m_graphicsWorld(),
	m_clientDataInterface()
{
	// Each handler is registered on the owner itself, so queries and events sent to other objects
	// never reach this property.
	GetGraphicsWorldQuery::get().subscribe(owner, this, &ClientDataProperty::onGetGraphicsWorld);
	GraphicsWorld::getSetGraphicsWorldEvent().subscribe(owner, this, &ClientDataProperty::onSetGraphicsWorld);
	GetClientDataInterfaceQuery::get().subscribe(owner, this, &ClientDataProperty::onGetClientDataInterface);
	getSetClientDataInterfaceEvent().subscribe(owner, this, &ClientDataProperty::onSetClientDataInterface);
}

// An owner that is already gone took its event context, and with it the subscriptions.
ClientDataProperty::~ClientDataProperty()
{
	if (m_owner.expired())
		return;
	Object & owner = getOwner();
	GetGraphicsWorldQuery::get().unsubscribe(owner, this, &ClientDataProperty::onGetGraphicsWorld);
	GraphicsWorld::getSetGraphicsWorldEvent().unsubscribe(owner, this, &ClientDataProperty::onSetGraphicsWorld);
	GetClientDataInterfaceQuery::get().unsubscribe(owner, this, &ClientDataProperty::onGetClientDataInterface);
	getSetClientDataInterfaceEvent().unsubscribe(owner, this, &ClientDataProperty::onSetClientDataInterface);
}

uint32 ClientDataProperty::getPropertyId() const
{
	return cms_clientDataPropertyId;
}

char const * ClientDataProperty::getPropertyName() const
{
	return cms_clientDataPropertyName;
}

bool ClientDataProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cms_clientDataPropertyId;
}

bool ClientDataProperty::needsAlter() const
{
	return false;
}

std::shared_ptr<GraphicsWorld> ClientDataProperty::onGetGraphicsWorld()
{
	// Empty when no world has been set, or when the world has since been destroyed.
	return m_graphicsWorld.lock();
}

void ClientDataProperty::onSetGraphicsWorld(std::shared_ptr<GraphicsWorld> const & graphicsWorld)
{
	m_graphicsWorld = graphicsWorld;
}

std::shared_ptr<ClientDataProperty::ClientDataInterface> ClientDataProperty::onGetClientDataInterface()
{
	return m_clientDataInterface.lock();
}

void ClientDataProperty::onSetClientDataInterface(std::shared_ptr<ClientDataInterface> const & clientDataInterface)
{
	m_clientDataInterface = clientDataInterface;
}

// ======================================================================

QueryType<std::shared_ptr<GraphicsWorld>> const & GetGraphicsWorldQuery::get()
{
	// Function-local like the set event above, for the same reason: it is built on first use.
	static QueryType<std::shared_ptr<GraphicsWorld>> const s_query("GetGraphicsWorldQuery");
	return s_query;
}

std::shared_ptr<GraphicsWorld> GetGraphicsWorldQuery::query(EventContextOwner & object, std::shared_ptr<GraphicsWorld> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}

QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const & GetClientDataInterfaceQuery::get()
{
	static QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const s_query("GetClientDataInterfaceQuery");
	return s_query;
}

std::shared_ptr<ClientDataProperty::ClientDataInterface> GetClientDataInterfaceQuery::query(EventContextOwner & object, std::shared_ptr<ClientDataProperty::ClientDataInterface> const & defaultAnswer)
{
	return get().ask(object, defaultAnswer);
}
