#include "shared/window/SellConfirmationWindow.h"

#include "shared/game/DynamicData.h"
#include "shared/network/ZoneConnection.h"

#include "shared/message/ItemMessages.h"

#include "shared/object/Object.h"
#include "shared/window/WindowManager.h"

namespace SellConfirmationWindowNamespace
{
	struct SellLabels
	{
		CrcString const itemIcon{"sellConfirmation|itemIcon"};
		CrcString const itemLiquidationValue{"sellConfirmation|itemLiquidationValue"};
		CrcString const itemName{"sellConfirmation|itemName"};
		CrcString const itemDescription{"sellConfirmation|itemDescription"};
		CrcString const itemRequirements{"sellConfirmation|itemRequirements"};
		CrcString const itemModifications{"sellConfirmation|itemModifications"};
		CrcString const yes{"sellConfirmation|Yes"};
		CrcString const no{"sellConfirmation|No"};
	};

	SellLabels const & getSellLabels()
	{
		static SellLabels const labels;
		return labels;
	}
}

using namespace SellConfirmationWindowNamespace;

char const * const SellConfirmationWindow::cms_pageName = "ui/sellconfirmation.uip";

SellConfirmationWindow::SellConfirmationWindow(std::shared_ptr<DynamicData> const & session, UniqueId const & itemId, std::shared_ptr<UiImage const> const & itemIcon, std::string const & itemName, std::string const & itemDescription, std::string const & itemRequirements, std::string const & itemModifications, int32 const liquidationValue) :
	PageOverlayWindow("SellConfirmationWindow", CrcString(cms_pageName), session, K_modal),
	m_itemId(itemId),
	m_itemIcon(itemIcon),
	m_itemName(itemName),
	m_itemDescription(itemDescription),
	m_itemRequirements(itemRequirements),
	m_itemModifications(itemModifications),
	m_liquidationValue(liquidationValue)
{
	WindowManager::addWindow(this);
}

SellConfirmationWindow::~SellConfirmationWindow()
{
	UiParameterInterface::deactivate();
}

std::shared_ptr<UiImage const> SellConfirmationWindow::getImage(CrcString const & label)
{
	if (label == getSellLabels().itemIcon)
		return m_itemIcon;
	return UiParameterInterface::getImage(label);
}

int32 SellConfirmationWindow::getInteger(CrcString const & label)
{
	if (label == getSellLabels().itemLiquidationValue)
		return m_liquidationValue;
	return UiParameterInterface::getInteger(label);
}

std::string const & SellConfirmationWindow::getString(CrcString const & label)
{
	SellLabels const & labels = getSellLabels();
	if (label == labels.itemName)
		return m_itemName;
	if (label == labels.itemDescription)
		return m_itemDescription;
	if (label == labels.itemRequirements)
		return m_itemRequirements;
	if (label == labels.itemModifications)
		return m_itemModifications;
	return UiParameterInterface::getString(label);
}

void SellConfirmationWindow::processUiEvent(CrcString const & label, float const value)
{
	SellLabels const & labels = getSellLabels();
	if (label == labels.yes || label == labels.no)
	{
		// A second answer before the window goes sells nothing more.
		if (!isCloseRequested() && label == labels.yes)
			sell();
		requestClose();
	}
	else
		UiParameterInterface::processUiEvent(label, value);
}

UniqueId const & SellConfirmationWindow::getItemId() const { return m_itemId; }
std::shared_ptr<UiImage const> const & SellConfirmationWindow::getItemIcon() const { return m_itemIcon; }
std::string const & SellConfirmationWindow::getItemName() const { return m_itemName; }
std::string const & SellConfirmationWindow::getItemDescription() const { return m_itemDescription; }
std::string const & SellConfirmationWindow::getItemRequirements() const { return m_itemRequirements; }
std::string const & SellConfirmationWindow::getItemModifications() const { return m_itemModifications; }
int32 SellConfirmationWindow::getLiquidationValue() const { return m_liquidationValue; }

// Without a player object there is nobody to sell for: nothing goes out.
void SellConfirmationWindow::sell()
{
	std::shared_ptr<Object> const player = getSession() ? getSession()->getPlayer() : nullptr;
	std::shared_ptr<ZoneConnection> const connection = getSession() ? getSession()->getZoneConnection() : nullptr;
	if (player && connection)
		connection->send(ItemDestroyRequestMessage(static_cast<uint32>(player->getNetworkId()), m_itemId));
}
