#include "shared/window/standIn/GameNotificationUiHelper.h"

GameNotificationUiHelper::GameNotificationUiHelper(std::shared_ptr<GameSettings> const & staticData) :
	UiParameterInterfaceHelper(),
	m_staticData(staticData)
{
}

std::shared_ptr<GameSettings> const & GameNotificationUiHelper::getStaticData() const
{
	return m_staticData;
}
