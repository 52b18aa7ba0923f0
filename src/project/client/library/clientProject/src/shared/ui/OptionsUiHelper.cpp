/*
 * Answers the options page. Each boolean preference in cs_preferences is read through its getter
 * and flipped through its setter, and the preferences are saved afterwards unless that setter
 * saves them itself. Other labels cover device facts, the minimap and camera sliders, frame sleep,
 * push notifications, per-account notification switches and character options. Character options
 * are keyed by the CRC of the text after their prefix and reach the zone server as a player event.
 * processUiEvent tries the preference table first, then the sliders, then the prefixed labels.
 */
#include "shared/ui/OptionsUiHelper.h"

#include "shared/core/CameraTable.h"
#include "shared/core/ClientBridge.h"
#include "shared/game/DynamicData.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/ui/UiHelperLabels.h"
#include "shared/window/GameWindow.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace OptionsUiHelperNamespace
{
	// A client-wide switch of the game window. Some setters save the preferences themselves;
	// after the others the helper saves them.
	struct Preference
	{
		CrcString label;
		bool (*get)();
		void (*set)(bool);
		bool setterSaves;
	};

	// findPreference walks this array in order, so a label listed twice would only ever reach its
	// first entry; every label here is both read by getBoolean and flipped by processUiEvent.
	Preference const cs_preferences[] = {
		{CrcString("options|music"), &GameWindow::getMusicEnabled, &GameWindow::setMusicEnabled, false},
		{CrcString("options|sound"), &GameWindow::getSoundEnabled, &GameWindow::setSoundEnabled, false},
		{CrcString("options|notificationSounds"), &GameWindow::getNotificationSoundsEnabled, &GameWindow::setNotificationSoundsEnabled, true},
		{CrcString("options|tapToMove"), &GameWindow::getPreferenceBool, &GameWindow::setTapToMoveEnabled, false},
		{CrcString("options|virtualJoystick"), &GameWindow::getPreferenceBool3, &GameWindow::setVirtualJoystickEnabled, false},
		{CrcString("options|highQuality"), &GameWindow::getHighQualityPreference, &GameWindow::setHighQuality, false},
		{CrcString("options|autoAttack"), &GameWindow::getPreferenceBool2, &GameWindow::setAutoAttackEnabled, true},
		{CrcString("options|targetLine"), &GameWindow::getTargetLineEnabled, &GameWindow::setTargetLineEnabled, true},
		{CrcString("options|orientationLocked"), &GameWindow::getOrientationLocked, &GameWindow::setOrientationLocked, true},
		{CrcString("options|pixelDouble"), &GameWindow::getPixelDoubleEnabled, &GameWindow::setPixelDoubleEnabled, true},
		{CrcString("options|filterChat"), &GameWindow::getFilterChat, &GameWindow::setFilterChat, true},
		{CrcString("options|cameraLocked"), &GameWindow::getCameraLockedPreference, &GameWindow::setCameraLocked, true},
		{CrcString("options|cameraDisableEffects"), &GameWindow::getCameraDisableEffects, &GameWindow::setCameraDisableEffects, true},
		// Saved at once like the others, so that a flip is not lost when the game ends first.
		{CrcString("options|chaseCamera"), &GameWindow::getChaseCameraEnabled, &GameWindow::setChaseCameraEnabled, false},
		{CrcString("options|displayInGuildIcon"), &GameWindow::getDisplayInGuildIcon, &GameWindow::setDisplayInGuildIcon, true},
		{CrcString("options|displayTitle"), &GameWindow::getDisplayPlayerDescription, &GameWindow::setDisplayPlayerDescription, true},
		{CrcString("options|questGuideArrow"), &GameWindow::getQuestGuideArrowEnabled, &GameWindow::setQuestGuideArrowEnabled, false},
	};

	// Also listed among the preferences; this copy lets processUiEvent set the zone camera up
	// again after that flip.
	CrcString const cs_cameraLocked("options|cameraLocked");
	CrcString const cs_isSlowDevice("options|isSlowDevice");
	CrcString const cs_isLargeDevice("options|isLargeDevice");
	CrcString const cs_pushNotificationsEnabled("options|pushNotificationsEnabled");
	CrcString const cs_minimapOpacity("options|minimapOpacity");
	CrcString const cs_minimapZoom("options|minimapZoom");
	CrcString const cs_virtualJoystickScale("options|virtualJoystickScale");
	CrcString const cs_cameraZoom("options|cameraZoom");
	CrcString const cs_frameSleep("options|frameSleep");
	std::string_view const cs_characterOptionPrefix = "options|characterOption_";
	std::string_view const cs_toggleCharacterOptionPrefix = "options|ToggleCharacterOption_";
	std::string_view const cs_notificationDisabledPrefix = "options|notificationDisabled_";

	// A screen wider than this is a large one.
	int32 const cs_largeScreenWidth = 480;
	// The frame-sleep slider's full travel, in milliseconds.
	float const cs_frameSleepScale = 100.0f;

	// Linear search; a null result sends the caller on to its other labels.
	Preference const * findPreference(CrcString const & label)
	{
		for (Preference const & preference : cs_preferences)
			if (preference.label == label)
				return &preference;
		return nullptr;
	}

	// The CRC-32C of the text after the prefix: a character option's id.
	uint32 getOptionId(CrcString const & label, std::string_view const prefix)
	{
		// Callers check the prefix first, so the offset lands on the option's name.
		return Crc::calculate(label.getStdString().c_str() + prefix.size());
	}

	// The zoom entry of the session's zone type, as the camera reads it.
	CameraTableEntry const & getCameraEntry(DynamicData const & session)
	{
		// The entry is chosen by the zone type and by the camera-lock preference.
		return CameraTable::getEntry(static_cast<uint32>(session.getCameraZoneType()), GameWindow::getCameraLockedPreference());
	}

	// The slider's value in milliseconds, truncated toward zero; a value past the integers
	// (which no slider gives) is held at their ends rather than converted out of range.
	int32 toFrameSleepMilliseconds(float const value)
	{
		// Example: 0.256 gives 25.6 and then 25; NaN fails both comparisons and becomes 0; -3e7
		// gives -3e9, below the range, so INT32_MIN; 2.2e7 gives 2.2e9, so INT32_MAX. The bounds
		// are floats because 2147483648 is exactly representable as a float while INT32_MAX is
		// not.
		float const milliseconds = value * cs_frameSleepScale;
		if (!(milliseconds > -2147483648.0f))
			return milliseconds < 0.0f ? INT32_MIN : 0;
		if (!(milliseconds < 2147483648.0f))
			return INT32_MAX;
		return static_cast<int32>(milliseconds);
	}
}

using namespace OptionsUiHelperNamespace;

OptionsUiHelper::OptionsUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session) :
	UiHelper(),
	m_staticData(staticData),
	m_session(session)
{
}

OptionsUiHelper::~OptionsUiHelper() = default;

bool OptionsUiHelper::getBoolean(CrcString const & label, bool & out)
{
	// Preferences are checked first, then the fixed labels and the prefixes; a label that matches
	// none returns false so that another helper may answer it.
	if (Preference const * const preference = findPreference(label))
		out = preference->get();
	else if (label == cs_isSlowDevice)
		out = ClientBridge::isLowEndDevice();
	else if (label == cs_isLargeDevice)
		out = Os::getScreenWidth() > cs_largeScreenWidth;
	else if (UiHelperLabels::hasPrefix(label, cs_characterOptionPrefix))
		out = CharacterOptionTable::isOptionSet(m_session->getPlayer().get(), getOptionId(label, cs_characterOptionPrefix));
	else if (UiHelperLabels::hasPrefix(label, cs_notificationDisabledPrefix))
		out = GameWindow::isNotificationDisabled(m_session->getAccountId(), std::string(UiHelperLabels::getTail(label, cs_notificationDisabledPrefix)));
	else if (label == cs_pushNotificationsEnabled)
		out = ClientBridge::isPushNotificationsEnabled();
	else
		return false;
	return true;
}

bool OptionsUiHelper::getFloat(CrcString const & label, float & out)
{
	if (label == cs_minimapOpacity)
		out = static_cast<float>(m_session->getMinimapColor().getA()) * (1.0f / 255.0f);
	else if (label == cs_minimapZoom)
		out = GameWindow::getMinimapZoom();
	else if (label == cs_virtualJoystickScale)
		out = GameWindow::getVirtualJoystickScale();
	else if (label == cs_cameraZoom)
		out = CameraTable::getFractionForZoom(getCameraEntry(*m_session), m_session->getCameraDistance(static_cast<uint32>(m_session->getCameraZoneType())));
	else if (label == cs_frameSleep)
		out = static_cast<float>(GameWindow::getFrameSleepTime()) / cs_frameSleepScale;
	else
		return false;
	return true;
}

bool OptionsUiHelper::processUiEvent(CrcString const & label, float const value)
{
	if (Preference const * const preference = findPreference(label))
	{
		// A preference event flips the switch; the event's value is ignored.
		preference->set(!preference->get());
		if (!preference->setterSaves)
			GameWindow::savePreferences();
		// The camera lock also decides which entry getCameraEntry returns, so the zone camera is
		// set up again.
		if (label == cs_cameraLocked)
			m_session->setupZoneCamera();
		return true;
	}
	// Sliders are tried before the prefixed labels; none of the slider labels shares a prefix with
	// those.
	if (processSlider(label, value))
		return true;
	if (UiHelperLabels::hasPrefix(label, cs_characterOptionPrefix))
	{
		uint32 const optionId = getOptionId(label, cs_characterOptionPrefix);
		// The plain form reads the current state as getValueOrDefault being nonzero, the Toggle
		// form as isOptionSet; both then send the opposite.
		flipCharacterOption(optionId, CharacterOptionTable::getValueOrDefault(m_session->getPlayer().get(), optionId) != 0);
	}
	else if (UiHelperLabels::hasPrefix(label, cs_toggleCharacterOptionPrefix))
	{
		uint32 const optionId = getOptionId(label, cs_toggleCharacterOptionPrefix);
		flipCharacterOption(optionId, CharacterOptionTable::isOptionSet(m_session->getPlayer().get(), optionId));
	}
	else if (UiHelperLabels::hasPrefix(label, cs_notificationDisabledPrefix))
	{
		std::string const tag(UiHelperLabels::getTail(label, cs_notificationDisabledPrefix));
		// The toggle returns the new disabled state, and the controller for the same tag is
		// enabled exactly when that state is false.
		bool const disabled = GameWindow::toggleNotificationDisabled(m_session->getAccountId(), tag);
		GameNotificationManager::setControllerEnabled(CrcString(tag), !disabled);
	}
	else if (label == cs_pushNotificationsEnabled)
		ClientBridge::setPushNotificationsEnabled(!ClientBridge::isPushNotificationsEnabled());
	else
		return false;
	return true;
}

// ----------------------------------------------------------------------

bool OptionsUiHelper::processSlider(CrcString const & label, float const value)
{
	// Returns false for any label that is not a slider, so processUiEvent goes on to the prefixed
	// labels.
	if (label == cs_minimapOpacity)
	{
		// Stored as the session applies it, so that a value past the slider reads back the same.
		float const opacity = std::clamp(value, 0.0f, 1.0f);
		// Example: a value of 1.3 stores 1.0 in both the session and the window.
		m_session->setMinimapOpacity(opacity);
		GameWindow::setMinimapOpacity(opacity);
	}
	else if (label == cs_minimapZoom)
		GameWindow::setMinimapZoom(value);
	else if (label == cs_virtualJoystickScale)
		GameWindow::setVirtualJoystickScale(value);
	else if (label == cs_cameraZoom)
	{
		// The session keeps the zoom within the entry's bounds; it is no preference.
		uint32 const zoneType = static_cast<uint32>(m_session->getCameraZoneType());
		// The fraction is mapped to a distance through the same entry that getFloat reads it back
		// with, and the distance is stored for the current zone type only.
		m_session->setCameraDistance(zoneType, CameraTable::getZoomForFraction(getCameraEntry(*m_session), value));
		return true;
	}
	else if (label == cs_frameSleep)
	{
		// The setter saves, and the main loop sleeps the clamped milliseconds.
		GameWindow::setFrameSleepTime(toFrameSleepMilliseconds(value));
		return true;
	}
	else
		return false;
	// Reached only for opacity, minimap zoom and joystick scale; the last two are handed to the
	// window unclamped.
	GameWindow::savePreferences();
	return true;
}

// optionSet is the current state, and the event carries its opposite: 0 when set and 1 when not.
// Nothing is sent without a player.
void OptionsUiHelper::flipCharacterOption(uint32 const optionId, bool const optionSet)
{
	// The player property keeps the new value and, told to, sends it to the zone server.
	if (std::shared_ptr<Object> const & player = m_session->getPlayer())
		SetCharacterOptionEvent::fire(*player, optionId, optionSet ? 0 : 1, true, true);
}
