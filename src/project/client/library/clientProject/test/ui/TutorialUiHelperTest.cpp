// The tutorial's labels, gates and advances on the heads-up display, over a session whose
// player's tutorial options the loopback zone server sets.
#include "UiHelperTestKit.h"

#include "shared/ui/TutorialUiHelper.h"

#include "shared/player/CharacterOptionTable.h"
#include "shared/player/tutorial/TutorialMessages.h"
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/math/Vector2d.h"
#include "shared/userInterface/UiPageList.h"
#include "testSupport/WireBytes.h"

namespace TutorialUiHelperTestNamespace
{
	using namespace UiHelperTestKitNamespace;

	struct StageFile
	{
		char const * name;
		bool hides;
		int32 method;
		char const * page;
		int32 hardware;
		std::vector<char const *> listened;
	};

	struct CategoryFile
	{
		char const * name;
		bool partOfCharacterCreation;
		std::vector<char const *> blocked;
		std::vector<StageFile> stages;
	};

	// "intro": the heads-up page shown, then a swipe; "camera": a swipe; "gate": blocks
	// "hud|Blocked", its stage listens for "hud|Listened"; "hidden": a stage that hides it.
	std::vector<CategoryFile> const & categories()
	{
		static std::vector<CategoryFile> const s_categories = {
			{"intro", true, {}, {{"intro_page", false, 0, ClientGameServerWindow::cms_pageName, 0, {}}, {"intro_swipe", false, 1, "", 2, {}}, {"intro_move", false, 1, "", 4, {}}}},
			{"camera", false, {}, {{"camera_swipe", false, 1, "", 2, {}}}},
			{"gate", false, {"hud|Blocked"}, {{"gate_listen", false, 1, "", 1, {"hud|Listened"}}, {"gate_other", false, 1, "", 0, {"hud|Listened"}}}},
			{"hidden", false, {}, {{"hidden_stage", true, 0, "", 0, {}}}},
		};
		return s_categories;
	}

	std::string makeTutorialTable()
	{
		DataFileBuilder tree;
		tree.form("TUTT").form("0001").form("TUTE").end().form("UICT");
		for (CategoryFile const & category : categories())
		{
			tree.form("UICT").form("0002").chunk("DATA").str(category.name).i8(0).i8(0).i8(category.partOfCharacterCreation ? 1 : 0).str("");
			for (char const * const blocked : category.blocked)
				tree.str(blocked);
			tree.end().form("STGE");
			for (StageFile const & stage : category.stages)
			{
				tree.form("STGE").form("0002").chunk("DATA").str(stage.name).i8(stage.hides ? 1 : 0).i32(stage.method).i32(0).str(stage.page).i32(stage.hardware);
				for (char const * const listened : stage.listened)
					tree.str(listened);
				tree.end().end().end();
			}
			tree.end().end().end();
		}
		tree.end().end().end();
		return tree.toIff();
	}

	uint32 crcOf(char const * const name)
	{
		return CrcString(name).getCrc();
	}

	// Counts the events that reach the window's helpers.
	struct ProbeHelper : public UiParameterInterfaceHelper
	{
		std::vector<std::string> events;
		bool processUiEvent(CrcString const & label, float /*value*/) override
		{
			events.push_back(label.getStdString());
			return true;
		}
	};

	class TutorialUiHelperTest : public UiHelperHostFixture
	{
	protected:
		void SetUp() override
		{
			m_data.writeFile(TutorialTable::cms_fileName, makeTutorialTable());
			UiHelperHostFixture::SetUp();
		}

		void beforeModel() override
		{
			UiHelperHostFixture::beforeModel();
			TutorialTable::install();
			TutorialTable::load();
		}

		// The zone server moves the player to a stage of a category.
		void setStage(char const * const category, char const * const stage)
		{
			uint32 const value = stage ? crcOf(stage) : 0;
			serverSends("SetCharacterOption", WireBuilder().u32(cs_playerId).u32(crcOf(category)).u32(value).bytes(), [&] { return static_cast<uint32>(CharacterOptionTable::getValue(*m_player, crcOf(category))) == value; });
		}

		// The advances the zone received since the last call: category, stage and kind.
		std::vector<std::array<uint32, 3>> advances()
		{
			std::vector<std::array<uint32, 3>> sent;
			for (WireFrame const & frame : receivedNamed("TutorialAdvanceToNextStage"))
			{
				TutorialAdvanceToNextStageMessage const message = decode<TutorialAdvanceToNextStageMessage>(frame);
				sent.push_back({message.getCategoryNameCrc(), message.getStageNameCrc(), message.getCompletionKind()});
			}
			return sent;
		}

		static TutorialUiHelper & tutorialOf(UiParameterInterface & host)
		{
			for (std::shared_ptr<UiParameterInterfaceHelper> const & helper : host.getHelpers())
				if (TutorialUiHelper * const tutorial = dynamic_cast<TutorialUiHelper *>(helper.get()))
					return *tutorial;
			throw std::logic_error("no tutorial helper");
		}

		void swipe()
		{
			CameraRotatedBySwipeEvent::get().fire(*m_session, 0.5f);
		}

		std::shared_ptr<UiPage> hudPage()
		{
			return UiPageList::fetch(CrcString(ClientGameServerWindow::cms_pageName));
		}
	};

	typedef std::vector<std::array<uint32, 3>> Advances;

TEST_F(TutorialUiHelperTest, beforeAnyPlayerTheHelperWaitsInCharacterCreation)
{
	TutorialUiHelper helper(m_settings, m_model, nullptr, nullptr);
	bool ready = true;
	bool creating = false;
	EXPECT_TRUE(helper.getBoolean(CrcString("tutorial|ready"), ready));
	EXPECT_TRUE(helper.getBoolean(CrcString("tutorial|inCharacterCreation"), creating));
	EXPECT_FALSE(ready);
	EXPECT_TRUE(creating);
	// Without a player a family is claimed and gives nothing.
	bool in = true;
	EXPECT_TRUE(helper.getBoolean(CrcString("tutorial|inTaggedCategory_intro"), in));
	EXPECT_TRUE(in);
	EXPECT_TRUE(helper.processUiEvent(CrcString("tutorial|AdvanceToNextStageInTaggedCategory_intro"), 1.0f));
	EXPECT_FALSE(helper.getBoolean(CrcString("tutorial|SkipTaggedCategory_intro"), in));
}

TEST_F(TutorialUiHelperTest, thePageShownThenASwipeAdvanceOnceEachUntilTheServerAnswers)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	TutorialUiHelper & tutorial = tutorialOf(hud);
	EXPECT_TRUE(flag(hud, "tutorial|ready"));
	EXPECT_FALSE(flag(hud, "tutorial|inCharacterCreation"));
	drain();

	setStage("intro", "intro_page");
	EXPECT_TRUE(flag(hud, "tutorial|inCharacterCreation"));
	EXPECT_EQ(text(hud, "tutorial|taggedCategoryCurrentStage_intro:ignored"), "intro_page");
	// Showing the stage's page completes it once, however often it is shown.
	tutorial.activate(CrcString("hud"), hudPage(), nullptr, hud);
	tutorial.activate(CrcString("hud"), nullptr, hudPage(), hud);
	EXPECT_EQ(advances(), (Advances{{crcOf("intro"), crcOf("intro_page"), 0}}));

	// The server moves the player on: the swipe stage waits for a swipe, heard only now.
	EXPECT_FALSE(CameraRotatedBySwipeEvent::get().hasSubscription(*m_session));
	setStage("intro", "intro_swipe");
	EXPECT_TRUE(CameraRotatedBySwipeEvent::get().hasSubscription(*m_session));
	swipe();
	swipe();
	EXPECT_EQ(advances(), (Advances{{crcOf("intro"), crcOf("intro_swipe"), 1}}));
	EXPECT_FALSE(CameraRotatedBySwipeEvent::get().hasSubscription(*m_session));

	// A joystick stage, then the command for a category: the command sends for a set option
	// and nothing for an option of 0.
	setStage("intro", "intro_move");
	EXPECT_EQ(tutorial.getJoystickUses(), 1u);
	JoystickMovedEvent::get().fire(*m_session, Vector2d(1.0f, 0.0f));
	setStage("camera", nullptr);
	send(hud, "tutorial|AdvanceToNextStageInTaggedCategory_camera");
	EXPECT_EQ(advances(), (Advances{{crcOf("intro"), crcOf("intro_move"), 1}}));
	EXPECT_EQ(tutorial.getJoystickUses(), 0u);
	setStage("intro", "intro_swipe");
	send(hud, "tutorial|AdvanceToNextStageInTaggedCategory_intro");
	EXPECT_EQ(advances(), (Advances{{crcOf("intro"), crcOf("intro_swipe"), 1}}));
}

TEST_F(TutorialUiHelperTest, twoCategoriesWaitingForASwipeListenOnceAndOneSwipeAdvancesBoth)
{
	makePackedPlayer();
	setStage("intro", "intro_swipe");
	setStage("camera", "camera_swipe");
	HudWindow & hud = openHud();
	TutorialUiHelper & tutorial = tutorialOf(hud);
	EXPECT_EQ(tutorial.getSwipeUses(), 2u);
	drain();
	swipe();
	EXPECT_EQ(advances(), (Advances{{crcOf("intro"), crcOf("intro_swipe"), 1}, {crcOf("camera"), crcOf("camera_swipe"), 1}}));
	EXPECT_EQ(tutorial.getSwipeUses(), 0u);
	// Subscribed once, so the one release leaves nothing behind.
	EXPECT_FALSE(CameraRotatedBySwipeEvent::get().hasSubscription(*m_session));
}

TEST_F(TutorialUiHelperTest, aBlockedEventReachesNoHelperAndAListenedOneAdvances)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	std::shared_ptr<ProbeHelper> const probe = std::make_shared<ProbeHelper>();
	hud.addHelper(probe);
	drain();
	// Outside the category nothing is blocked.
	hud.processUiEventWithSuffix(CrcString("hud|Blocked"), std::string(), 1.0f);
	EXPECT_EQ(probe->events, std::vector<std::string>{"hud|Blocked"});

	// At the stage that listens for ui events: the blocked label is cancelled without an
	// advance, the listened one goes on and advances.
	setStage("gate", "gate_listen");
	hud.processUiEventWithSuffix(CrcString("hud|Blocked"), std::string(), 1.0f);
	EXPECT_TRUE(advances().empty());
	hud.processUiEventWithSuffix(CrcString("hud|Listened"), std::string(), 1.0f);
	EXPECT_EQ(probe->events, (std::vector<std::string>{"hud|Blocked", "hud|Listened"}));
	EXPECT_EQ(advances(), (Advances{{crcOf("gate"), crcOf("gate_listen"), 1}}));

	// A stage without the ui-event action still blocks, and its listened label does nothing.
	setStage("gate", "gate_other");
	hud.processUiEventWithSuffix(CrcString("hud|Blocked"), std::string(), 1.0f);
	hud.processUiEventWithSuffix(CrcString("hud|Listened"), std::string(), 1.0f);
	EXPECT_EQ(probe->events, (std::vector<std::string>{"hud|Blocked", "hud|Listened", "hud|Listened"}));
	EXPECT_TRUE(advances().empty());
}

TEST_F(TutorialUiHelperTest, inATaggedCategoryFollowsTheOptionAndTheStagesThatHide)
{
	makePackedPlayer();
	HudWindow & hud = openHud();
	// Unknown, or an option of 0: false.
	EXPECT_FALSE(flag(hud, "tutorial|inTaggedCategory_nosuch"));
	EXPECT_FALSE(flag(hud, "tutorial|inTaggedCategory_camera"));
	setStage("camera", "camera_swipe");
	EXPECT_TRUE(flag(hud, "tutorial|inTaggedCategory_camera:more"));
	// A stage that hides the category.
	setStage("hidden", "hidden_stage");
	EXPECT_FALSE(flag(hud, "tutorial|inTaggedCategory_hidden"));
	// An option that names none of the category's stages still counts as in it.
	setStage("camera", "no_such_stage");
	EXPECT_TRUE(flag(hud, "tutorial|inTaggedCategory_camera"));
	EXPECT_EQ(text(hud, "tutorial|taggedCategoryCurrentStage_camera"), "");
	EXPECT_EQ(text(hud, "tutorial|taggedCategoryCurrentStage_hidden"), "hidden_stage");
}
}
