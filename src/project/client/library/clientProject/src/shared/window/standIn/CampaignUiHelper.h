#ifndef INCLUDED_CampaignUiHelper_H
#define INCLUDED_CampaignUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <functional>
#include <memory>

class DynamicData;

// Stand-in for the helper that answers the labels of the domain "campaign": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class CampaignUiHelper : public UiParameterInterfaceHelper
{
public:
	CampaignUiHelper(std::shared_ptr<DynamicData> const & session, std::function<void()> const & callback);

	std::shared_ptr<DynamicData> const & getSession() const;
	std::function<void()> const & getCallback() const;

private:
	std::shared_ptr<DynamicData> const m_session;
	std::function<void()> const m_callback;
};

#endif
