// The kit's achievements and lasting-effects pages, buttons of the kit's status menu, opened
// from "menu" over the helpers' test session with the kit's achievement table: the test
// character holds the first of the kit's two achievements and carries a lasting effect that
// the loopback zone server put on it.
#include "CharacterPagesTestKit.h"

#include "shared/ui/AbilityEffectDetailsUiHelper.h"
#include "shared/ui/AchievementsUiHelper.h"

#include "shared/player/AchievementTable.h"

#include "shared/core/Crc.h"

#include "starterDataKit/ClientGameKitFiles.h"
#include "starterDataKit/SharedGameKitFiles.h"

namespace CharacterKitPagesTestNamespace
{
	using namespace CharacterPagesTestKitNamespace;

	class CharacterKitPagesTest : public CharacterPagesFixture
	{
	protected:
		void SetUp() override
		{
			AbilityEffectFile lasting;
			lasting.duration = 3600.0f;
			lasting.persistType = "PT_persistCountDownAlways";
			lasting.icon = "icon/lasting.icn";
			m_data.writeFile("abilityeffect/kit_lasting.aet", lasting.tree().toIff());
			m_data.writeFile("icon/lasting.icn", iconFile("lasting"));
			CharacterPagesFixture::SetUp();
			m_data.writeFile(AchievementTable::cms_fileName, SharedGameKitFiles::makeAchievementTable());
			AchievementTable::install();
			AchievementTable::load();
			std::vector<int32_t> integers(18, 0);
			integers[GameSettings::DI_abilityEffectPageSize - 2] = 4;
			std::string const bytes = GameSettingsFile::make(0, true, {"menu", "achievements", "abilityeffectdetails"}, 0, {}, integers);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			PlayerBaselines baselines;
			baselines.achievements = {Crc::calculate("first_blood")};
			makeEffectsPlayer(baselines);
			serverEffect("AddAbilityEffect", "abilityeffect/kit_lasting.aet");
		}

		// Whether the kit's menu has a button for the page, and its page file.
		static bool isKitMenuPage(char const * const name, char const * const file)
		{
			for (ClientGameKitFiles::StatusMenuPage const & page : ClientGameKitFiles::getStatusMenuPages())
				if (std::string(page.name) == name)
					return std::string(page.pageFile) == file;
			return false;
		}
	};
}

using namespace CharacterKitPagesTestNamespace;

TEST_F(CharacterKitPagesTest, theMenuLeadsToTheCharactersAchievementsAndLastingEffects)
{
	EXPECT_TRUE(isKitMenuPage("achievements", ClientGameKitFiles::cms_statusAchievementsPageName));
	EXPECT_TRUE(isKitMenuPage("abilityeffectdetails", ClientGameKitFiles::cms_statusAbilityEffectDetailsPageName));
	StatusWindow & status = openStatusPage(m_player, "menu");

	send(status, "status|SwitchPage_achievements");
	EXPECT_EQ(status.getPageName(), AchievementsUiHelper::cms_pageName);
	send(status, "status|AchievementsCategorySelected_combat");
	EXPECT_EQ(number(status, "status|achievementsNumberOfItems"), 2);
	// By id: "explorer" first, then the held "first_blood".
	EXPECT_EQ(text(status, "status|achievementsItemCaption_0"), "Explorer");
	EXPECT_FALSE(flag(status, "status|achievementsItemGranted_0"));
	EXPECT_EQ(text(status, "status|achievementsItemCaption_1"), "First Blood");
	EXPECT_TRUE(flag(status, "status|achievementsItemGranted_1"));
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryGrantedCount"), 1);
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryGrantedPoints"), 10);
	EXPECT_EQ(number(status, "status|achievementsCurrentCategoryTotalPoints"), 15);

	send(status, "status|SwitchPage_abilityeffectdetails");
	EXPECT_EQ(status.getPageName(), AbilityEffectDetailsUiHelper::cms_pageName);
	EXPECT_EQ(number(status, "status|abilityEffectDetailsCount"), 1);
	EXPECT_EQ(text(status, "status|abilityEffectDetailsItemDuration_0"), "1 hour 0 seconds ");
	send(status, "status|AbilityEffectRemove_0");
	EXPECT_EQ(payloadsNamed("RemoveAbilityEffect"), std::vector<std::string>{WireBuilder().u32(cs_playerId).u32(wireTypeId("abilityeffect/kit_lasting.aet")).bytes()});
}
