/*
 * Tests the reading of the game's presentation record into GameSettings. Each test builds the
 * record as an IFF tree with DataFileBuilder, opens it from memory and constructs GameSettings
 * with the fixture's AssetLoader. Plain values are readable right after construction, with screen
 * distances scaled by the screen height over the UI reference height, which read sets from its
 * scale argument. Pages, sounds, the shader, the atlas and object templates stay null until drain
 * runs the loader's queued requests. A last fixture writes fuzz seeds only when its environment
 * variable names a directory.
 */
#include "shared/core/GameSettings.h"

#include "shared/game/SessionCollaborators.h"
#include "shared/utility/AssetLoader.h"

#include "../window/WindowTestKit.h"

#include "shared/audio/SoundTemplateList.h"
#include "shared/core/ClientEngineConfig.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/math/Math.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiParameterTable.h"

#include "starterDataKit/AudioKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "testSupport/FuzzSeeds.h"

#include <cstdlib>

namespace GameSettingsTestNamespace
{
	using namespace WindowTestKit;

	// A 2-D sound without samples.
	std::string soundFile()
	{
		// SetUp writes this under both sound names so that the loader's two sound requests find a
		// file.
		DataFileBuilder tree;
		tree.form("SNDT").form("0002").chunk("TYPE").i8(0).i8(0).i8(0).f32(1.0f).f32(10.0f).end().end().end();
		return tree.toIff();
	}

	// Every value distinct, in the record's layout.
	std::string gameFile()
	{
		DataFileBuilder tree;
		tree.form("GAME").form("0000");
		// The leading 1 precedes the two tips that everyValueLandsInItsField reads back, with
		// hasLoadingTips true.
		tree.chunk("CAPT").i8(1).str("first tip").str("second tip").end();

		// The UI name, the waiting page and the second page come first, then the five scene names
		// in the order getSceneName is checked, ending with the lobby scene.
		tree.chunk("UI  ").str("hud").str("ui/waiting.uip").str("ui/second.uip");
		for (char const * const name : {"scene/select.scn", "scene/create.scn", "scene/custom.scn", "scene/rename.scn", "scene/extra.scn"})
			tree.str(name);
		// The first two values read back as pi/4 and pi/2, so 45 and 90 are degrees converted to
		// radians. The 2.5 is kept as is.
		tree.f32(45.0f).f32(90.0f).f32(2.5f);
		// The front-end music comes first, then the four further names. The test reads the fourth
		// as UFN_unnamed4.
		for (char const * const name : {"sound/front.snd", "further1", "further2", "further3", "further4"})
			tree.str(name);
		// A status page consists of a key, a main page, an overlay page, a first event and a mode.
		// Here the mode of 2 is followed by the avatar byte and a scene template.
		tree.str("inventory").str("ui/inv.uip").str("ui/inv_over.uip").str("inv_first").i32(2).i8(1).str("scene/inv.scn");
		// With a mode of 0 the entry ends after the mode, and the map page reads back with
		// avatarShown false.
		tree.str("map").str("ui/map.uip").str("").str("").i32(0);
		// The same key again overwrites only what it reads.
		tree.str("inventory").str("ui/inv2.uip").str("ui/inv2_over.uip").str("inv_second").i32(0);
		tree.end();

		// The padding 7, the chat and system sounds, and the target line shader, which is loaded
		// by request like the sounds.
		tree.chunk("DATA").f32(7.0f).str("sound/chat.snd").str("sound/system.snd").str(ShaderTemplateList::cms_defaultFileName);
		// These are the line width, cap length and line height, which are not scaled, followed by
		// the two nameplate values. At scale 1 those two round to 10 and 21, and at scale 2 to 21
		// and 41.
		tree.f32(1.5f).f32(2.5f).f32(3.5f).f32(10.4f).f32(20.6f);
		// These are 25 integers, 100 through 124. The first two read back as clusters and
		// characters per page, and getDataInteger(24) is 124.
		for (int32 i = 0; i < 25; ++i)
			tree.i32(100 + i);
		tree.i8(1).end();

		tree.chunk("VJOY");
		// Two sets of eight joystick values: 11 to 18 for the normal placement and 21 to 28 for
		// the alternate. In each set the order is outer-radius minimum, centre minimum x and y,
		// dead-zone minimum, then the four maxima.
		for (int32 i = 0; i < 16; ++i)
			tree.f32(static_cast<float>(i < 8 ? 11 + i : 21 + i - 8));
		// The atlas is requested from the loader, while the two image names are kept as strings.
		tree.str(ImageAtlasList::getDefaultFileName().getStdString()).str("base_ring").str("knob").end();

		// The minimap values are kept as in the file, unscaled.
		tree.chunk("MMAP").f32(31.0f).f32(32.0f).f32(33.0f).f32(34.0f).end();

		// The first colour is read in A, R, G, B order, with each component times 255 truncated:
		// 0.5 gives 0x7f, 1.0 gives 0xff, 0.25 gives 0x3f and 0.1 gives 0x19. In the second
		// colour, 2.0 clamps to 0xff, -1.0 to 0x00 and 0.999 gives 254 (0xfe).
		tree.chunk("DFLA").f32(0.5f).f32(1.0f).f32(0.25f).f32(0.1f).f32(2.0f).f32(-1.0f).f32(0.999f).f32(0.0f);
		// First value, second value, minimum interval and the flash name.
		tree.f32(0.125f).f32(0.25f).f32(0.75f).str("flash").end();

		std::string const objectTemplate = ObjectTemplateList::getDefaultObjectTemplateName().getStdString();
		// The same template named twice yields one map entry but two loader requests.
		tree.chunk("COBT").str(objectTemplate).str(objectTemplate).end();
		tree.end().end();
		return tree.toIff();
	}

	class GameSettingsTest : public WindowFixture
	{
	protected:
		// Writes the files that the loader's requests for the two sounds and ui/second.uip will
		// open when drain runs.
		void SetUp() override
		{
			WindowFixture::SetUp();
			ImageAtlasList::install();
			for (char const * const name : {"sound/chat.snd", "sound/system.snd"})
				m_kit.writeFile(name, soundFile());
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "second");
			UiPageTestKit::closePage(page);
			m_kit.writeFile("ui/second.uip", page.toIff());
		}

		// Read at a screen height of the given multiple of the UI reference height.
		std::shared_ptr<GameSettings> read(int32 const scale, std::string const & bytes = gameFile())
		{
			Os::setScreenSize(cms_screenWidth, ClientEngineConfig::getUiReferenceHeight() * scale);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			return std::make_shared<GameSettings>(*reader, m_loader);
		}

		// Runs requests until none are pending, which is the only point where the record's
		// resources get filled.
		void drain()
		{
			while (m_loader.getNumberOfPendingRequests() > 0)
				m_loader.processNextRequest();
		}

		AssetLoader m_loader;
	};

	// Fires the UI parameter table's preference set or clear event. The joystick test uses it to
	// switch placements between queries.
	void setPreference(char const * const name, bool const on)
	{
		LocalEventContext & ui = UiParameterTable::getLocalEventContext();
		if (on)
			UiParameterInterface::Events::handlePreferenceSet().fire(ui, std::string(name));
		else
			UiParameterInterface::Events::handlePreferenceClear().fire(ui, std::string(name));
	}
}

using namespace GameSettingsTestNamespace;

TEST_F(GameSettingsTest, everyValueLandsInItsField)
{
	// A zero reference height would give read a zero screen height.
	ASSERT_GT(ClientEngineConfig::getUiReferenceHeight(), 0);
	std::shared_ptr<GameSettings> const settings = read(1);

	EXPECT_TRUE(settings->hasLoadingTips());
	EXPECT_EQ(settings->getLoadingTips(), (std::vector<std::string>{"first tip", "second tip"}));
	EXPECT_EQ(settings->getUiName().getStdString(), "hud");
	EXPECT_EQ(settings->getSceneName(GameSettings::USN_characterSelectionScene).getStdString(), "scene/select.scn");
	EXPECT_EQ(settings->getSceneName(GameSettings::USN_characterCreationScene).getStdString(), "scene/create.scn");
	EXPECT_EQ(settings->getSceneName(GameSettings::USN_characterCustomizationScene).getStdString(), "scene/custom.scn");
	EXPECT_EQ(settings->getSceneName(GameSettings::USN_characterRenameScene).getStdString(), "scene/rename.scn");
	EXPECT_EQ(settings->getSceneName(GameSettings::USN_lobbyScene).getStdString(), "scene/extra.scn");
	EXPECT_FLOAT_EQ(settings->getIntroSpinSpeed(), Math::cms_pi / 4.0f);
	EXPECT_FLOAT_EQ(settings->getIntroTurnSpeed(), Math::cms_pi / 2.0f);
	EXPECT_EQ(settings->getSelectionHelpTime(), 2.5f);
	EXPECT_EQ(settings->getFrontEndMusicName().getStdString(), "sound/front.snd");
	EXPECT_EQ(settings->getUiFurtherName(GameSettings::UFN_unnamed4).getStdString(), "further4");

	ASSERT_EQ(settings->getStatusPages().size(), 2u);
	GameSettings::StatusPage const & inventory = settings->getStatusPages().at(CrcString("inventory"));
	// These three fields come from the second inventory entry, while the avatar flag and scene
	// below survive from the first.
	EXPECT_EQ(inventory.mainPage.getStdString() + "|" + inventory.overlayPage.getStdString() + "|" + inventory.accountFirstEvent.getStdString(), "ui/inv2.uip|ui/inv2_over.uip|inv_second");
	EXPECT_EQ(inventory.objectMode, 0);
	EXPECT_TRUE(inventory.avatarShown);
	EXPECT_EQ(inventory.sceneTemplate.getStdString(), "scene/inv.scn");
	EXPECT_FALSE(settings->getStatusPages().at(CrcString("map")).avatarShown);

	EXPECT_EQ(settings->getTargetBoxPadding(), 7.0f);
	EXPECT_EQ(settings->getDataFloat(GameSettings::DF_targetLineWidth), 1.5f);
	EXPECT_EQ(settings->getDataFloat(GameSettings::DF_targetLineCapLength), 2.5f);
	EXPECT_EQ(settings->getDataFloat(GameSettings::DF_targetLineHeight), 3.5f);
	// At scale 1, 10.4 rounds to 10 and 20.6 rounds to 21.
	EXPECT_EQ(settings->getNameplateValueA(), 10.0f);
	EXPECT_EQ(settings->getNameplateValueB(), 21.0f);
	EXPECT_EQ(settings->getClustersPerPage(), 100);
	EXPECT_EQ(settings->getCharactersPerPage(), 101);
	EXPECT_EQ(settings->getDataInteger(24), 124);
	EXPECT_TRUE(settings->isPageRelativeIndex());

	GameSettings::JoystickLayout const & normal = settings->getJoystickLayout(false);
	GameSettings::JoystickLayout const & alternate = settings->getJoystickLayout(true);
	EXPECT_EQ(normal.outerRadiusMin, 11.0f);
	EXPECT_EQ(normal.deadZoneRadiusMax, 18.0f);
	EXPECT_EQ(alternate.outerRadiusMin, 21.0f);
	EXPECT_EQ(alternate.deadZoneRadiusMax, 28.0f);
	EXPECT_EQ(settings->getJoystickBaseImage().getStdString(), "base_ring");
	EXPECT_EQ(settings->getJoystickKnobImage().getStdString(), "knob");
	EXPECT_EQ(settings->getMinimapValues(), (std::array<float, 4>{31.0f, 32.0f, 33.0f, 34.0f}));

	GameSettings::DamageFlash const & flash = settings->getDamageFlash();
	// Each component times 255, truncated and clamped.
	EXPECT_EQ(flash.firstColor.getArgb(), 0x7fff3f19u);
	// The second colour traces through to 0xff00fe00 by the clamping and truncation in the
	// record's DFLA chunk.
	EXPECT_EQ(flash.secondColor.getArgb(), 0xff00fe00u);
	EXPECT_EQ(flash.firstValue, 0.125f);
	EXPECT_EQ(flash.secondValue, 0.25f);
	EXPECT_EQ(flash.minimumInterval, 0.75f);
	EXPECT_EQ(flash.name.getStdString(), "flash");

	ASSERT_EQ(settings->getObjectTemplates().size(), 1u);
	EXPECT_EQ(settings->getObjectTemplates().begin()->first, ObjectTemplateList::getDefaultObjectTemplateName());
}

TEST_F(GameSettingsTest, screenDistancesFollowTheUiScale)
{
	std::shared_ptr<GameSettings> const settings = read(2);
	// 7 times 2 gives 14.
	EXPECT_EQ(settings->getTargetBoxPadding(), 14.0f);
	// 20.8 and 41.2, rounded.
	EXPECT_EQ(settings->getNameplateValueA(), 21.0f);
	EXPECT_EQ(settings->getNameplateValueB(), 41.0f);
	// The centre minimum x of 12 doubles to 24, and the alternate dead-zone maximum of 28 doubles
	// to 56.
	EXPECT_EQ(settings->getJoystickLayout(false).centerMinX, 24.0f);
	EXPECT_EQ(settings->getJoystickLayout(true).deadZoneRadiusMax, 56.0f);
	// Not screen distances: as in the file.
	EXPECT_EQ(settings->getDataFloat(GameSettings::DF_targetLineWidth), 1.5f);
	EXPECT_EQ(settings->getMinimapValues()[0], 31.0f);
	EXPECT_EQ(settings->getSelectionHelpTime(), 2.5f);
}

TEST_F(GameSettingsTest, theJoystickFollowsTheScaleAndThePlacementAtEachQuery)
{
	std::shared_ptr<GameSettings> const settings = read(1);
	struct Case
	{
		bool alternate;
		float scale;
		Vector2d center;
		float outerRadius;
		float deadZoneRadius;
	};
	// The scale interpolates between each set's minima and maxima. For example, 0.5 takes the
	// normal centre from (12, 13) and (16, 17) to (14, 15). The last case returns to the normal
	// placement to show that switching back takes effect.
	Case const cases[] = {
		{false, 0.0f, Vector2d(12.0f, 13.0f), 11.0f, 14.0f},
		{false, 1.0f, Vector2d(16.0f, 17.0f), 15.0f, 18.0f},
		{false, 0.5f, Vector2d(14.0f, 15.0f), 13.0f, 16.0f},
		{true, 0.0f, Vector2d(22.0f, 23.0f), 21.0f, 24.0f},
		{true, 1.0f, Vector2d(26.0f, 27.0f), 25.0f, 28.0f},
		{false, 1.0f, Vector2d(16.0f, 17.0f), 15.0f, 18.0f},
	};
	for (Case const & c : cases)
	{
		// The getters follow the current preference and joystick scale at each call, so these
		// settings change results without rereading the record.
		setPreference("useAlternateVirtualJoystickPlacement", c.alternate);
		GameWindow::setVirtualJoystickScale(c.scale);
		SCOPED_TRACE(std::to_string(c.alternate) + " " + std::to_string(c.scale));
		EXPECT_EQ(settings->getJoystickCenter().x, c.center.x);
		EXPECT_EQ(settings->getJoystickCenter().y, c.center.y);
		EXPECT_EQ(settings->getJoystickOuterRadius(), c.outerRadius);
		EXPECT_EQ(settings->getJoystickDeadZoneRadius(), c.deadZoneRadius);
	}
}

TEST_F(GameSettingsTest, theResourcesArriveWhenTheLoaderRanTheirRequests)
{
	std::shared_ptr<GameSettings> const settings = read(1);
	// Two pages, two sounds, the shader, the atlas and the template named twice.
	EXPECT_EQ(m_loader.getNumberOfPendingRequests(), 8);
	EXPECT_EQ(settings->getWaitingPage(), nullptr);
	EXPECT_EQ(settings->getChatSound(), nullptr);
	EXPECT_EQ(settings->getTargetLineShader(), nullptr);
	EXPECT_EQ(settings->getJoystickAtlas(), nullptr);
	EXPECT_EQ(settings->getObjectTemplates().begin()->second, nullptr);
	// A copy taken before drain keeps its null sound, while the copy taken after drain carries the
	// loaded pointers.
	GameData const before = settings->getGameData();
	EXPECT_EQ(before.chatSound, nullptr);

	drain();
	EXPECT_EQ(settings->getWaitingPage(), UiPageList::fetch(CrcString("ui/waiting.uip")));
	EXPECT_EQ(settings->getSecondUiPage(), UiPageList::fetch(CrcString("ui/second.uip")));
	EXPECT_EQ(settings->getChatSound(), SoundTemplateList::fetch(CrcString("sound/chat.snd")));
	EXPECT_EQ(settings->getSystemMessageSound(), SoundTemplateList::fetch(CrcString("sound/system.snd")));
	EXPECT_NE(settings->getChatSound(), settings->getSystemMessageSound());
	EXPECT_EQ(settings->getTargetLineShader(), ShaderTemplateList::fetch(CrcString(ShaderTemplateList::cms_defaultFileName)));
	EXPECT_EQ(settings->getJoystickAtlas(), ImageAtlasList::fetch(ImageAtlasList::getDefaultFileName()));
	EXPECT_EQ(settings->getObjectTemplates().begin()->second, ObjectTemplateList::fetch(ObjectTemplateList::getDefaultObjectTemplateName()));

	GameData const gameData = settings->getGameData();
	EXPECT_EQ(gameData.chatSound, settings->getChatSound());
	EXPECT_EQ(gameData.systemMessageSound, settings->getSystemMessageSound());
	EXPECT_EQ(gameData.targetBoxPadding, 7.0f);
	EXPECT_EQ(gameData.nameplateValueA, 10.0f);
	EXPECT_EQ(gameData.nameplateValueB, 21.0f);
}

TEST_F(GameSettingsTest, aLoaderThatOutlivesTheRecordFillsNothing)
{
	// The record is destroyed while its eight requests are still queued. Draining still brings the
	// loader to full completion.
	read(1).reset();
	drain();
	EXPECT_EQ(m_loader.getCompletionRatio(), 1.0f);
}

TEST_F(GameSettingsTest, theStarterKitsRecordReads)
{
	// The starter kit's own record is opened by name rather than built here.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(GameSettings::cms_fileName));
	GameSettings const settings(*reader, m_loader);
	drain();
	EXPECT_TRUE(settings.hasLoadingTips());
	EXPECT_EQ(settings.getLoadingTips().size(), 3u);
	EXPECT_NE(settings.getWaitingPage(), nullptr);
	EXPECT_EQ(settings.getFrontEndMusicName().getStdString(), AudioKitFiles::cms_frontEndMusicName);
	// The joystick's ring and knob are pictures of the kit's own atlas.
	ASSERT_NE(settings.getJoystickAtlas(), nullptr);
	EXPECT_EQ(settings.getJoystickAtlas()->getFileName(), CrcString("imageatlas/joystick.iat"));
	ImageAtlas::Images const & images = settings.getJoystickAtlas()->getImages();
	EXPECT_EQ(images.count(settings.getJoystickBaseImage()), 1u);
	EXPECT_EQ(images.count(settings.getJoystickKnobImage()), 1u);
}

// Writes the seeds of the presentation record's fuzz target into
// QM_WRITE_GAME_SETTINGS_CORPUS: the hand-written record in each encoding, the starter
// kit's, and a record cut short.
class GameSettingsFuzzCorpus : public GameSettingsTest
{
};

TEST_F(GameSettingsFuzzCorpus, writeSeeds)
{
	char const * const directory = getenv("QM_WRITE_GAME_SETTINGS_CORPUS");
	// The test is skipped unless the variable names a directory to write into.
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_GAME_SETTINGS_CORPUS not set";
	std::string const whole = gameFile();
	DataFileBuilder shortRecord;
	// This record ends after the UI chunk's first name, leaving every later field and chunk
	// absent.
	shortRecord.form("GAME").form("0000").chunk("CAPT").i8(1).str("tip").end().chunk("UI  ").str("hud").end().end().end();
	std::vector<std::pair<std::string, std::string>> const seeds{
		{"hand-written-iff", whole},
		{"starter-kit", ClientGameKitFiles::makeGameSettings()},
		{"cut-short", shortRecord.toIff()},
		{"truncated", whole.substr(0, whole.size() / 2)},
	};
	std::string failedPath;
	// On failure, failedPath holds the path that could not be written.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
