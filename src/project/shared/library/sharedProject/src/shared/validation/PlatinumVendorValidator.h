#ifndef INCLUDED_PlatinumVendorValidator_H
#define INCLUDED_PlatinumVendorValidator_H

#include <memory>

class CrcString;

// Checks a platinum vendor key against the client's platinum vendor table; forwards to the
// client's check, and checks nothing while none is installed.
class PlatinumVendorValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The key and the name of the data file that names it.
		virtual void validate(CrcString const & key, CrcString const & contextName) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer removes it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(CrcString const & key, CrcString const & contextName);
};

#endif
