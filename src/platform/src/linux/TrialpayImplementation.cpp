/*
 * Holds the state an offer-wall client would be given. start records the user id once the settings
 * carry an application id, and showOffers sends the show_offers event through fireEvent. fireEvent
 * consults the delegate only when started and in test mode; otherwise the delegate logs that there
 * is no wall. The getters read the counters.
 */
#include "linux/TrialpayImplementation.h"

#include "shared/core/ErrorReporter.h"

char const * const TrialpayImplementation::cms_showOffersEvent = "show_offers";

TrialpayImplementation::TrialpayImplementation(ServiceSettings::Trialpay const & settings) :
	m_settings(settings),
	m_delegate(),
	m_started(false),
	m_initializations(0),
	m_clientUserId(),
	m_wallsOpened(0)
{
}

TrialpayImplementation::~TrialpayImplementation() = default;

void TrialpayImplementation::start(std::string const & userId)
{
	// A repeated start only replaces the user id, so initializations stays at 1.
	if (m_started)
	{
		m_clientUserId = userId;
		return;
	}
	// With no application id the client never starts, and every event then goes to unavailable.
	if (m_settings.appId.empty())
		return;
	++m_initializations;
	m_clientUserId = userId;
	m_started = true;
}

void TrialpayImplementation::showOffers()
{
	fireEvent(cms_showOffersEvent);
}

bool TrialpayImplementation::isStarted() const
{
	return m_started;
}

int TrialpayImplementation::getInitializations() const
{
	return m_initializations;
}

std::string const & TrialpayImplementation::getClientUserId() const
{
	return m_clientUserId;
}

int TrialpayImplementation::getWallsOpened() const
{
	return m_wallsOpened;
}

void TrialpayImplementation::fireEvent(std::string const & event)
{
	// The client ignores events before it was started, as the phone's package does.
	if (!m_started || !m_settings.testMode)
	{
		m_delegate.unavailable(event);
		return;
	}
	if (m_delegate.shouldOpen(event))
	{
		++m_wallsOpened;
		REPORT_INFORMATION(("TrialpayImplementation: the offer wall opens for '%s'", event.c_str()));
	}
}

bool TrialpayImplementation::Delegate::shouldOpen(std::string const &) const
{
	return true;
}

void TrialpayImplementation::Delegate::unavailable(std::string const & event) const
{
	REPORT_INFORMATION(("TrialpayImplementation: no offer wall for '%s' on this platform", event.c_str()));
}
