#ifndef INCLUDED_GameFlowUiHelper_H
#define INCLUDED_GameFlowUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class DynamicData;
class GameSettings;

// Stand-in for the helper that answers the game's flow between windows (domain "gameFlow"): it
// keeps what it was made with and answers nothing, so every label goes on to the window. The
// shared user-interface helpers replace it.
class GameFlowUiHelper : public UiParameterInterfaceHelper
{
public:
	GameFlowUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
