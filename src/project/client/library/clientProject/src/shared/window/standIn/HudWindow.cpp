#include "shared/window/standIn/HudWindow.h"

#include "shared/core/ClientGameConfig.h"

#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiStateRegistry.h"

HudWindow::HudWindow(std::shared_ptr<GameSettings> const & /*staticData*/, std::shared_ptr<DynamicData> const & /*session*/, ClientGameServerWindow & /*worldView*/) :
	Window("HudWindow", 0),
	UiParameterInterface(),
	m_renderer()
{
}

HudWindow::~HudWindow() = default;

int HudWindow::handleEvent(WindowEvent & /*event*/)
{
	return A_pass;
}

void HudWindow::draw(RenderInterface & /*renderInterface*/)
{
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
	for (CrcString const & state : ClientGameConfig::getVirtualJoystickHiddenUiStates())
		if (UiStateRegistry::getStateIndex(state) != 0)
			return false;
	return true;
}

void HudWindow::tapPrimaryAbility()
{
}

float HudWindow::getPrimaryAbilityRange() const
{
	return 0.0f;
}
