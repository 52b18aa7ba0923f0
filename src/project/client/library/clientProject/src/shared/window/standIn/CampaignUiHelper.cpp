/*
 * Holds the session model and a no-argument callback from construction and returns each by const
 * reference; nothing here invokes the callback.
 */
#include "shared/window/standIn/CampaignUiHelper.h"

CampaignUiHelper::CampaignUiHelper(std::shared_ptr<DynamicData> const & session, std::function<void()> const & callback) :
	UiParameterInterfaceHelper(),
	m_session(session),
	m_callback(callback)
{
}

std::shared_ptr<DynamicData> const & CampaignUiHelper::getSession() const
{
	return m_session;
}

std::function<void()> const & CampaignUiHelper::getCallback() const
{
	return m_callback;
}
