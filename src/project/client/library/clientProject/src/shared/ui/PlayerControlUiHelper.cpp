#include "shared/ui/PlayerControlUiHelper.h"

#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/CrcString.h"

namespace PlayerControlUiHelperNamespace
{
	typedef void (ClientGameServerWindow::*PlayerControlSetter)(bool);

	struct PlayerControlCommand
	{
		char const * enable;
		char const * disable;
		PlayerControlSetter setter;
	};

	PlayerControlCommand const cms_playerControlCommands[] = {
		{"playerControl|CameraLeftEnable", "playerControl|CameraLeftDisable", &ClientGameServerWindow::setCameraLeft},
		{"playerControl|CameraRightEnable", "playerControl|CameraRightDisable", &ClientGameServerWindow::setCameraRight},
		{"playerControl|VirtualJoystickLeftEnable", "playerControl|VirtualJoystickLeftDisable", &ClientGameServerWindow::setJoystickLeft},
		{"playerControl|VirtualJoystickRightEnable", "playerControl|VirtualJoystickRightDisable", &ClientGameServerWindow::setJoystickRight},
		{"playerControl|VirtualJoystickUpEnable", "playerControl|VirtualJoystickUpDisable", &ClientGameServerWindow::setJoystickUp},
		{"playerControl|VirtualJoystickDownEnable", "playerControl|VirtualJoystickDownDisable", &ClientGameServerWindow::setJoystickDown}};
}

using namespace PlayerControlUiHelperNamespace;

PlayerControlUiHelper::PlayerControlUiHelper(ClientGameServerWindow & worldView) :
	UiParameterInterfaceHelper(),
	m_worldView(worldView)
{
}

bool PlayerControlUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	for (PlayerControlCommand const & command : cms_playerControlCommands)
	{
		if (label == CrcString(command.enable))
		{
			(m_worldView.*command.setter)(true);
			return true;
		}
		if (label == CrcString(command.disable))
		{
			(m_worldView.*command.setter)(false);
			return true;
		}
	}
	return false;
}
