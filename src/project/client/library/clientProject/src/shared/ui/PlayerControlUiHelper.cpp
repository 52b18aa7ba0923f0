/*
 * Turns the "playerControl" press and release labels into calls on the world view's key setters.
 * processUiEvent walks a fixed table of label pairs, and the first pair whose enable or disable
 * label equals the event's label calls that entry's setter on the held world view with true or
 * false. The event's value is ignored, and a label outside the table returns false so another
 * helper can claim it.
 */
#include "shared/ui/PlayerControlUiHelper.h"

#include "shared/window/ClientGameServerWindow.h"

#include "shared/core/CrcString.h"

#include <vector>

namespace PlayerControlUiHelperNamespace
{
	// A member pointer to one of the world view's bool setters, invoked through the held reference
	// with ->* syntax on the object.
	typedef void (ClientGameServerWindow::*PlayerControlSetter)(bool);

	// The labels, built once.
	struct PlayerControlCommand
	{
		CrcString enable;
		CrcString disable;
		PlayerControlSetter setter;
	};

	std::vector<PlayerControlCommand> const & playerControlCommands()
	{
		// A function-local static, built on the first call, so every label is hashed once and
		// later events only compare.
		static std::vector<PlayerControlCommand> const s_commands = {
			{CrcString("playerControl|CameraLeftEnable"), CrcString("playerControl|CameraLeftDisable"), &ClientGameServerWindow::setCameraLeft},
			{CrcString("playerControl|CameraRightEnable"), CrcString("playerControl|CameraRightDisable"), &ClientGameServerWindow::setCameraRight},
			{CrcString("playerControl|VirtualJoystickLeftEnable"), CrcString("playerControl|VirtualJoystickLeftDisable"), &ClientGameServerWindow::setJoystickLeft},
			{CrcString("playerControl|VirtualJoystickRightEnable"), CrcString("playerControl|VirtualJoystickRightDisable"), &ClientGameServerWindow::setJoystickRight},
			{CrcString("playerControl|VirtualJoystickUpEnable"), CrcString("playerControl|VirtualJoystickUpDisable"), &ClientGameServerWindow::setJoystickUp},
			{CrcString("playerControl|VirtualJoystickDownEnable"), CrcString("playerControl|VirtualJoystickDownDisable"), &ClientGameServerWindow::setJoystickDown}};
		return s_commands;
	}
}

using namespace PlayerControlUiHelperNamespace;

PlayerControlUiHelper::PlayerControlUiHelper(ClientGameServerWindow & worldView) :
	UiHelper(),
	m_worldView(worldView)
{
}

PlayerControlUiHelper::~PlayerControlUiHelper() = default;

bool PlayerControlUiHelper::processUiEvent(CrcString const & label, float /*value*/)
{
	for (PlayerControlCommand const & command : playerControlCommands())
	{
		if (label == command.enable)
		{
			(m_worldView.*command.setter)(true);
			return true;
		}
		if (label == command.disable)
		{
			(m_worldView.*command.setter)(false);
			return true;
		}
	}
	return false;
}
