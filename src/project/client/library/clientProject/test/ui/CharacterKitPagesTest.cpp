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

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>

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

		// Every "status|" label a page file names, a row family's asked as its row 0.
		static std::vector<std::string> statusLabelsOf(std::string const & pageFile)
		{
			std::vector<std::string> labels;
			std::regex const pattern("status\\|[A-Za-z0-9_]+");
			for (std::sregex_iterator found(pageFile.begin(), pageFile.end(), pattern), end; found != end; ++found)
			{
				std::string label = found->str();
				if (label.ends_with('_'))
					label += '0';
				if (std::find(labels.begin(), labels.end(), label) == labels.end())
					labels.push_back(label);
			}
			return labels;
		}

		// The page's labels are the helper's: each value is answered by one of its getters and
		// each command taken by it, but for the way back to the menu, which is the screen's.
		// The labels named must be among them, so that the page file is read as it is.
		template <typename Helper>
		static void expectAnsweredBy(Helper & helper, std::string const & pageFile, std::vector<std::string> const & some)
		{
			std::vector<std::string> const labels = statusLabelsOf(pageFile);
			for (std::string const & label : some)
				EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
			for (std::string const & text : labels)
			{
				CrcString const label(text);
				if (text.starts_with("status|SwitchToStatusPage_"))
					continue;
				if (std::isupper(static_cast<unsigned char>(text[std::strlen("status|")])))
				{
					EXPECT_TRUE(helper.processUiEvent(label, 0.0f)) << text;
					continue;
				}
				bool flag = false;
				int32 number = 0;
				float ratio = 0.0f;
				std::string const * words = nullptr;
				std::shared_ptr<UiImage const> picture;
				EXPECT_TRUE(helper.getBoolean(label, flag) || helper.getInteger(label, number) || helper.getString(label, words) || helper.getImage(label, picture) || helper.getFloat(label, ratio)) << text;
			}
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

// The kit's own two page files, opened from the kit's menu page: what they show is the
// helpers' answers and every "status|" label they name, but the way back to the menu, is
// answered by the page's own helper.
TEST_F(CharacterKitPagesTest, theKitsPageFilesNameOnlyLabelsTheirHelpersAnswer)
{
	std::vector<int32_t> integers(18, 0);
	integers[GameSettings::DI_abilityEffectPageSize - 2] = 4;
	useKitPages({{"menu", ClientGameKitFiles::cms_statusMenuPageName}, {"achievements", ClientGameKitFiles::cms_statusAchievementsPageName}, {"abilityeffectdetails", ClientGameKitFiles::cms_statusAbilityEffectDetailsPageName}}, integers);
	StatusWindow & status = openStatusPage(m_player, "menu");

	tapControl(status, "Page_achievements");
	ASSERT_EQ(status.getPageName(), AchievementsUiHelper::cms_pageName);
	tapControl(status, "CategoryCombat");
	EXPECT_EQ(number(status, "status|achievementsNumberOfItems"), 2);
	// The first, "explorer", is selected and not held; the held "first_blood" is.
	EXPECT_TRUE(isShown(status, "SelectedName"));
	EXPECT_FALSE(isShown(status, "SelectedGranted"));
	send(status, "status|AchievementsItemSelected_1");
	EXPECT_TRUE(isShown(status, "SelectedGranted"));
	expectAnsweredBy(helperOf<AchievementsUiHelper>(status), ClientGameKitFiles::makeStatusAchievementsPage(), {"status|achievementsNumberOfItems", "status|AchievementsCategorySelected_combat", "status|achievementsItemCaption_0"});
	status.switchPage("menu");

	tapControl(status, "Page_abilityeffectdetails");
	ASSERT_EQ(status.getPageName(), AbilityEffectDetailsUiHelper::cms_pageName);
	// One lasting effect: the first row and nothing to page to.
	EXPECT_TRUE(isShown(status, "Name_0"));
	EXPECT_TRUE(isShown(status, "Duration_0"));
	EXPECT_FALSE(isShown(status, "Duration_1"));
	EXPECT_FALSE(isShown(status, "PageDown"));
	tapControl(status, "Remove_0");
	EXPECT_EQ(payloadsNamed("RemoveAbilityEffect"), std::vector<std::string>{WireBuilder().u32(cs_playerId).u32(wireTypeId("abilityeffect/kit_lasting.aet")).bytes()});
	expectAnsweredBy(helperOf<AbilityEffectDetailsUiHelper>(status), ClientGameKitFiles::makeStatusAbilityEffectDetailsPage(), {"status|abilityEffectDetailsCount", "status|abilityEffectDetailsItemDuration_3", "status|AbilityEffectRemove_0"});
}
