// The road on to the skills: the advancement table grants the kit's active skill, the zone
// gives it its first rank, and on the status screen's skill page the player selects it and a
// slot; the request to put it there reaches the road's zone server, whose answer fills the slot.
#include "RoadTestFixture.h"

#include "shared/player/skill/SkillEvents.h"
#include "shared/window/StatusWindow.h"

#include "shared/core/Crc.h"

#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

using namespace RoadTestNamespace;

namespace RoadSkillsTestNamespace
{
	int32_t const cs_chosenSlot = 1;

	// The kit's table with the active skill granted at every level.
	std::string advancementTableGrantingTheActiveSkill()
	{
		std::string const skill = SampleKitFiles::cms_activeSkillName;
		return "first\texperience\tskillPoints\tskill\tstrength\tdexterity\tintelligence\tautoSkills\n"
			"0\t100\t1\t" + skill + "\t1\t0\t0\t\n"
			"0\t200\t2\t" + skill + "\t1\t0\t0\t\n"
			"0\t400\t3\t" + skill + "\t1\t0\t0\t\n";
	}

	// The player enters the newbie dungeon; the zone gives the skill its first rank.
	bool enterWithTheSkill(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true),
			ZoneFrames::zoneSetup(wireTypeId(DungeonKitFiles::cms_tutorialDungeonName), cs_playerId, ZoneFrames::makeId(0x30), false, Crc::calculate(DungeonKitFiles::cms_tutorialSpawnLocationName), {}, 0, false),
			ZoneFrames::createObject(cs_playerId, wireTypeId(cs_playerTemplate), 0.0f, 0.0f, 0.0f, 3, playerBaselines()), ZoneFrames::skillRankChanged(wireTypeId(SampleKitFiles::cms_activeSkillName), 1)};
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	class RoadSkillsTest : public RoadTest
	{
	protected:
		void SetUp() override
		{
			RoadTest::SetUp();
			m_kit.writeFile(SharedGameKitFiles::cms_advancementTableName, advancementTableGrantingTheActiveSkill());
		}

		static StatusWindow & statusOf(Window & window)
		{
			return static_cast<StatusWindow &>(window);
		}
	};
}

using namespace RoadSkillsTestNamespace;

TEST_F(RoadSkillsTest, theSkillPagePutsTheSelectedSkillInASlotThroughTheZoneServerAndItsAnswerFillsTheSlot)
{
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	std::string request;
	// The zone answers the slot request by putting the skill there.
	ServerScript login(m_server, &m_patch, m_zone, [&request](TestZoneServer & zone) {
		if (!enterWithTheSkill(zone))
			return false;
		WireFrame frame;
		while (request.empty() && zone.getPeer().receiveFrame(frame))
			if (frame.type == wireTypeId("SetSkillSlot"))
				request = frame.payload;
		return !request.empty() && zone.send(ZoneFrames::setSkillSlot(cs_playerId, cs_chosenSlot, wireTypeId(SampleKitFiles::cms_activeSkillName)));
	});
	RoadDriver road(m_input, m_errors);
	std::vector<std::pair<std::string, int32>> clusters;
	WorldSeen world;
	signInToTheWorld(road, clusters, world);
	// The heads-up display's menu, once the rank has come.
	openTheMenu(road, [](Window & window) {
		std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
		return player && GetSkillRankQuery::ask(*player, CrcString(SampleKitFiles::cms_activeSkillName), 0) == 1;
	});
	// The skill page, its first skill (the granted one, of rank 1), then a slot.
	std::string selectedName;
	CrcString const slotIcon("status|skillSlotIcon_" + std::to_string(cs_chosenSlot));
	bool slotEmptyBefore = false;
	road.tap("StatusWindow", "Page_skills", [](Window & window) { return statusOf(window).getPageName() == "menu"; });
	road.tap("StatusWindow", "Skill_0", [](Window & window) { return statusOf(window).getPageName() == "skills" && statusOf(window).getInteger(CrcString("status|skillRank_0")) == 1; });
	road.run("StatusWindow", [&](Window & window) {
		selectedName = statusOf(window).getString(CrcString("status|selectedSkillName"));
		slotEmptyBefore = statusOf(window).getImage(slotIcon) == nullptr;
	}, [](Window & window) { return statusOf(window).getBoolean(CrcString("status|skillSelected")); });
	road.tap("StatusWindow", "Slot_" + std::to_string(cs_chosenSlot));
	// The zone's answer fills the slot.
	bool slotFilled = false;
	road.waitFor("StatusWindow", [&](Window & window) {
		slotFilled = statusOf(window).getImage(slotIcon) != nullptr;
		return slotFilled;
	});
	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(login.zoneRoadDone);

	EXPECT_EQ(selectedName, "Strike");
	// The player's id, the slot and the skill's file name as its CRC.
	EXPECT_EQ(request, WireBuilder().u32(cs_playerId).u32(cs_chosenSlot).u32(wireTypeId(SampleKitFiles::cms_activeSkillName)).bytes());
	EXPECT_EQ(login.countAfter("SetSkillSlot"), 0u);
	EXPECT_TRUE(slotEmptyBefore);
	EXPECT_TRUE(slotFilled);
}
