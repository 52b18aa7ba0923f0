/*
 * Tests the options helper's labels: movement, sound and music switches, the clamped frame sleep,
 * screen size and saved switches, and, in a play session, character options and notification
 * switches. The free functions read or press one label and fail the test, naming the label, when
 * the helper does not handle it. The plain fixture builds the helper without session pieces, while
 * the session tests build one over m_model after makePlayer. TearDown sets the frame sleep back to
 * 0, so a case that changed it leaves the next test unaffected.
 */
#include "../gameNotification/GameNotificationTestKit.h"
#include "../window/PlayPopUpFixture.h"
#include "../window/WindowTestKit.h"

#include "shared/core/CameraTable.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/ui/OptionsUiHelper.h"

#include "shared/audio/SoundTemplate.h"
#include "shared/core/ClientEngineMainLoop.h"
#include "shared/core/Crc.h"
#include "shared/player/PlayerEvents.h"

#include <string>
#include <vector>

namespace OptionsUiHelperTestNamespace
{
	bool getBoolean(OptionsUiHelper & helper, std::string const & label)
	{
		bool out = false;
		EXPECT_TRUE(helper.getBoolean(CrcString(label), out)) << label;
		return out;
	}

	float getFloat(OptionsUiHelper & helper, std::string const & label)
	{
		// The value -1 stays when the label is not handled.
		float out = -1.0f;
		EXPECT_TRUE(helper.getFloat(CrcString(label), out)) << label;
		return out;
	}

	void press(OptionsUiHelper & helper, std::string const & label, float const value = 0.0f)
	{
		EXPECT_TRUE(helper.processUiEvent(CrcString(label), value)) << label;
	}

	// The preference switches need no session.
	class OptionsUiHelperTest : public WindowTestKit::WindowFixture
	{
	protected:
		void TearDown() override
		{
			ClientEngineMainLoop::setFrameSleepTime(0);
			WindowTestKit::WindowFixture::TearDown();
		}

		OptionsUiHelper m_helper{nullptr, nullptr};
	};

	struct OptionRecorder
	{
		// Records each call as "id=value,a,b", with each flag written as 1 or 0.
		void on(uint32 const optionId, uint32 const value, bool const first, bool const second)
		{
			calls.push_back(std::to_string(optionId) + "=" + std::to_string(value) + (first ? ",1" : ",0") + (second ? ",1" : ",0"));
		}
		std::vector<std::string> calls;
	};

	class OptionsUiHelperSessionTest : public PlayPopUpFixture
	{
	};
}

using namespace OptionsUiHelperTestNamespace;

TEST_F(OptionsUiHelperTest, theMovementSwitchesKeepOneWayToMoveAndTheTracksFollowSoundAndMusic)
{
	struct Case
	{
		char const * press;
		bool tapToMove;
		bool joystick;
	};
	// Both start on.
	Case const cases[] = {
		{"options|virtualJoystick", true, false},
		{"options|tapToMove", false, true},
		{"options|virtualJoystick", true, false},
		{"options|tapToMove", false, true},
		{"options|tapToMove", true, true},
	};
	// Switching one movement mode off turns the other on, so at least one is always on. Turning
	// tap-to-move back on keeps both on.
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.press);
		press(m_helper, test.press);
		EXPECT_EQ(getBoolean(m_helper, "options|tapToMove"), test.tapToMove);
		EXPECT_EQ(getBoolean(m_helper, "options|virtualJoystick"), test.joystick);
	}

	GameWindow::setPrimaryTrack(makeTrackSound("sound/music.snd"));
	GameWindow::setSecondaryTrack(makeTrackSound("sound/ambient.snd"));
	ASSERT_TRUE(getBoolean(m_helper, "options|sound"));
	ASSERT_TRUE(getBoolean(m_helper, "options|music"));
	press(m_helper, "options|music");
	press(m_helper, "options|sound");
	// With sound off, the volume is 0 even though music was switched back on before sound.
	EXPECT_FLOAT_EQ(m_audio.getVolume(), 0.0f);
	press(m_helper, "options|music");
	EXPECT_TRUE(getBoolean(m_helper, "options|music"));
	// Music switched on while sound is off plays nothing.
	EXPECT_TRUE(heardAfterFades().empty());
	press(m_helper, "options|sound");
	EXPECT_FLOAT_EQ(m_audio.getVolume(), 1.0f);
	// Switching sound back on restores the volume and plays both tracks, the secondary one first.
	EXPECT_EQ(heardAfterFades(), (std::vector<CrcString>{CrcString("sound/ambient.snd"), CrcString("sound/music.snd")}));
}

TEST_F(OptionsUiHelperTest, theFrameSleepIsClampedWhenAppliedAndReadAndSmallScreensAreNotLarge)
{
	struct Case
	{
		float value;
		int sleep;
		float read;
	};
	// The value is scaled by 100 and truncated, then clamped to 0 to 100; it reads back as that
	// sleep over 100. For example, 0.257 gives 25 and reads 0.25, while 1.5 gives 100 and reads
	// 1.0.
	Case const cases[] = {{0.257f, 25, 0.25f}, {1.5f, 100, 1.0f}, {-0.5f, 0, 0.0f}, {0.0f, 0, 0.0f}};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.value);
		press(m_helper, "options|frameSleep", test.value);
		EXPECT_EQ(ClientEngineMainLoop::getFrameSleepTime(), test.sleep);
		EXPECT_FLOAT_EQ(getFloat(m_helper, "options|frameSleep"), test.read);
	}

	// A width of 480 is not large; 481 is.
	Os::setScreenSize(480, 320);
	EXPECT_FALSE(getBoolean(m_helper, "options|isLargeDevice"));
	Os::setScreenSize(481, 320);
	EXPECT_TRUE(getBoolean(m_helper, "options|isLargeDevice"));

	// The camera's share of a zoom range that has no room is the middle.
	CameraTableEntry entry;
	entry.minimumZoom = 7.0f;
	entry.maximumZoom = 7.0f;
	EXPECT_FLOAT_EQ(CameraTable::getFractionForZoom(entry, 7.0f), 0.5f);
}

TEST_F(OptionsUiHelperTest, everySwitchIsSavedAtOnceTheChaseCameraAndGuideArrowToo)
{
	for (char const * const label : {"options|chaseCamera", "options|questGuideArrow", "options|highQuality", "options|filterChat", "options|sound"})
	{
		SCOPED_TRACE(label);
		bool const before = getBoolean(m_helper, label);
		press(m_helper, label);
		// The application ends here: what the file holds is what the next run reads.
		restart();
		EXPECT_EQ(getBoolean(m_helper, label), !before);
	}
}

TEST_F(OptionsUiHelperSessionTest, aCharacterOptionFlipsThroughThePlayerAndANotificationSwitchThroughTheManager)
{
	makePlayer();
	OptionsUiHelper helper(nullptr, m_model);
	OptionRecorder options;
	SetCharacterOptionEvent::get().subscribe(*m_player, &options, &OptionRecorder::on);
	uint32 const id = Crc::calculate("rejectGifts");
	// The starting value is read so that the expected calls below hold whichever way it starts.
	bool const set = getBoolean(helper, "options|characterOption_rejectGifts");
	press(helper, "options|characterOption_rejectGifts");
	press(helper, "options|ToggleCharacterOption_rejectGifts");
	// The player keeps the first flip, so the second flips it back.
	std::string const there = std::to_string(id) + "=" + (set ? "0" : "1") + ",1,1";
	std::string const back = std::to_string(id) + "=" + (set ? "1" : "0") + ",1,1";
	EXPECT_EQ(options.calls, (std::vector<std::string>{there, back}));
	EXPECT_EQ(getBoolean(helper, "options|characterOption_rejectGifts"), set);
	SetCharacterOptionEvent::get().unsubscribe(*m_player, &options, &OptionRecorder::on);

	// The switch is the account's; the manager's own tests show what it does with a kind.
	EXPECT_FALSE(getBoolean(helper, "options|notificationDisabled_quests"));
	press(helper, "options|notificationDisabled_quests");
	EXPECT_TRUE(getBoolean(helper, "options|notificationDisabled_quests"));
	press(helper, "options|notificationDisabled_quests");
	EXPECT_FALSE(getBoolean(helper, "options|notificationDisabled_quests"));

	// The slider's opacity is stored as the minimap applies it, within 0 to 1.
	press(helper, "options|minimapOpacity", 1.5f);
	EXPECT_FLOAT_EQ(GameWindow::getMinimapOpacity(), 1.0f);
	EXPECT_FLOAT_EQ(getFloat(helper, "options|minimapOpacity"), 1.0f);
	press(helper, "options|minimapOpacity", 0.2f);
	EXPECT_FLOAT_EQ(GameWindow::getMinimapOpacity(), 0.2f);
	// 0.2 comes back as 51/255, so the stored opacity is quantised to steps of 1/255.
	EXPECT_NEAR(getFloat(helper, "options|minimapOpacity"), 51.0f / 255.0f, 1e-6f);
}

TEST_F(OptionsUiHelperSessionTest, aNotificationSwitchTakesItsKindFromTheManagerAndGivesItBack)
{
	using namespace GameNotificationTestKit;
	// The manager over the two test kinds, as the game's set-up installs it; the session's new
	// player brings the player's kinds.
	GameNotificationControllerTable::install();
	installTestKinds();
	std::string const table = tableFile(bothKinds()).toIff();
	// Loads the controller table from memory, holding both test kinds.
	GameNotificationControllerTable::load(*DataFileReadInterface::openFromMemory(GameNotificationControllerTable::cms_fileName, table.data(), static_cast<int32>(table.size())));
	GameNotificationManager::install();
	NoticeListener const listener(GameNotificationManager::getLocalEventContext());
	makePlayer();
	ASSERT_TRUE(TestController::find(cs_alphaName));
	// Posts one notice for Alpha, so its deactivation below reports a count of 1.
	TestController::find(cs_alphaName)->post({{CrcString("%COUNT%"), CrcString("1")}});
	// Clears the log written so far, so only the presses below are compared.
	takeLog();

	OptionsUiHelper helper(nullptr, m_model);
	std::string const label = std::string("options|notificationDisabled_") + cs_alphaName;
	press(helper, label);
	EXPECT_TRUE(getBoolean(helper, label));
	// Disabling the kind deactivates its controller and removes it; Beta's controller stays.
	EXPECT_EQ(takeLog(), (std::vector<std::string>{"deactivated Alpha 1", std::string(cs_alphaName) + " deactivate"}));
	EXPECT_FALSE(TestController::find(cs_alphaName));
	EXPECT_TRUE(TestController::find(cs_betaName));

	press(helper, label);
	EXPECT_FALSE(getBoolean(helper, label));
	// Enabling the kind again brings its controller back.
	EXPECT_EQ(takeLog(), std::vector<std::string>{std::string(cs_alphaName) + " activate of 2"});
	EXPECT_TRUE(TestController::find(cs_alphaName));
}
