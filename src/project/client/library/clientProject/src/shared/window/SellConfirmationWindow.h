#ifndef INCLUDED_SellConfirmationWindow_H
#define INCLUDED_SellConfirmationWindow_H

#include "shared/window/PageOverlayWindow.h"

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <string>

class DynamicData;
class UiImage;

// Asks the player to confirm selling one carried item for its liquidation value
// ("ui/sellconfirmation.uip", domain "sellConfirmation|"): the item's icon, name, description,
// requirements, modifications and value, as the inventory helper prepared them. Yes sends
// "ItemDestroyRequest" (the player object's id, the item's id) on the zone connection and does
// not wait for an answer; No sends nothing; either closes the window at the next update,
// which still reaches the windows beneath. Modal: nothing else reaches them.
class SellConfirmationWindow : public PageOverlayWindow
{
public:
	static char const * const cms_pageName;

	// Adds itself to the window manager, which owns it.
	SellConfirmationWindow(std::shared_ptr<DynamicData> const & session, UniqueId const & itemId, std::shared_ptr<UiImage const> const & itemIcon, std::string const & itemName, std::string const & itemDescription, std::string const & itemRequirements, std::string const & itemModifications, int32 liquidationValue);
	~SellConfirmationWindow() override;

	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;
	void processUiEvent(CrcString const & label, float value) override;

	UniqueId const & getItemId() const;
	std::shared_ptr<UiImage const> const & getItemIcon() const;
	std::string const & getItemName() const;
	std::string const & getItemDescription() const;
	std::string const & getItemRequirements() const;
	std::string const & getItemModifications() const;
	int32 getLiquidationValue() const;

private:
	void sell();

	UniqueId const m_itemId;
	std::shared_ptr<UiImage const> const m_itemIcon;
	std::string const m_itemName;
	std::string const m_itemDescription;
	std::string const m_itemRequirements;
	std::string const m_itemModifications;
	int32 const m_liquidationValue;
};

#endif
