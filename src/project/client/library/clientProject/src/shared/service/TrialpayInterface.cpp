/*
 * Keeps the offer-wall user id and forwards start and show calls to one installed implementation.
 * setUserId always stores the id without its braces, but starts the service only while the switch
 * is on. While the switch is off, showOffers lets only administrators through, and starts the
 * service with the stored id first.
 */
#include "shared/service/TrialpayInterface.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/service/BracedId.h"

#include "shared/userInterface/IsAdminQuery.h"
#include "shared/userInterface/UiParameterTable.h"

#include "shared/event/EventContext.h"

namespace TrialpayInterfaceNamespace
{
	TrialpayInterface::Implementation * ms_trialpayImplementation = nullptr;
	std::string ms_userId;
}

using namespace TrialpayInterfaceNamespace;

TrialpayInterface::Implementation::~Implementation() = default;

void TrialpayInterface::install(Implementation * const implementation)
{
	ms_trialpayImplementation = implementation;
	// The stored id went with the previous implementation, so setUserId must be called again after
	// an install.
	ms_userId.clear();
}

TrialpayInterface::Implementation * TrialpayInterface::getImplementation()
{
	return ms_trialpayImplementation;
}

void TrialpayInterface::setUserId(std::string const & id)
{
	ms_userId = BracedId::removeBraces(id);
	if (ClientGameConfig::getTrialpayEnabled() && ms_trialpayImplementation)
		ms_trialpayImplementation->start(ms_userId);
}

std::string const & TrialpayInterface::getUserId()
{
	return ms_userId;
}

void TrialpayInterface::showOffers()
{
	if (!ms_trialpayImplementation)
		return;
	if (!ClientGameConfig::getTrialpayEnabled())
	{
		// Administrators may open the wall while it is switched off; it was never started then.
		if (!IsAdminQuery::query(UiParameterTable::getLocalEventContext(), false))
			return;
		// Runs on every administrator open while the switch is off, because setUserId never starts
		// the service in that state.
		ms_trialpayImplementation->start(ms_userId);
	}
	ms_trialpayImplementation->showOffers();
}
