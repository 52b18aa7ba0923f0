#ifndef INCLUDED_VendorUiHelper_H
#define INCLUDED_VendorUiHelper_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class ItemTemplate;

// Stand-in for the helper that answers a vendor's labels (domain "vendor") on the status
// screen: it keeps what it was made with and answers nothing. It records the path the screen
// opens, and hands back the selected item's template a test sets. The shared user-interface
// helpers replace it.
class VendorUiHelper : public UiParameterInterfaceHelper
{
public:
	VendorUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument, CrcString const & objectTemplate, int32 * requestState);

	void openPath(std::string const & path);
	std::string const & getOpenedPath() const;
	// With the flag, only an item the player may buy now counts; the stand-in holds one either way.
	std::shared_ptr<ItemTemplate const> const & getSelectedItemTemplate(bool purchasableOnly) const;
	void setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate);

	std::string const & getPageArgument() const;
	CrcString const & getObjectTemplate() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_pageArgument;
	CrcString const m_objectTemplate;
	int32 * const m_requestState;
	std::string m_openedPath;
	std::shared_ptr<ItemTemplate const> m_selectedItemTemplate;
};

#endif
