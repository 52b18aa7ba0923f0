/*
 * Owns one file-resource cache of vendors. install creates it and the ExitChain step deletes it;
 * fetch hands out shared vendors from it.
 */
#include "shared/store/VendorList.h"

#include "shared/store/Vendor.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/resource/FileResourceList.h"

namespace VendorListNamespace
{
	// A plain pointer: the list unregisters from services that static destruction may
	// already have taken down.
	FileResourceList<Vendor> * ms_vendorList = nullptr;
}

using namespace VendorListNamespace;

char const * const VendorList::cms_defaultFileName = "vendor/default.vnd";

void VendorList::install()
{
	// A second install is fatal rather than replacing the cache.
	FATAL(ms_vendorList, ("VendorList already installed"));
	ms_vendorList = new FileResourceList<Vendor>("VendorList", CrcString(cms_defaultFileName), true);
	ExitChain::add(remove, "VendorList");
}

void VendorList::remove()
{
	// Resetting the pointer lets fetch report the missing cache instead of reaching freed memory.
	delete ms_vendorList;
	ms_vendorList = nullptr;
}

std::shared_ptr<Vendor const> VendorList::fetch(CrcString const & fileName)
{
	FATAL(!ms_vendorList, ("not installed"));
	return ms_vendorList->fetch(fileName);
}

std::shared_ptr<Vendor> VendorList::fetchModifiable(CrcString const & fileName)
{
	// Casts away const on the cached object, so changes reach every holder of that vendor.
	return std::const_pointer_cast<Vendor>(fetch(fileName));
}
