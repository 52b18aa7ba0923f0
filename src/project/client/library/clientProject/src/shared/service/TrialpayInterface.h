#ifndef INCLUDED_TrialpayInterface_H
#define INCLUDED_TrialpayInterface_H

#include <string>

// The offer wall. Implemented on Linux by platform/src/linux/TrialpayImplementation. The
// loading window hands over the account id; the service starts with it while the
// configuration's offer-wall switch is on. While it is off, only an administrator opens the
// wall, and the service is started with the stored id right before.
class TrialpayInterface
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// Repeated calls only change the user id.
		virtual void start(std::string const & userId) = 0;
		virtual void showOffers() = 0;
	};

	// Not owned; none uninstalls.
	static void install(Implementation * implementation);
	static Implementation * getImplementation();

	// Stores the id (one pair of enclosing braces removed) and starts the service with it
	// when the offer wall is enabled.
	static void setUserId(std::string const & id);
	static std::string const & getUserId();
	static void showOffers();
};

#endif
