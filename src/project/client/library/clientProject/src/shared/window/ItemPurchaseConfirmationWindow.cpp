/*
 * Feeds the confirmation page through UiParameterInterface: each getter answers its own
 * purchaseConfirmation labels from the values given at construction and passes other labels to the
 * base. A Yes or No event calls confirm or decline. Each of these asks for the close and reports
 * to the result object in a fixed order.
 */
#include "shared/window/ItemPurchaseConfirmationWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/game/ItemRequirementsText.h"
#include "shared/network/ZoneConnection.h"

#include "shared/inventory/ItemTemplate.h"

#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/userInterface/UiImage.h"

#include "shared/message/MessageBase.h"
#include "shared/window/WindowManager.h"

namespace ItemPurchaseConfirmationWindowNamespace
{
	struct ConfirmationLabels
	{
		CrcString const itemCostIsPlatinum{"purchaseConfirmation|itemCostIsPlatinum"};
		CrcString const itemIcon{"purchaseConfirmation|itemIcon"};
		CrcString const itemCost{"purchaseConfirmation|itemCost"};
		CrcString const itemName{"purchaseConfirmation|itemName"};
		CrcString const itemDescription{"purchaseConfirmation|itemDescription"};
		CrcString const itemRequirements{"purchaseConfirmation|itemRequirements"};
		CrcString const itemModifications{"purchaseConfirmation|itemModifications"};
		CrcString const yes{"purchaseConfirmation|Yes"};
		CrcString const no{"purchaseConfirmation|No"};
	};

	// A function-local static, built on the first call and shared by every instance after that.
	ConfirmationLabels const & getConfirmationLabels()
	{
		static ConfirmationLabels const labels;
		return labels;
	}

	// Empty text returned by reference when there is no item, so it must outlive the call.
	std::string const cms_noText;
}

using namespace ItemPurchaseConfirmationWindowNamespace;

char const * const ItemPurchaseConfirmationWindow::cms_pageName = "ui/platinumpurchaseconfirmation.uip";

ItemPurchaseConfirmationWindow::ResultInterface::~ResultInterface() = default;

ItemPurchaseConfirmationWindow::ItemPurchaseConfirmationWindow(std::shared_ptr<DynamicData> const & session, std::shared_ptr<MessageBase> const & request, std::shared_ptr<ItemTemplate const> const & item, bool const costIsPlatinum, int32 const cost, std::shared_ptr<ResultInterface> const & result) :
	PageOverlayWindow("ItemPurchaseConfirmationWindow", CrcString(cms_pageName), session, K_modal),
	m_request(request),
	m_item(item),
	m_costIsPlatinum(costIsPlatinum),
	m_cost(cost),
	m_result(result),
	m_icon(),
	m_requirements()
{
	WindowManager::addWindow(this);
	// A null session counts as no player.
	std::shared_ptr<Object> const & player = session ? session->getPlayer() : nullptr;
	if (player && m_item)
	{
		m_requirements = ItemRequirementsText::get(m_item, player);
		// Both are computed once here, and the getters return these stored values.
		m_icon = IconList::fetch(m_item->getIcon())->getImage();
	}
}

ItemPurchaseConfirmationWindow::~ItemPurchaseConfirmationWindow()
{
	// Deactivated when the window is destroyed, not when the close is requested.
	UiParameterInterface::deactivate();
}

bool ItemPurchaseConfirmationWindow::getBoolean(CrcString const & label)
{
	// In each getter, a label it does not match gets the base interface's answer.
	if (label == getConfirmationLabels().itemCostIsPlatinum)
		return m_costIsPlatinum;
	return UiParameterInterface::getBoolean(label);
}

std::shared_ptr<UiImage const> ItemPurchaseConfirmationWindow::getImage(CrcString const & label)
{
	if (label == getConfirmationLabels().itemIcon)
		return m_icon;
	return UiParameterInterface::getImage(label);
}

int32 ItemPurchaseConfirmationWindow::getInteger(CrcString const & label)
{
	if (label == getConfirmationLabels().itemCost)
		return m_cost;
	return UiParameterInterface::getInteger(label);
}

std::string const & ItemPurchaseConfirmationWindow::getString(CrcString const & label)
{
	ConfirmationLabels const & labels = getConfirmationLabels();
	if (label == labels.itemName)
		return m_item ? m_item->getName() : cms_noText;
	if (label == labels.itemDescription)
		return m_item ? m_item->getDescription() : cms_noText;
	if (label == labels.itemRequirements)
		return m_requirements;
	if (label == labels.itemModifications)
		return m_item ? m_item->getExpandedDescription() : cms_noText;
	return UiParameterInterface::getString(label);
}

void ItemPurchaseConfirmationWindow::processUiEvent(CrcString const & label, float const value)
{
	ConfirmationLabels const & labels = getConfirmationLabels();
	// There is no way back from closing: a second answer before the next update is ignored,
	// so a purchase goes out once.
	if (label == labels.yes || label == labels.no)
	{
		// The event's value is not read for Yes or No.
		if (!isCloseRequested())
			label == labels.yes ? confirm() : decline();
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

std::shared_ptr<MessageBase> const & ItemPurchaseConfirmationWindow::getRequest() const
{
	return m_request;
}

std::shared_ptr<ItemTemplate const> const & ItemPurchaseConfirmationWindow::getItem() const
{
	return m_item;
}

std::shared_ptr<ItemPurchaseConfirmationWindow::ResultInterface> const & ItemPurchaseConfirmationWindow::getResult() const
{
	return m_result;
}

// The opener hears of the request before it goes and of the sending after, then of the close.
void ItemPurchaseConfirmationWindow::confirm()
{
	if (m_result)
		m_result->onPurchaseRequested();
	// Nothing is sent without a session and connection, or without a request.
	std::shared_ptr<ZoneConnection> const & connection = getSession() ? getSession()->getZoneConnection() : nullptr;
	if (connection && m_request)
		connection->send(*m_request);
	// The close is requested before the last two calls, so from here on any further Yes or No
	// event is ignored.
	requestClose();
	if (m_result)
	{
		m_result->onPurchaseSent();
		m_result->onClosed(true);
	}
}

void ItemPurchaseConfirmationWindow::decline()
{
	// No hears only onClosed(false), and nothing is sent.
	requestClose();
	if (m_result)
		m_result->onClosed(false);
}
