// The road on to casting, drawn with GL: the zone grants the player an ability as its unarmed
// one; the player taps the heads-up display's primary ability button, the client charges and
// casts it, the zone confirms the cast and takes mana, and the next frames draw the mana bar
// shorter.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/HudWindow.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"
#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DungeonTableFiles.h"

#include <optional>

using namespace RoadTestNamespace;

namespace RoadCastingTestNamespace
{
	int const cms_width = 240;
	int const cms_height = 160;

	// A player-versus-world dungeon of the kit's default template whose row names the kit's
	// heads-up page.
	char const * const cms_dungeonName = "dungeon/road_cast.dng";
	char const * const cms_casterTemplate = "object/road_caster.obt";
	char const * const cms_casterPlayerTemplate = "property/road_caster.prp";
	char const * const cms_abilityName = "ability/road_bolt.abt";
	float const cms_manaBefore = 40.0f;
	float const cms_manaAfter = 20.0f;

	// The player property of version "0002" with the road's ability as the unarmed one.
	std::string makeCasterPlayerTemplate()
	{
		DataFileBuilder tree;
		tree.form("PLAY").form("0002");
		tree.chunk("DATA").str(cms_abilityName).str(SharedGameKitFiles::cms_advancementTableName).end();
		tree.chunk("KILL").end();
		tree.end().end();
		return tree.toIff();
	}

	// The baselines in the template's order: player, motion, ability (no target, no
	// auto-attack, the road's ability granted), statistics.
	std::string casterBaselines()
	{
		PlayerBaselines player;
		player.name = "Wayfarer";
		player.level = 3;
		return player.bytes() + WireBuilder().f32(1.0f).f32(1.0f).bytes() + WireBuilder().u32(0).u8(0).u16(1).u32(wireTypeId(cms_abilityName)).bytes() + StatisticBaselines().bytes();
	}

	// What the zone read of the cast.
	struct CastHeard
	{
		bool charged = false;
		uint32_t chargedCaster = 0;
		uint32_t chargedAbility = 0;
		bool cast = false;
		uint32_t caster = 0;
		float x = -1.0f;
		float z = -1.0f;
		float heading = -1.0f;
		uint32_t ability = 0;
		int8_t chargeLevel = -1;
		bool castWhole = false;
	};

	// The player enters the dungeon with the ability and some mana; the zone reads the charge
	// and the cast, then confirms the cast and sets the mana lower.
	bool enterAndCast(TestZoneServer & zone, CastHeard & heard)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cms_casterTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(cms_dungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, 0, {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cms_casterTemplate), 0.0f, 0.0f, 0.0f, 3, casterBaselines()), ZoneFrames::setCurrentMana(cs_playerId, cms_manaBefore, false)};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
		{
			WireParser fields(frame.payload);
			if (frame.type == wireTypeId("ChargeAbility"))
			{
				heard.chargedCaster = fields.u32();
				heard.chargedAbility = fields.u32();
				heard.charged = fields.ok() && fields.remaining() == 0;
			}
			else if (frame.type == wireTypeId("CastAbility"))
			{
				heard.caster = fields.u32();
				heard.x = fields.f32();
				heard.z = fields.f32();
				heard.heading = fields.f32();
				heard.ability = fields.u32();
				heard.chargeLevel = static_cast<int8_t>(fields.u8());
				heard.castWhole = fields.ok() && fields.remaining() == 0;
				heard.cast = true;
				return zone.send(ZoneFrames::objectId("CastAbilityConfirm", heard.ability)) && zone.send(ZoneFrames::setCurrentMana(cs_playerId, cms_manaAfter, false));
			}
		}
		return false;
	}

	// A frame of the world with its heads-up display, read back at the start of the frame after it.
	struct FrameSeen
	{
		std::optional<Picture> picture;
		float manaRatio = -1.0f;
		std::optional<PixelRect> manaBar;
		bool highlighted = false;
	};

	PixelRect pixelsOf(IntRectangle const & rectangle)
	{
		return PixelRect{rectangle.getX0(), rectangle.getY0(), rectangle.getX1() - rectangle.getX0(), rectangle.getY1() - rectangle.getY0()};
	}

	class RoadCastingTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
			DungeonTableFiles::Row dungeon = DungeonTableFiles::row(cms_dungeonName, 2, "tutorial");
			dungeon.hudPage = ClientGameKitFiles::cms_hudPageName;
			m_kit.writeFile(DungeonTableFiles::cms_dungeonTableName, DungeonTableFiles::makeDungeonTable("0021", {DungeonTableFiles::row(DungeonKitFiles::cms_tutorialDungeonName, 2, "tutorial"), dungeon}).toIff());
			AbilityTemplateFile bolt;
			bolt.strategy = AbilityTemplateFile::wait(0.5f);
			m_kit.writeFile(cms_abilityName, bolt.tree().toIff());
			m_kit.writeFile(cms_casterPlayerTemplate, makeCasterPlayerTemplate());
			m_kit.writeFile(cms_casterTemplate, makeCharacterTemplate(cms_casterPlayerTemplate, false, nullptr));
			// The primary button casts rather than toggling auto-attack.
			m_kit.writeFile(SharedGameKitFiles::cms_configurationName, SharedGameKitFiles::makeConfigurationChanging("autoAttackEnabled", 0.0f));
		}

		static HudWindow & hudOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window).getHudWindow();
		}

		static std::shared_ptr<UiControl> findHudControl(Window & window, char const * const name)
		{
			std::shared_ptr<UiPage> const & page = static_cast<ClientGameServerWindow &>(window).getSession()->getZoneUiPage();
			return page ? page->findControl(CrcString(name)) : nullptr;
		}

		static void see(Window & window, FrameSeen & seen)
		{
			if (OpenGl_FF::getInstance() != nullptr)
				seen.picture = readBackPicture(cms_width, cms_height);
			HudWindow & hud = hudOf(window);
			seen.manaRatio = hud.getFloat(CrcString("play|playerManaRatio"));
			seen.highlighted = hud.getPrimaryAbilityButton().highlighted;
			if (std::shared_ptr<UiControl> const bar = findHudControl(window, "Mana"))
				seen.manaBar = pixelsOf(bar->getPageRectangle());
		}

		// Columns of the bar's middle row, from its left edge, drawn as the first one is: the
		// filled part's width in pixels.
		static int filledWidth(FrameSeen const & seen)
		{
			if (!seen.picture || !seen.manaBar)
				return -1;
			PixelRect const & bar = *seen.manaBar;
			int const y = bar.y + bar.height / 2;
			int const left = std::max(bar.x + 1, 0);
			if (y < 0 || y >= seen.picture->getHeight() || left >= seen.picture->getWidth())
				return -1;
			Rgb const fill = seen.picture->at(left, y);
			int width = 0;
			for (int x = left; x < std::min(bar.x + bar.width, seen.picture->getWidth()) && isWithinOneStep(seen.picture->at(x, y), fill); ++x)
				++width;
			return width;
		}

		// The frames seen, kept for a look whenever an assertion failed, fatal ones too.
		void TearDown() override
		{
			if (HasFailure() && m_before.picture && m_after.picture)
			{
				m_before.picture->writePpm("/tmp/road_cast_before.ppm");
				m_after.picture->writePpm("/tmp/road_cast_after.ppm");
			}
			RoadTest::TearDown();
		}

		CastHeard m_heard;
		FrameSeen m_before;
		FrameSeen m_after;
	};
}

using namespace RoadCastingTestNamespace;

TEST_F(RoadCastingTest, aTapOnThePrimaryButtonChargesAndCastsTheAbilityAndTheConfirmedCostDrawsTheManaBarShorter)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return enterAndCast(zone, m_heard); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// Once the mana has arrived and the button holds the ability, a frame drawn with both.
	road.run("ClientGameServerWindow", [](Window &) {}, [](Window & window) {
		return hudOf(window).getFloat(CrcString("play|playerManaRatio")) > 0.0f && hudOf(window).getPrimaryAbilityButton().ready;
	});
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		see(window, m_before);
		std::shared_ptr<UiControl> const button = findHudControl(window, "AbilityPrimary");
		if (!button)
			return;
		IntRectangle const place = button->getPageRectangle();
		float const x = static_cast<float>(place.getX0() + place.getX1()) / 2.0f;
		float const y = static_cast<float>(place.getY0() + place.getY1()) / 2.0f;
		m_input.touches(road.getFrame() + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		m_input.touches(road.getFrame() + 2, ScriptedInput::H_ended, {{1, x, y, InputSink::TP_ended}});
	});
	// The lower mana drawn: two frames after the ratio changed.
	road.run("ClientGameServerWindow", [this](Window & window) { see(window, m_after); }, [this, frames = 0](Window & window) mutable {
		return hudOf(window).getFloat(CrcString("play|playerManaRatio")) < 0.75f * m_before.manaRatio && ++frames == 2;
	});
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	// The zone heard the charge, then the cast at the player's place, facing +z, uncharged.
	EXPECT_TRUE(m_heard.charged);
	EXPECT_EQ(m_heard.chargedCaster, cs_playerId);
	EXPECT_EQ(m_heard.chargedAbility, wireTypeId(cms_abilityName));
	EXPECT_TRUE(m_heard.castWhole);
	EXPECT_EQ(m_heard.caster, cs_playerId);
	EXPECT_FLOAT_EQ(m_heard.x, 0.0f);
	EXPECT_FLOAT_EQ(m_heard.z, 0.0f);
	EXPECT_NEAR(m_heard.heading, 0.0f, 1.0e-4f);
	EXPECT_EQ(m_heard.ability, wireTypeId(cms_abilityName));
	EXPECT_EQ(m_heard.chargeLevel, 0);

	// The confirmed cost halves the mana, and the drawn bar with it.
	ASSERT_GT(m_before.manaRatio, 0.0f);
	EXPECT_NEAR(m_after.manaRatio, m_before.manaRatio * cms_manaAfter / cms_manaBefore, 1.0e-3f);
	EXPECT_FALSE(m_after.highlighted);
	int const before = filledWidth(m_before);
	int const after = filledWidth(m_after);
	ASSERT_GT(before, 4);
	EXPECT_NEAR(static_cast<float>(after), static_cast<float>(before) * cms_manaAfter / cms_manaBefore, 2.0f);
}
