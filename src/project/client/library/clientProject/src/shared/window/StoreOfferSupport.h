#ifndef INCLUDED_StoreOfferSupport_H
#define INCLUDED_StoreOfferSupport_H

#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>

class DynamicData;
class GameWindow;
class ItemTemplate;
class PreviewStage;

// What the full-screen store offers with a preview (the premium character, the deal of the
// day) share: buying through the confirmation and keeping the frame going.
namespace StoreOfferSupport
{
	// The confirmation of a platinum purchase of the item from the vendor, the request's other
	// fields at their defaults.
	void confirmPlatinumPurchase(std::shared_ptr<DynamicData> const & session, std::shared_ptr<ItemTemplate const> const & item, CrcString const & vendorName, int32 cost, std::shared_ptr<ItemPurchaseConfirmationWindow::ResultInterface> const & result);
	// After the zone connection's update: the page's state to 1 once a purchase is awaited,
	// then the session's world and the stage go on while connected; otherwise the window
	// leaves for the sign-in window under "disconnect".
	void keepOfferGoing(GameWindow & window, DynamicData & session, PreviewStage * stage, bool awaitingPurchase, CrcString const & awaitingState, float elapsedSeconds);
}

#endif
