#ifndef INCLUDED_ActionPointUiHelper_H
#define INCLUDED_ActionPointUiHelper_H

#include "shared/core/Types.h"

// The action-point helper of the user interface. What it holds today is the price of the
// action-point refill item: on every run of the ProjectInitializeChain, when the vendor file
// "vendor/actionpoint.vnd" exists, the premium price of its entry for
// "item/actionpoint/refill.itm" (the last such entry), read through the vendor list;
// otherwise the price keeps its value.
class ActionPointUiHelper
{
public:
	static void install();

	static char const * getActionPointVendorName();
	static char const * getActionPointRefillItemName();
	// 0 until a vendor names the item.
	static int32 getActionPointRefillPrice();

private:
	static void lookUpRefillPrice();
};

#endif
