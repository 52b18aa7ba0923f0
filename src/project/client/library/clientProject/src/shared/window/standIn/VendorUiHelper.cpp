/*
 * Keeps the vendor helper's construction arguments and two mutable fields: the last path passed to
 * openPath, which is empty until the first call, and the selected item template, which is empty
 * until it is set.
 */
#include "shared/window/standIn/VendorUiHelper.h"

#include "shared/inventory/ItemTemplate.h"

VendorUiHelper::VendorUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument, CrcString const & objectTemplate, int32 * const requestState) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_pageArgument(pageArgument),
	m_objectTemplate(objectTemplate),
	m_requestState(requestState),
	m_openedPath(),
	m_selectedItemTemplate()
{
}

// Each call overwrites the previous path; nothing is opened here.
void VendorUiHelper::openPath(std::string const & path)
{
	m_openedPath = path;
}

std::string const & VendorUiHelper::getOpenedPath() const
{
	return m_openedPath;
}

// The flag is ignored, so both values return the same held template.
std::shared_ptr<ItemTemplate const> const & VendorUiHelper::getSelectedItemTemplate(bool /*purchasableOnly*/) const
{
	return m_selectedItemTemplate;
}

void VendorUiHelper::setSelectedItemTemplate(std::shared_ptr<ItemTemplate const> const & itemTemplate)
{
	m_selectedItemTemplate = itemTemplate;
}

std::string const & VendorUiHelper::getPageArgument() const
{
	return m_pageArgument;
}

CrcString const & VendorUiHelper::getObjectTemplate() const
{
	return m_objectTemplate;
}
