/*
 * Keeps the settings, session and two pages the tutorial helper was made with, and returns each by
 * reference unchanged. Nothing here checks either page for null, so callers of getFirstPage must
 * handle an empty pointer.
 */
#include "shared/window/standIn/TutorialUiHelper.h"

TutorialUiHelper::TutorialUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiPage> const & firstPage, std::shared_ptr<UiPage> const & secondPage) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData),
	m_session(session),
	m_firstPage(firstPage),
	m_secondPage(secondPage)
{
}

std::shared_ptr<GameSettings> const & TutorialUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & TutorialUiHelper::getSession() const
{
	return m_session;
}

std::shared_ptr<UiPage> const & TutorialUiHelper::getFirstPage() const
{
	return m_firstPage;
}

std::shared_ptr<UiPage> const & TutorialUiHelper::getSecondPage() const
{
	return m_secondPage;
}
