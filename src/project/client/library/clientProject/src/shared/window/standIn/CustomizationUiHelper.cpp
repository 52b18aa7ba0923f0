/*
 * Stores the status window by reference, and shares ownership of the session model and an object
 * through shared pointers; the getters return them unchanged.
 */
#include "shared/window/standIn/CustomizationUiHelper.h"

CustomizationUiHelper::CustomizationUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_session(session),
	m_object(object)
{
}

StatusWindow & CustomizationUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<DynamicData> const & CustomizationUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & CustomizationUiHelper::getObject() const
{
	return m_object;
}
