#ifndef INCLUDED_SellConfirmationWindow_H
#define INCLUDED_SellConfirmationWindow_H

#include "shared/core/Types.h"
#include "shared/random/UniqueId.h"
#include "shared/window/Window.h"

#include <memory>
#include <string>

class DynamicData;
class UiImage;

// Stand-in for the window that asks the player to confirm selling one carried item, still to
// come with the store windows: opened by the inventory helper with the texts it prepared for
// the item, it keeps them, passes every event on, draws what lies beneath and closes at its
// first update, so that nothing is sold. The issue that builds the window fills it in behind
// this constructor.
class SellConfirmationWindow : public Window
{
public:
	// Adds itself to the window manager, which owns it.
	SellConfirmationWindow(std::shared_ptr<DynamicData> const & session, UniqueId const & itemId, std::shared_ptr<UiImage const> const & itemIcon, std::string const & itemName, std::string const & itemDescription, std::string const & itemRequirements, std::string const & itemModifications, int32 liquidationValue);

	int handleEvent(WindowEvent & event) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	UniqueId const & getItemId() const;
	std::shared_ptr<UiImage const> const & getItemIcon() const;
	std::string const & getItemName() const;
	std::string const & getItemDescription() const;
	std::string const & getItemRequirements() const;
	std::string const & getItemModifications() const;
	int32 getLiquidationValue() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	UniqueId const m_itemId;
	std::shared_ptr<UiImage const> const m_itemIcon;
	std::string const m_itemName;
	std::string const m_itemDescription;
	std::string const m_itemRequirements;
	std::string const m_itemModifications;
	int32 const m_liquidationValue;
};

#endif
