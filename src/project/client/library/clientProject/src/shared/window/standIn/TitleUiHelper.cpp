/*
 * Stores the status window by reference and the session and object as shared pointers, and returns
 * each unchanged; only a reference to the window is kept, so the window must outlive the helper.
 */
#include "shared/window/standIn/TitleUiHelper.h"

TitleUiHelper::TitleUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::shared_ptr<Object> const & object) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_session(session),
	m_object(object)
{
}

StatusWindow & TitleUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<DynamicData> const & TitleUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<Object> const & TitleUiHelper::getObject() const
{
	return m_object;
}
