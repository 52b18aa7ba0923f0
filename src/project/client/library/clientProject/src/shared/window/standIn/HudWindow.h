#ifndef INCLUDED_HudWindow_H
#define INCLUDED_HudWindow_H

#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/Window.h"

#include <memory>

class ClientGameServerWindow;
class DynamicData;
class GameSettings;

// Stand-in for the heads-up display that the world view owns and drives; the issue that builds
// the display replaces it. It takes no event and draws only what others queued in its renderer
// (overhead texts, target rings). Already real: its renderer and whether the virtual joystick
// may show (the configuration allows it and no hiding state of the configuration is set).
class HudWindow : public Window, public UiParameterInterface
{
public:
	HudWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, ClientGameServerWindow & worldView);
	~HudWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	UiRenderer & getUiRenderer();
	bool isVirtualJoystickAllowed() const;
	// Counts the taps, so far, until the display's abilities exist.
	void tapPrimaryAbility();
	int32 getPrimaryAbilityTapCount() const;
	// 0 (any distance) unless set.
	float getPrimaryAbilityRange() const;
	void setPrimaryAbilityRange(float range);

private:
	UiRenderer m_renderer;
	int32 m_primaryAbilityTaps;
	float m_primaryAbilityRange;
};

#endif
