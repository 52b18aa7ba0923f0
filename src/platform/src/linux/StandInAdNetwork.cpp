/*
 * Imitates the ad network's asynchronous calls. Each request records what it needs at once and
 * queues the delegate callback on a NextFrameQueue, so callers see answers only on a later frame.
 * Fetched ads live in m_fetched, keyed by the name makeAdName gives. A successful fetch adds its
 * entry when the answer runs, and show removes it. The number of start-ups and shows and the last
 * publisher user id are kept for the getters.
 */
#include "linux/StandInAdNetwork.h"

#include "shared/core/ErrorReporter.h"

char const * const StandInAdNetwork::cms_notAvailable = "The ad network is not available on this platform.";

StandInAdNetwork::StandInAdNetwork(ServiceSettings::NativeX const & settings) :
	m_settings(settings),
	m_initializations(0),
	m_publisherUserId(),
	m_shows(0),
	m_fetched(),
	m_answers()
{
}

void StandInAdNetwork::setDebugLog(bool)
{
}

void StandInAdNetwork::initialize(std::string const & appId, std::string const & publisherUserId, StartDelegate & delegate)
{
	// The appId is not used; the start-up result depends only on the settings.
	static_cast<void>(appId);
	++m_initializations;
	m_publisherUserId = publisherUserId;
	REPORT_INFORMATION(("StandInAdNetwork: starting"));
	// Both flags must be true for success; out of test mode the start-up fails whatever
	// testInitializes holds.
	if (m_settings.testMode && m_settings.testInitializes)
		m_answers.post([&delegate] { delegate.initialized(); });
	else
		m_answers.post([&delegate] { delegate.failedToInitialize(cms_notAvailable); });
}

bool StandInAdNetwork::isAdFetched(int const placement) const
{
	return isAdFetched(makeAdName(placement));
}

bool StandInAdNetwork::isAdFetched(std::string const & name) const
{
	return m_fetched.find(name) != m_fetched.end();
}

void StandInAdNetwork::fetch(int const placement, std::weak_ptr<AdDelegate> const & delegate)
{
	std::string const name = makeAdName(placement);
	// Out of test mode every fetch reports no ad, whatever testAdOutcome holds.
	if (!m_settings.testMode || m_settings.testAdOutcome == ServiceSettings::AO_noAd)
	{
		answer(delegate, [](AdDelegate & ad) { ad.noAdAvailable(); });
		return;
	}
	if (m_settings.testAdOutcome == ServiceSettings::AO_fetchFailed)
	{
		answer(delegate, [name](AdDelegate & ad) { ad.fetchFailed(name, "the fetch failed"); });
		return;
	}
	// The entry is added when the answer runs, not now, so isAdFetched stays false until the next
	// frame. Placement 3 is stored as "ad3".
	answer(delegate, [this, name, placement](AdDelegate & ad) {
		m_fetched[name] = placement;
		ad.adFetched(name);
	});
}

void StandInAdNetwork::show(std::string const & name, std::weak_ptr<AdDelegate> const & delegate)
{
	// The erase doubles as the check: an ad never fetched, or already shown, fails to show. With
	// showFailed configured, a fetched ad is still removed.
	if (m_fetched.erase(name) == 0 || m_settings.testAdOutcome == ServiceSettings::AO_showFailed)
	{
		answer(delegate, [name](AdDelegate & ad) { ad.showFailed(name, "the ad cannot be shown"); });
		return;
	}
	++m_shows;
	// The dismissal is posted from inside the adShown answer, so it arrives one frame after
	// adShown.
	answer(delegate, [this, name, delegate](AdDelegate & ad) {
		ad.adShown(name);
		// The player closes the ad on the frame after.
		answer(delegate, [name](AdDelegate & closed) { closed.dismissed(name, false); });
	});
}

void StandInAdNetwork::show(int const placement, std::weak_ptr<AdDelegate> const & delegate)
{
	show(makeAdName(placement), delegate);
}

int StandInAdNetwork::getInitializations() const
{
	return m_initializations;
}

std::string const & StandInAdNetwork::getPublisherUserId() const
{
	return m_publisherUserId;
}

int StandInAdNetwork::getShows() const
{
	return m_shows;
}

std::string StandInAdNetwork::makeAdName(int const placement)
{
	// Placement 7 gives "ad7"; showing by placement and showing by name meet on this name.
	return "ad" + std::to_string(placement);
}

void StandInAdNetwork::answer(std::weak_ptr<AdDelegate> const & delegate, std::function<void(AdDelegate &)> call)
{
	// The weak pointer and the call are captured by value, so the caller's arguments need not
	// outlive this call.
	m_answers.post([delegate, call] {
		// Held for the call: the delegate's answer may make its request drop it.
		if (std::shared_ptr<AdDelegate> const alive = delegate.lock())
			call(*alive);
	});
}
