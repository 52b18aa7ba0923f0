/*
 * Draws the on-screen virtual joystick. makeJoystickImages builds the ring and knob images from
 * the settings' joystick atlas and sizes the knob. drawJoystick renders them when called: the ring
 * is faded by m_joystickAlpha, and the knob is pushed from the centre along the world view's
 * joystick direction. Nothing is drawn until makeJoystickImages has found an atlas and made both
 * images.
 */
#include "shared/window/HudWindow.h"

#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/window/ClientGameServerWindow.h"

#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/userInterface/UiImage.h"

#include <algorithm>
#include <memory>

void HudWindow::makeJoystickImages()
{
	// Without settings or an atlas both images stay empty, and drawJoystick then draws nothing.
	std::shared_ptr<ImageAtlas const> const atlas = m_staticData ? m_staticData->getJoystickAtlas() : nullptr;
	if (!atlas)
		return;
	m_joystickBaseImage = std::make_shared<UiImage>(atlas, m_staticData->getJoystickBaseImage(), PackedArgb::white);
	m_joystickKnobImage = std::make_shared<UiImage>(atlas, m_staticData->getJoystickKnobImage(), PackedArgb::white);
	// A square from the knob's width, whatever its height.
	int width = 0;
	int height = 0;
	m_joystickKnobImage->getSourceSize(width, height);
	// Example: a knob 40 source pixels wide at a UI scale of 1.5 becomes a 60 by 60 knob.
	float const side = Math::round(static_cast<float>(width) * GameSettings::getUiScale());
	m_joystickKnobSize = Vector2d(side, side);
}

void HudWindow::drawJoystick()
{
	if (!m_joystickBaseImage || !m_joystickKnobImage || !m_owner.isJoystickEnabled())
		return;
	// A finished PvP match leaves nobody to move.
	if (m_session->isZoneCompleted() && isInPvpDungeon())
		return;
	Vector2d const centre = m_staticData->getJoystickCenter();
	float const radius = m_staticData->getJoystickOuterRadius();
	Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
	if (m_joystickAlpha > 0.0f)
	{
		// The alpha becomes a byte by multiplying by 256 and clamping: 0.5 gives 128, and 1.0 or
		// more gives 255.
		uint8 const alpha = static_cast<uint8>(std::clamp(m_joystickAlpha * 256.0f, 0.0f, 255.0f));
		m_joystickBaseImage->setColor(PackedArgb(alpha, 255, 255, 255));
		m_joystickBaseImage->render(m_renderer, centre, Vector2d(2.0f * radius, 2.0f * radius), whole, 1, 1, 0.0f, 1.0f);
	}
	// The knob travels out to the radius less a quarter of its side. For a direction of length 1,
	// a radius of 100 and a 60-pixel knob put the knob 85 from the centre.
	Vector2d const offset = m_owner.getJoystickDirection() * (radius - 0.25f * m_joystickKnobSize.y);
	m_joystickKnobImage->render(m_renderer, centre + offset, m_joystickKnobSize, whole, 1, 1, 0.0f, 1.0f);
}
