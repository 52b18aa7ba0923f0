#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CrcString.h"
#include "shared/file/FileSystem.h"

namespace ActionPointUiHelperNamespace
{
	char const * const cms_actionPointVendorName = "vendor/actionpoint.vnd";
	char const * const cms_refillItemName = "item/actionpoint/refill.itm";

	int32 ms_refillPrice = 0;
}

using namespace ActionPointUiHelperNamespace;

void ActionPointUiHelper::install()
{
	ProjectInitializeChain::add(lookUpRefillPrice, "ActionPointUiHelper");
}

char const * ActionPointUiHelper::getActionPointVendorName()
{
	return cms_actionPointVendorName;
}

char const * ActionPointUiHelper::getActionPointRefillItemName()
{
	return cms_refillItemName;
}

int32 ActionPointUiHelper::getActionPointRefillPrice()
{
	return ms_refillPrice;
}

void ActionPointUiHelper::lookUpRefillPrice()
{
	if (!FileSystem::exists(CrcString(cms_actionPointVendorName)))
		return;
	// The vendor's entries are read here once the vendor list exists.
}
