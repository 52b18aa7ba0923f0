/*
 * Defines only the SPPW tag and class name of the platinum purchase window action.
 */
#include "shared/objectAction/ShowPlatinumPurchaseWindowObjectAction.h"

Tag const ShowPlatinumPurchaseWindowObjectAction::cms_tag = makeTag("SPPW");
char const * const ShowPlatinumPurchaseWindowObjectAction::cms_name = "ShowPlatinumPurchaseWindowObjectAction";
