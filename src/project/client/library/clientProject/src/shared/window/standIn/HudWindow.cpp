/*
 * Implements a heads-up display window that passes on every event and submits one draw command to
 * its own renderer each frame. It also counts primary-ability taps and stores an ability range.
 * The joystick check reads the client configuration and the UI state registry.
 */
#include "shared/window/standIn/HudWindow.h"

#include "shared/core/ClientGameConfig.h"

#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiStateRegistry.h"

// The settings, session and world view are ignored. The window is named "HudWindow" with 0 passed
// to Window, and the tap count and range start at zero.
HudWindow::HudWindow(std::shared_ptr<GameSettings> const & /*staticData*/, std::shared_ptr<DynamicData> const & /*session*/, ClientGameServerWindow & /*worldView*/) :
	Window("HudWindow", 0),
	UiParameterInterface(),
	m_renderer(),
	m_primaryAbilityTaps(0),
	m_primaryAbilityRange(0.0f)
{
}

HudWindow::~HudWindow() = default;

int HudWindow::handleEvent(WindowEvent & /*event*/)
{
	return A_pass;
}

void HudWindow::draw(RenderInterface & /*renderInterface*/)
{
	// Submits a single command at a default-constructed Vector2d on each draw; the render
	// interface argument is unused.
	m_renderer.submitDrawCommand(Vector2d());
}

UiRenderer & HudWindow::getUiRenderer()
{
	return m_renderer;
}

bool HudWindow::isVirtualJoystickAllowed() const
{
	if (!ClientGameConfig::getVirtualJoystickEnabled())
		return false;
	// Any listed state whose registry index is nonzero vetoes the joystick, while an empty list
	// leaves it allowed.
	for (CrcString const & state : ClientGameConfig::getVirtualJoystickHiddenUiStates())
		if (UiStateRegistry::getStateIndex(state) != 0)
			return false;
	return true;
}

void HudWindow::tapPrimaryAbility()
{
	++m_primaryAbilityTaps;
}

int32 HudWindow::getPrimaryAbilityTapCount() const
{
	return m_primaryAbilityTaps;
}

float HudWindow::getPrimaryAbilityRange() const
{
	return m_primaryAbilityRange;
}

void HudWindow::setPrimaryAbilityRange(float const range)
{
	m_primaryAbilityRange = range;
}
