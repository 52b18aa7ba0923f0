#ifndef INCLUDED_VendorCategoryValidator_H
#define INCLUDED_VendorCategoryValidator_H

#include <memory>
#include <string>

class CrcString;

// Checks a vendor's category names against the client's vendor category table. The game
// library only forwards: the client installs the check, and without one nothing is checked.
class VendorCategoryValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// One "/"-separated piece of an offer's category path, the vendor's name and the path.
		virtual void validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer removes it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(CrcString const & category, CrcString const & vendorName, std::string const & categoryPath);
};

#endif
