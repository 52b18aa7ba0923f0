/*
 * Keeps one installed factory for client data properties, passes creation requests to it and
 * ignores them while none is installed. It also defines the named event that gives an object its
 * client data interface and the named query that asks an object for that interface.
 */
#include "shared/clientEffect/ClientDataProperty.h"

#include "shared/object/Object.h"

namespace ClientDataPropertyNamespace
{
	// Not owned here; installing null turns create back into doing nothing.
	ClientDataProperty::Implementation * ms_clientData = nullptr;
}

using namespace ClientDataPropertyNamespace;

ClientDataProperty::ClientDataInterface::~ClientDataInterface() = default;
ClientDataProperty::Implementation::~Implementation() = default;

void ClientDataProperty::install(Implementation * const implementation) { ms_clientData = implementation; }

void ClientDataProperty::create(std::shared_ptr<Object> const & object)
{
	// Without an installed implementation the object simply gets no property.
	if (ms_clientData)
		ms_clientData->create(object);
}

EventType<std::shared_ptr<ClientDataProperty::ClientDataInterface> const &> const & ClientDataProperty::getSetClientDataInterfaceEvent()
{
	// Built on first use, so the event exists before any caller subscribes or fires through it.
	static EventType<std::shared_ptr<ClientDataInterface> const &> const s_event("SetClientDataInterfaceEvent");
	return s_event;
}

QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const & GetClientDataInterfaceQuery::get()
{
	static QueryType<std::shared_ptr<ClientDataProperty::ClientDataInterface>> const s_query("GetClientDataInterfaceQuery");
	return s_query;
}

std::shared_ptr<ClientDataProperty::ClientDataInterface> GetClientDataInterfaceQuery::query(EventContextOwner & object, std::shared_ptr<ClientDataProperty::ClientDataInterface> const & defaultAnswer)
{
	// When nothing on the object answers, the caller's default comes back, which is null unless
	// one is given.
	return get().ask(object, defaultAnswer);
}
