#ifndef INCLUDED_NativeXImplementation_H
#define INCLUDED_NativeXImplementation_H

#include "linux/ServiceSettings.h"
#include "linux/StandInAdNetwork.h"

#include "shared/service/NativeX.h"

#include "shared/event/Event.h"

#include <memory>
#include <string>


// The ad service on Linux (NativeX::Implementation), over the stand-in ad network
// (StandInAdNetwork, whose header says what it serves).
//
// Implemented: the network's start with the publisher user id "account_character" when an
// application id is configured, its start-up result handed to the facade; one ad request at
// a time (the offer list at placement 9, the lobby ad at placement 0), each with an event
// context of its own on which its delegate reports the ad's life:
// "AdFetchedByPlacementEvent", "AdFetchedByNameEvent", "AdShownEvent", "AdFinishedEvent".
// A request is shown at most once; a new one replaces the old.
// Not available: the network's own modal views.
class NativeXImplementation : public NativeX::Implementation
{
public:
	static int const cms_offersPlacement = 9;
	static int const cms_lobbyAdPlacement = 0;

	// One ad's delegate; it fires the ad's news on the request's event context.
	class AdEventDelegate : public StandInAdNetwork::AdDelegate
	{
	public:
		explicit AdEventDelegate(StandInAdNetwork & network);

		// Keeps the context; fires "AdFetchedByPlacementEvent" at once when the network has an
		// ad for the placement, else asks for one.
		void showTheAd(int placement, std::shared_ptr<LocalEventContext> const & eventContext, std::weak_ptr<AdEventDelegate> const & self);

		void adFetched(std::string const & name) override;
		void noAdAvailable() override;
		void fetchFailed(std::string const & name, std::string const & error) override;
		void showFailed(std::string const & name, std::string const & error) override;
		void adShown(std::string const & name) override;
		void dismissed(std::string const & name, bool converted) override;

	private:
		void fireFinished();

		StandInAdNetwork & m_network;
		std::shared_ptr<LocalEventContext> m_eventContext;
	};

	// One shown ad: created, then shown once the network was asked to show it, then finished
	// when its delegate is dropped.
	class AdRequest
	{
	public:
		AdRequest(StandInAdNetwork & network, int placement);
		~AdRequest();
		AdRequest(AdRequest const &) = delete;
		AdRequest & operator=(AdRequest const &) = delete;

		bool isShown() const;
		bool isFinished() const;
		std::shared_ptr<AdEventDelegate> const & getDelegate() const;

	private:
		void onFetchedByName(std::string const & name, AdEventDelegate * delegate);
		void onFetchedByPlacement(int placement, AdEventDelegate * delegate);
		void onFinished(AdEventDelegate * delegate);
		void onShown(AdEventDelegate * delegate);

		StandInAdNetwork & m_network;
		std::shared_ptr<LocalEventContext> m_eventContext;
		std::shared_ptr<AdEventDelegate> m_delegate;
		bool m_shown;
	};

	explicit NativeXImplementation(ServiceSettings::NativeX const & settings);
	~NativeXImplementation() override;
	NativeXImplementation(NativeXImplementation const &) = delete;
	NativeXImplementation & operator=(NativeXImplementation const &) = delete;

	void start(std::string const & accountId, std::string const & characterId) override;
	void showOffers() override;
	void showLobbyAd() override;

	std::shared_ptr<AdRequest> const & getCurrentRequest() const;
	StandInAdNetwork & getNetwork();

	struct Events
	{
		static EventType<int, AdEventDelegate *> const & fetchedByPlacement();
		static EventType<std::string const &, AdEventDelegate *> const & fetchedByName();
		static EventType<AdEventDelegate *> const & shown();
		static EventType<AdEventDelegate *> const & finished();
	};

private:
	// The network's start-up delegate: hands the result to the facade.
	class SdkDelegate : public StandInAdNetwork::StartDelegate
	{
	public:
		void initialized() override;
		void failedToInitialize(std::string const & error) override;
	};

	void makeRequest(int placement);

	ServiceSettings::NativeX const m_settings;
	StandInAdNetwork m_network;
	SdkDelegate m_sdkDelegate;
	std::shared_ptr<AdRequest> m_currentRequest;
};

#endif
