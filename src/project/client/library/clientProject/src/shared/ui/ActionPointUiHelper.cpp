#include "shared/ui/ActionPointUiHelper.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/store/Vendor.h"
#include "shared/store/VendorList.h"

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
	std::shared_ptr<Vendor const> const vendor = VendorList::fetch(CrcString(cms_actionPointVendorName));
	CrcString const refillItem(cms_refillItemName);
	for (int index = 0; index < vendor->getNumberOfItems(); ++index)
		if (vendor->getItem(index).itemTemplateFileName == refillItem)
			ms_refillPrice = vendor->getItem(index).platinumCost;
}
