#ifndef INCLUDED_VendorList_H
#define INCLUDED_VendorList_H

#include <memory>

class CrcString;
class Vendor;

// The vendors by file name, "VendorList"; a missing file gives "vendor/default.vnd" under the
// requested name, with a warning.
class VendorList
{
public:
	static char const * const cms_defaultFileName;

	// Puts the remove step "VendorList" on the ExitChain.
	static void install();
	// Fatal before install.
	static std::shared_ptr<Vendor const> fetch(CrcString const & fileName);
	// The same cached vendor, to prune in place.
	static std::shared_ptr<Vendor> fetchModifiable(CrcString const & fileName);

private:
	static void remove();
};

#endif
