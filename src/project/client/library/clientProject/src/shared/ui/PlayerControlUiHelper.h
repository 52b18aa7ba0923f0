#ifndef INCLUDED_PlayerControlUiHelper_H
#define INCLUDED_PlayerControlUiHelper_H

#include "shared/ui/UiHelper.h"

class ClientGameServerWindow;

// The world view's one helper: the twelve commands of the domain "playerControl" (each
// camera and joystick key, "Enable" on press and "Disable" on release) become the world
// view's six key setters. The key map sends them for the arrow keys. Enabling a joystick
// direction switches the joystick on; disabling one leaves it as it was.
class PlayerControlUiHelper : public UiHelper
{
public:
	explicit PlayerControlUiHelper(ClientGameServerWindow & worldView);
	~PlayerControlUiHelper() override;

	bool processUiEvent(CrcString const & label, float value) override;

private:
	ClientGameServerWindow & m_worldView;
};

#endif
