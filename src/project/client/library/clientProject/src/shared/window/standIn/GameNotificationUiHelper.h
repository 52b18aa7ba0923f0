#ifndef INCLUDED_GameNotificationUiHelper_H
#define INCLUDED_GameNotificationUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include <memory>

class GameSettings;

// Stand-in for the helper that answers the labels of the domain "gameNotification": it keeps what it
// was made with and answers nothing, so every label goes on. The shared user-interface helpers
// replace it.
class GameNotificationUiHelper : public UiParameterInterfaceHelper
{
public:
	explicit GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData);

	std::shared_ptr<GameSettings> const & getStaticData() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
};

#endif
