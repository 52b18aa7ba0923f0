#ifndef INCLUDED_SkillUiHelper_H
#define INCLUDED_SkillUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;
class StatusWindow;

// Stand-in for the skills' helper on the status screen: it keeps what it was made with and
// answers nothing, so every label goes on. The status-screen helpers replace it.
class SkillUiHelper : public UiParameterInterfaceHelper
{
public:
	SkillUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	StatusWindow & getWindow() const;
	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	StatusWindow & m_window;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
