#ifndef INCLUDED_TrialpayImplementation_H
#define INCLUDED_TrialpayImplementation_H

#include "linux/ServiceSettings.h"

#include "shared/service/TrialpayInterface.h"

#include <string>

// The offer wall on Linux (TrialpayInterface::Implementation).
//
// Implemented: the start with the configured application id and the user id, later starts
// only changing the user id; the wall's "show_offers" event, which the wall's delegate
// always lets open.
// Not available: the offer-wall client and its page. The client is a stand-in that keeps
// what it was given; out of test mode the wall never opens, in test mode its opening is
// logged.
class TrialpayImplementation : public TrialpayInterface::Implementation
{
public:
	static char const * const cms_showOffersEvent;

	explicit TrialpayImplementation(ServiceSettings::Trialpay const & settings);
	~TrialpayImplementation() override;

	void start(std::string const & userId) override;
	void showOffers() override;

	bool isStarted() const;
	// What the client was given: how often it was initialised, the user id, the walls opened.
	int getInitializations() const;
	std::string const & getClientUserId() const;
	int getWallsOpened() const;

private:
	// The wall's events delegate.
	class Delegate
	{
	public:
		bool shouldOpen(std::string const & event) const;
		void unavailable(std::string const & event) const;
	};

	// The client's named event.
	void fireEvent(std::string const & event);

	ServiceSettings::Trialpay const m_settings;
	Delegate m_delegate;
	bool m_started;
	int m_initializations;
	std::string m_clientUserId;
	int m_wallsOpened;
};

#endif
