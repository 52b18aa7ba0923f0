#include "linux/NativeXImplementation.h"

#include "shared/core/ErrorReporter.h"
#include "shared/event/Event.h"

// ======================================================================

NativeXImplementation::AdEventDelegate::AdEventDelegate(StandInAdNetwork & network) :
	m_network(network),
	m_eventContext()
{
}

void NativeXImplementation::AdEventDelegate::showTheAd(int const placement, std::shared_ptr<LocalEventContext> const & eventContext, std::weak_ptr<AdEventDelegate> const & self)
{
	// The context is kept so that the network's later callbacks can fire on it; before showTheAd,
	// none of them fire anything.
	m_eventContext = eventContext;
	if (m_network.isAdFetched(placement))
		Events::fetchedByPlacement().fire(*m_eventContext, placement, this);
	else
		m_network.fetch(placement, self);
}

void NativeXImplementation::AdEventDelegate::adFetched(std::string const & name)
{
	if (m_eventContext)
		Events::fetchedByName().fire(*m_eventContext, name, this);
}

void NativeXImplementation::AdEventDelegate::noAdAvailable()
{
	// A missing ad, a failed fetch, a failed show and a dismissal all end the request through the
	// same finished event.
	fireFinished();
}

void NativeXImplementation::AdEventDelegate::fetchFailed(std::string const &, std::string const &)
{
	fireFinished();
}

void NativeXImplementation::AdEventDelegate::showFailed(std::string const & name, std::string const & error)
{
	REPORT_INFORMATION(("adFailedToShow: %s didFailWithError: %s", name.c_str(), error.c_str()));
	fireFinished();
}

void NativeXImplementation::AdEventDelegate::adShown(std::string const &)
{
	if (m_eventContext)
		Events::shown().fire(*m_eventContext, this);
}

void NativeXImplementation::AdEventDelegate::dismissed(std::string const &, bool)
{
	fireFinished();
}

void NativeXImplementation::AdEventDelegate::fireFinished()
{
	if (m_eventContext)
		Events::finished().fire(*m_eventContext, this);
}

// ======================================================================

NativeXImplementation::AdRequest::AdRequest(StandInAdNetwork & network, int const placement) :
	m_network(network),
	m_eventContext(std::make_shared<LocalEventContext>()),
	m_delegate(std::make_shared<AdEventDelegate>(network)),
	m_shown(false)
{
	// The subscriptions come before showTheAd, which may fire the fetched event synchronously;
	// subscribing afterwards would miss it.
	Events::fetchedByName().subscribe(*m_eventContext, this, &AdRequest::onFetchedByName);
	Events::fetchedByPlacement().subscribe(*m_eventContext, this, &AdRequest::onFetchedByPlacement);
	Events::finished().subscribe(*m_eventContext, this, &AdRequest::onFinished);
	Events::shown().subscribe(*m_eventContext, this, &AdRequest::onShown);
	m_delegate->showTheAd(placement, m_eventContext, m_delegate);
}

NativeXImplementation::AdRequest::~AdRequest()
{
	// Unsubscribing means the old delegate, which still holds the context, can fire later without
	// reaching this destroyed request.
	Events::fetchedByName().unsubscribe(*m_eventContext, this, &AdRequest::onFetchedByName);
	Events::fetchedByPlacement().unsubscribe(*m_eventContext, this, &AdRequest::onFetchedByPlacement);
	Events::finished().unsubscribe(*m_eventContext, this, &AdRequest::onFinished);
	Events::shown().unsubscribe(*m_eventContext, this, &AdRequest::onShown);
}

bool NativeXImplementation::AdRequest::isShown() const
{
	return m_shown;
}

bool NativeXImplementation::AdRequest::isFinished() const
{
	return !m_delegate;
}

std::shared_ptr<NativeXImplementation::AdEventDelegate> const & NativeXImplementation::AdRequest::getDelegate() const
{
	return m_delegate;
}

void NativeXImplementation::AdRequest::onFetchedByName(std::string const & name, AdEventDelegate * const delegate)
{
	// Events from another delegate, events after the finish and events after a show are ignored.
	if (!m_delegate || m_delegate.get() != delegate || m_shown)
		return;
	// The flag is set before the network is checked, so a later fetch report is ignored even when
	// this one found no ad to show.
	m_shown = true;
	if (m_network.isAdFetched(name))
		m_network.show(name, m_delegate);
}

void NativeXImplementation::AdRequest::onFetchedByPlacement(int const placement, AdEventDelegate * const delegate)
{
	if (!m_delegate || m_delegate.get() != delegate || m_shown)
		return;
	m_shown = true;
	if (m_network.isAdFetched(placement))
		m_network.show(placement, m_delegate);
}

void NativeXImplementation::AdRequest::onFinished(AdEventDelegate * const delegate)
{
	// Only this request's own delegate can end it; the dropped delegate is what isFinished
	// reports.
	if (m_delegate.get() == delegate)
		m_delegate.reset();
}

void NativeXImplementation::AdRequest::onShown(AdEventDelegate *)
{
}

// ======================================================================

void NativeXImplementation::SdkDelegate::initialized()
{
	NativeX::setInitialized(true);
}

void NativeXImplementation::SdkDelegate::failedToInitialize(std::string const & error)
{
	NativeX::setInitialized(false);
	REPORT_INFORMATION(("nativeXSDKFailedToInitializeWithError error: %s", error.c_str()));
}

// ======================================================================

NativeXImplementation::NativeXImplementation(ServiceSettings::NativeX const & settings) :
	m_settings(settings),
	m_network(settings),
	m_sdkDelegate(),
	m_currentRequest()
{
}

NativeXImplementation::~NativeXImplementation() = default;

void NativeXImplementation::start(std::string const & accountId, std::string const & characterId)
{
	// Without a configured application id, the network is never started.
	if (!m_settings.hasAppId)
		return;
	m_network.setDebugLog(false);
	// The publisher user id joins the two ids with an underscore: account 42 and character 7 give
	// "42_7".
	m_network.initialize(m_settings.appId, accountId + "_" + characterId, m_sdkDelegate);
}

void NativeXImplementation::showOffers()
{
	makeRequest(cms_offersPlacement);
}

void NativeXImplementation::showLobbyAd()
{
	makeRequest(cms_lobbyAdPlacement);
}

std::shared_ptr<NativeXImplementation::AdRequest> const & NativeXImplementation::getCurrentRequest() const
{
	return m_currentRequest;
}

StandInAdNetwork & NativeXImplementation::getNetwork()
{
	return m_network;
}

void NativeXImplementation::makeRequest(int const placement)
{
	// The new request replaces the old one; once the last reference to the old one goes, its
	// destructor unsubscribes it.
	m_currentRequest = std::make_shared<AdRequest>(m_network, placement);
}

EventType<int, NativeXImplementation::AdEventDelegate *> const & NativeXImplementation::Events::fetchedByPlacement()
{
	// Each event is a function-local static, built on first use under the language's thread-safe
	// static initialisation.
	static EventType<int, AdEventDelegate *> const s_event("AdFetchedByPlacementEvent");
	return s_event;
}

EventType<std::string const &, NativeXImplementation::AdEventDelegate *> const & NativeXImplementation::Events::fetchedByName()
{
	static EventType<std::string const &, AdEventDelegate *> const s_event("AdFetchedByNameEvent");
	return s_event;
}

EventType<NativeXImplementation::AdEventDelegate *> const & NativeXImplementation::Events::shown()
{
	static EventType<AdEventDelegate *> const s_event("AdShownEvent");
	return s_event;
}

EventType<NativeXImplementation::AdEventDelegate *> const & NativeXImplementation::Events::finished()
{
	static EventType<AdEventDelegate *> const s_event("AdFinishedEvent");
	return s_event;
}
