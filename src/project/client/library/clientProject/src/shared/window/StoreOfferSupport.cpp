/*
 * Shared helpers for store offer screens. One builds a platinum purchase request for an item and a
 * vendor and hands it to a new confirmation window. The other runs one frame of an offer screen,
 * keeping the session's world and the preview stage going while the zone connection holds.
 */
#include "shared/window/StoreOfferSupport.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/PreviewStage.h"
#include "shared/window/GameWindow.h"

#include "shared/message/ItemMessages.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/userInterface/UiStateRegistry.h"

void StoreOfferSupport::confirmPlatinumPurchase(std::shared_ptr<DynamicData> const & session, std::shared_ptr<ItemTemplate const> const & item, CrcString const & vendorName, int32 const cost, std::shared_ptr<ItemPurchaseConfirmationWindow::ResultInterface> const & result)
{
	std::shared_ptr<MessageBase> const request = std::make_shared<PlatinumItemPurchaseRequestMessage>(item->getResourceName(), vendorName);
	// Nothing here keeps the new window; the pointer is dropped as soon as it is made.
	new ItemPurchaseConfirmationWindow(session, request, item, true, cost, result);
}

void StoreOfferSupport::keepOfferGoing(GameWindow & window, DynamicData & session, PreviewStage * const stage, bool const awaitingPurchase, CrcString const & awaitingState, float const elapsedSeconds)
{
	// The state is set only when it differs, so a state already at 1 is left alone each frame.
	if (awaitingPurchase && UiStateRegistry::getStateIndex(awaitingState) != 1)
		UiStateRegistry::setStateIndex(awaitingState, 1);
	std::shared_ptr<ZoneConnection> const & connection = session.getZoneConnection();
	if (connection && connection->isConnected())
	{
		session.alterWorld(elapsedSeconds);
		if (stage)
			stage->alter(elapsedSeconds);
	}
	else
		window.leaveForAccountWindow(CrcString("disconnect"));
}
