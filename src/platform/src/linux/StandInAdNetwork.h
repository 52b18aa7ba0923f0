#ifndef INCLUDED_StandInAdNetwork_H
#define INCLUDED_StandInAdNetwork_H

#include "linux/NextFrameQueue.h"
#include "linux/ServiceSettings.h"

#include <map>
#include <memory>
#include <string>

// The ad network's client package on Linux: the calls and callbacks the ad service uses.
//
// Implemented: start-up with an application id and a publisher user id, ads fetched per
// placement and shown by name or placement, each answer on the next frame. An ad is shown
// once: showing it takes it out of the fetched ones.
// Not available: a real network. Out of test mode the start-up fails and no ad is ever
// available. In test mode the start-up succeeds (or fails when configured so) and every
// fetch takes the configured outcome: shown (fetched, then shown, then dismissed on the
// frame after), noAd, fetchFailed or showFailed.
class StandInAdNetwork
{
public:
	static char const * const cms_notAvailable;

	// The start-up delegate.
	class StartDelegate
	{
	public:
		virtual ~StartDelegate() = default;
		virtual void initialized() = 0;
		virtual void failedToInitialize(std::string const & error) = 0;
	};

	// One ad's delegate: the fetch and show callbacks. A delegate gone before its answer
	// receives nothing.
	class AdDelegate
	{
	public:
		virtual ~AdDelegate() = default;
		virtual void adFetched(std::string const & name) = 0;
		virtual void noAdAvailable() = 0;
		virtual void fetchFailed(std::string const & name, std::string const & error) = 0;
		virtual void showFailed(std::string const & name, std::string const & error) = 0;
		virtual void adShown(std::string const & name) = 0;
		virtual void dismissed(std::string const & name, bool converted) = 0;
	};

	explicit StandInAdNetwork(ServiceSettings::NativeX const & settings);

	void setDebugLog(bool enabled);
	// The start-up delegate must outlive the network.
	void initialize(std::string const & appId, std::string const & publisherUserId, StartDelegate & delegate);
	bool isAdFetched(int placement) const;
	bool isAdFetched(std::string const & name) const;
	void fetch(int placement, std::weak_ptr<AdDelegate> const & delegate);
	void show(std::string const & name, std::weak_ptr<AdDelegate> const & delegate);
	void show(int placement, std::weak_ptr<AdDelegate> const & delegate);

	int getInitializations() const;
	std::string const & getPublisherUserId() const;
	int getShows() const;

	// The name of the ad fetched for a placement.
	static std::string makeAdName(int placement);

private:
	// Calls the delegate when it is still there.
	void answer(std::weak_ptr<AdDelegate> const & delegate, std::function<void(AdDelegate &)> call);

	ServiceSettings::NativeX const m_settings;
	int m_initializations;
	std::string m_publisherUserId;
	int m_shows;
	// The fetched ads by name, with their placements.
	std::map<std::string, int> m_fetched;
	NextFrameQueue m_answers;
};

#endif
