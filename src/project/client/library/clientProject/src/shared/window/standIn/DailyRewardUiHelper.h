#ifndef INCLUDED_DailyRewardUiHelper_H
#define INCLUDED_DailyRewardUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;

// Stand-in for the daily reward's helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The status-screen helpers replace it.
class DailyRewardUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit DailyRewardUiHelper(std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<DynamicData> const m_session;
};

#endif
