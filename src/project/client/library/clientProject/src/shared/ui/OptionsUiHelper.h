#ifndef INCLUDED_OptionsUiHelper_H
#define INCLUDED_OptionsUiHelper_H

#include "shared/ui/UiHelper.h"

#include <memory>

class DynamicData;
class GameSettings;

// The options pages' labels (domain "options"). Nearly every setting is a client-wide
// preference of the game window, saved in "preferences.xml": the seventeen switches read as
// the preference and flip it when pressed, then the preferences are saved; the few that take
// effect at once are applied (sound and music switch the volume and the two music tracks,
// tap-to-move and the joystick keep at least one of them on, the camera lock re-applies the
// zone's camera). Beside them:
//   "options|isSlowDevice", "options|isLargeDevice" (wider than 480 pixels)
//   "options|pushNotificationsEnabled"    the platform's state; pressed, asks for the opposite
//   "options|characterOption_" + name, "options|ToggleCharacterOption_" + name
//                                         the player's character option (by the CRC of its
//                                         name), flipped on the server through the player
//   "options|notificationDisabled_" + tag the account's switch of a notification kind; flipped,
//                                         it also switches the kind's controller
//   sliders, 0 to 1: "options|minimapOpacity" (stored clamped to 0..1), "options|minimapZoom",
//   "options|virtualJoystickScale", "options|cameraZoom" (the share of the zone type's zoom
//   range, not a preference) and "options|frameSleep" (0 to 100 milliseconds, clamped when
//   applied and read)
class OptionsUiHelper : public UiHelper
{
public:
	OptionsUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~OptionsUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

private:
	OptionsUiHelper(OptionsUiHelper const &) = delete;
	OptionsUiHelper & operator=(OptionsUiHelper const &) = delete;

	bool processSlider(CrcString const & label, float value);
	void flipCharacterOption(uint32 optionId, bool optionSet);

	// Kept for the hosts; nothing here reads it.
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
};

#endif
