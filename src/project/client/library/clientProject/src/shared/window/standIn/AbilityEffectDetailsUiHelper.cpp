/*
 * Only the constructor and getters are defined here: the helper holds the status window by
 * reference, so that window must outlive it, and shares the settings and session.
 */
#include "shared/window/standIn/AbilityEffectDetailsUiHelper.h"

AbilityEffectDetailsUiHelper::AbilityEffectDetailsUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiParameterInterfaceHelper(),
	m_window(window),
	m_staticData(staticData),
	m_session(session)
{
}

StatusWindow & AbilityEffectDetailsUiHelper::getWindow() const
{
	return m_window;
}

std::shared_ptr<GameSettings> const & AbilityEffectDetailsUiHelper::getStaticData() const
{
	return m_staticData;
}

std::shared_ptr<DynamicData> const & AbilityEffectDetailsUiHelper::getSession() const
{
	return m_session;
}
