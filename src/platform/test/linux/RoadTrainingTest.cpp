// The road of a new player who fights, with the kit's own character: in the newbie dungeon the
// zone creates the kit's training dummy beside the player; a tap targets it, the heads-up
// display's "Power" button charges and casts the static ability at it, the zone's damage
// lowers its health, and the "Attack" button starts auto-attack.
#include "RoadTestFixture.h"

#include "shared/ability/Ability.h"
#include "shared/ability/GetAbilityQuery.h"
#include "shared/ability/GetAbilityTargetQuery.h"
#include "shared/core/MainHandAbility.h"
#include "shared/graphics/Camera.h"
#include "shared/player/PlayerEvents.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiPage.h"
#include "shared/window/HudWindow.h"

#include "shared/core/Crc.h"

#include "clientTestSupport/FrustumProjection.h"
#include "starterDataKit/DungeonKitFiles.h"

#include <algorithm>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadTrainingTestNamespace
{
	uint32_t const cs_dummyId = 44;
	// Before the player, who stands at the spawn location facing the camera's way.
	float const cms_dummyPosition[3] = {0.0f, 0.0f, 3.0f};
	float const cms_dummyHealth = 80.0f;
	float const cms_dummyMaximumHealth = 100.0f;
	// The damage the zone deals for the cast, as the half float its message carries (30).
	uint16_t const cs_damageBits = 0x4F80;

	// What the zone heard after the player entered, in order, with the values the test reads.
	struct Heard
	{
		std::vector<std::string> names;
		uint32_t target = 0;
		uint32_t chargedAbility = 0;
		uint32_t castAbility = 0;
		bool autoAttackOn = false;
	};

	// The player and the dummy enter the newbie dungeon. The zone confirms the target, answers
	// the cast with damage to the dummy, and stops listening at the auto-attack request.
	bool enterAndFight(TestZoneServer & zone, Heard & heard)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()),
			ZoneFrames::createObject(cs_dummyId, wireTypeId(SampleKitFiles::cms_trainingDummyTemplateName), cms_dummyPosition[0], cms_dummyPosition[1], cms_dummyPosition[2], 3, trainingDummyBaselines(cms_dummyHealth, cms_dummyMaximumHealth))};
		if (!zone.getPeer().sendBytes(TestZoneServer::encode(frames)))
			return false;
		std::vector<std::pair<uint32_t, char const *>> const names{{wireTypeId("SetAbilityTarget"), "SetAbilityTarget"}, {wireTypeId("ChargeAbility"), "ChargeAbility"},
			{wireTypeId("CancelChargeAbility"), "CancelChargeAbility"}, {wireTypeId("CastAbility"), "CastAbility"}, {wireTypeId("SetAutoAttack"), "SetAutoAttack"}};
		WireFrame frame;
		while (zone.getPeer().receiveFrame(frame))
		{
			auto const name = std::find_if(names.begin(), names.end(), [&frame](std::pair<uint32_t, char const *> const & entry) { return entry.first == frame.type; });
			if (name == names.end())
				continue;
			heard.names.push_back(name->second);
			WireParser fields(frame.payload);
			uint32_t const objectId = fields.u32();
			if (frame.type == wireTypeId("SetAbilityTarget"))
			{
				heard.target = fields.u32();
				if (!zone.send(ZoneFrames::objectValue("SetAbilityTarget", objectId, heard.target)))
					return false;
			}
			else if (frame.type == wireTypeId("ChargeAbility") && heard.chargedAbility == 0)
				heard.chargedAbility = fields.u32();
			else if (frame.type == wireTypeId("CastAbility"))
			{
				fields.f32();
				fields.f32();
				fields.f32();
				heard.castAbility = fields.u32();
				if (!zone.send(ZoneFrames::objectId("CastAbilityConfirm", heard.castAbility)) || !zone.send(ZoneFrames::applyHealthDamage(cs_dummyId, cs_damageBits, cs_playerId, false)))
					return false;
			}
			else if (frame.type == wireTypeId("SetAutoAttack"))
			{
				heard.autoAttackOn = fields.u8() != 0;
				if (heard.castAbility != 0)
					return true;
			}
		}
		return false;
	}

	// What the world view held.
	struct Seen
	{
		std::string primaryAbility;
		std::string staticAbility;
		std::string unarmedAbility;
		uint32 target = 0;
		float healthBefore = -1.0f;
		float maximumHealth = -1.0f;
		float healthAfter = -1.0f;
		float ratioAfter = -1.0f;
	};

	class RoadTrainingTest : public RoadTest
	{
	protected:
		static ClientGameServerWindow & worldOf(Window & window)
		{
			return static_cast<ClientGameServerWindow &>(window);
		}

		static std::shared_ptr<Object> dummyOf(Window & window)
		{
			return worldOf(window).getSession()->getObjectById(cs_dummyId);
		}

		Heard m_heard;
		Seen m_seen;
	};
}

using namespace RoadTrainingTestNamespace;

TEST_F(RoadTrainingTest, theKitsPlayerTargetsTheDummyCastsPowerAtItSeesItsHealthFallAndStartsAutoAttack)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, [this](TestZoneServer & zone) { return enterAndFight(zone, m_heard); });
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// The dummy is there and both buttons hold their abilities.
	road.run("ClientGameServerWindow", [this](Window & window) {
		HudWindow & hud = worldOf(window).getHudWindow();
		m_seen.primaryAbility = hud.getPrimaryAbilityButton().name.getStdString();
		m_seen.staticAbility = hud.getStaticAbilityButton().name.getStdString();
		std::shared_ptr<Object> const & player = worldOf(window).getSession()->getPlayer();
		if (std::shared_ptr<Ability> const unarmed = player ? getMainHandAbility(*player) : nullptr)
			m_seen.unarmedAbility = unarmed->getName().getStdString();
		if (std::shared_ptr<Object> const dummy = dummyOf(window))
		{
			m_seen.healthBefore = GetCurrentHealthQuery::ask(*dummy, -1.0f);
			m_seen.maximumHealth = GetMaximumHealthQuery::ask(*dummy, -1.0f);
		}
	}, [](Window & window) {
		HudWindow & hud = worldOf(window).getHudWindow();
		return dummyOf(window) && !hud.getPrimaryAbilityButton().name.isEmpty() && !hud.getStaticAbilityButton().name.isEmpty();
	});
	// A tap on the dummy, where the camera shows it.
	road.run("ClientGameServerWindow", [&road](Window & window) { tapWhereSeen(road, window, Vector(cms_dummyPosition[0], 0.5f, cms_dummyPosition[2])); });
	// Once the zone confirmed the target, "Power" pressed and released.
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		std::shared_ptr<Object> const & player = worldOf(window).getSession()->getPlayer();
		m_seen.target = player ? GetAbilityTargetQuery::ask(*player, 0) : 0;
		road.tapControl(worldOf(window).getSession()->getZoneUiPage(), "AbilityStatic");
	}, [](Window & window) {
		std::shared_ptr<Object> const & player = worldOf(window).getSession()->getPlayer();
		return player && GetAbilityTargetQuery::ask(*player, 0) == cs_dummyId;
	});
	// Once the zone's damage has lowered the dummy's health, "Attack" tapped.
	road.run("ClientGameServerWindow", [this, &road](Window & window) {
		std::shared_ptr<Object> const dummy = dummyOf(window);
		m_seen.healthAfter = GetCurrentHealthQuery::ask(*dummy, -1.0f);
		m_seen.ratioAfter = GetHealthRatioQuery::ask(*dummy, -1.0f);
		road.tapControl(worldOf(window).getSession()->getZoneUiPage(), "AbilityPrimary");
	}, [this](Window & window) {
		std::shared_ptr<Object> const dummy = dummyOf(window);
		return dummy && GetCurrentHealthQuery::ask(*dummy, -1.0f) < m_seen.healthBefore;
	});
	road.run("ClientGameServerWindow", [](Window &) {}, [this, frames = 0](Window &) mutable { return ++frames == 4; });
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.zoneRoadDone) << ::testing::PrintToString(m_heard.names);

	// The kit gives the player its unarmed ability on "Attack" and the configured one on "Power".
	EXPECT_EQ(m_seen.unarmedAbility, SampleKitFiles::cms_unarmedAbilityName);
	EXPECT_EQ(m_seen.primaryAbility, SampleKitFiles::cms_unarmedAbilityName);
	EXPECT_EQ(m_seen.staticAbility, SampleKitFiles::cms_powerAbilityName);
	// The tap targeted the dummy; the cast followed its charge, with the static ability's
	// name; the primary button, pressed and released, asked for auto-attack last.
	EXPECT_EQ(m_heard.target, cs_dummyId);
	EXPECT_EQ(m_seen.target, cs_dummyId);
	std::vector<std::string> const & names = m_heard.names;
	auto const charge = std::find(names.begin(), names.end(), "ChargeAbility");
	auto const cast = std::find(names.begin(), names.end(), "CastAbility");
	ASSERT_NE(charge, names.end()) << ::testing::PrintToString(names);
	ASSERT_NE(cast, names.end()) << ::testing::PrintToString(names);
	EXPECT_LT(charge - names.begin(), cast - names.begin());
	EXPECT_EQ(m_heard.chargedAbility, wireTypeId(SampleKitFiles::cms_powerAbilityName));
	EXPECT_EQ(m_heard.castAbility, wireTypeId(SampleKitFiles::cms_powerAbilityName));
	ASSERT_FALSE(names.empty());
	EXPECT_EQ(names.back(), "SetAutoAttack");
	EXPECT_TRUE(m_heard.autoAttackOn);
	// The dummy's health as its baselines gave it, then lowered by the zone's damage.
	EXPECT_FLOAT_EQ(m_seen.healthBefore, cms_dummyHealth);
	EXPECT_FLOAT_EQ(m_seen.maximumHealth, cms_dummyMaximumHealth);
	EXPECT_FLOAT_EQ(m_seen.healthAfter, cms_dummyHealth - 30.0f);
	EXPECT_FLOAT_EQ(m_seen.ratioAfter, (cms_dummyHealth - 30.0f) / cms_dummyMaximumHealth);
}
