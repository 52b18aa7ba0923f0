#include "shared/window/SellConfirmationWindow.h"

#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

SellConfirmationWindow::SellConfirmationWindow(std::shared_ptr<DynamicData> const & session, UniqueId const & itemId, std::shared_ptr<UiImage const> const & itemIcon, std::string const & itemName, std::string const & itemDescription, std::string const & itemRequirements, std::string const & itemModifications, int32 const liquidationValue) :
	Window("SellConfirmationWindow", 0),
	m_session(session),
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

int SellConfirmationWindow::handleEvent(WindowEvent & event)
{
	// Nothing to confirm yet: gone at the first update, which still reaches the windows below.
	return event.kind == WindowEvent::K_update ? A_delete : A_pass;
}

std::shared_ptr<DynamicData> const & SellConfirmationWindow::getSession() const { return m_session; }
UniqueId const & SellConfirmationWindow::getItemId() const { return m_itemId; }
std::shared_ptr<UiImage const> const & SellConfirmationWindow::getItemIcon() const { return m_itemIcon; }
std::string const & SellConfirmationWindow::getItemName() const { return m_itemName; }
std::string const & SellConfirmationWindow::getItemDescription() const { return m_itemDescription; }
std::string const & SellConfirmationWindow::getItemRequirements() const { return m_itemRequirements; }
std::string const & SellConfirmationWindow::getItemModifications() const { return m_itemModifications; }
int32 SellConfirmationWindow::getLiquidationValue() const { return m_liquidationValue; }
