#ifndef INCLUDED_AchievementsUiHelper_H
#define INCLUDED_AchievementsUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>
#include <string>

class DynamicData;
class StatusWindow;

// Stand-in for the achievements' helper on the status screen: it keeps what it was made with
// and answers nothing, so every label goes on. The status-screen helpers replace it.
class AchievementsUiHelper : public UiParameterInterfaceHelper
{
public:
	AchievementsUiHelper(StatusWindow & window, std::shared_ptr<DynamicData> const & session, std::string const & pageArgument);

	StatusWindow & getWindow() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::string const & getPageArgument() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<DynamicData> const m_session;
	std::string const m_pageArgument;
};

#endif
