// The bark pop-up as the heads-up display hosts it over a session on a loopback zone server:
// the zone's "Bark" names a bark template by its CRC; its client effect (a real one, of the
// recording kinds) plays on the nearest object of the named template while the page stays
// hidden, and the page shows once the effect object has left the world. Its labels page
// through the lines; "Exit" asks the display to close it, which sends one "BarkClosed".
#include "../window/WorldViewSessionFixture.h"

#include "shared/window/BarkPopupWindow.h"
#include "shared/window/HudWindow.h"

#include "shared/bark/BarkTemplateList.h"
#include "shared/message/InteractionMessages.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/core/GameSettings.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/utility/AssetLoader.h"
#include "shared/world/World.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/ClientEffectsInWorld.h"
#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"
#include "clientTestSupport/TestZoneServer.h"
#include "starterDataKit/SharedGameKitFiles.h"

#include <memory>
#include <string>
#include <vector>

namespace BarkPopupWindowTestNamespace
{
	using namespace WorldViewSessionFixtureNamespace;

	// The glow effect file, the prop template the glow targets, and the page file that every bark
	// written here names.
	char const * const cs_glowName = "clienteffect/bark_glow.cef";
	char const * const cs_propName = "object/bark_prop.obt";
	char const * const cs_pageName = "ui/hud/bark_popup.uip";

	// The contents of one bark file, in the order barkFile writes them.
	struct Bark
	{
		std::string effect;
		std::string target;
		std::vector<std::string> names;
		std::vector<std::string> lines;
	};

	// Writes a BRKT form, version 0002. Its DATA chunk holds the effect, the target template, the
	// page name and an empty string. A NAME chunk holds each name and a BRKV chunk each line, and
	// an empty COAO form closes the tree.
	std::string barkFile(Bark const & bark)
	{
		DataFileBuilder tree;
		tree.form("BRKT").form("0002").chunk("DATA").str(bark.effect).str(bark.target).str(cs_pageName).str("").end();
		tree.chunk("NAME");
		for (std::string const & name : bark.names)
			tree.str(name);
		tree.end().chunk("BRKV");
		for (std::string const & line : bark.lines)
			tree.str(line);
		tree.end().form("COAO").end().end().end();
		return tree.toIff();
	}

	class BarkPopupWindowTest : public WorldViewSessionFixture
	{
	protected:
		// The templates and the installs must exist before the model is built: a player template
		// with a "MOTN" entry and a prop template with none.
		void beforeModel() override
		{
			writeTemplate("object/bark_player.obt", {"MOTN"});
			writeTemplate(cs_propName, {});
			HudWindow::install();
			BarkTemplateList::install();
			RecordingClientEffectKinds::installClientEffects();
		}

		void SetUp() override
		{
			// Named by their CRCs, so written before the engine catalogues the kit.
			m_data.writeFile(BarkTemplateList::cms_defaultFileName, SharedGameKitFiles::makeDefaultBark());
			// Four barks: "glow" has both an effect and the prop as its target, "one" has neither,
			// "lost" targets a template that no object uses, and "plain" has a target but no
			// effect.
			m_data.writeFile("bark/glow.brk", barkFile({cs_glowName, cs_propName, {"Crier", "Town Crier"}, {"First line.", "Second line."}}));
			m_data.writeFile("bark/one.brk", barkFile({"", "", {"Crier"}, {"Only line."}}));
			m_data.writeFile("bark/lost.brk", barkFile({cs_glowName, "object/nowhere.obt", {}, {"Lost."}}));
			m_data.writeFile("bark/plain.brk", barkFile({"", cs_propName, {}, {"Plain."}}));
			ClientEffectFiles::Effect effect;
			effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
			m_data.writeFile(cs_glowName, ClientEffectFiles::makeFile(effect).toIff());
			DataFileBuilder page;
			// The page is 480 by 320, so the point touch() offers, at (240,160), is its centre.
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			m_data.writeFile(cs_pageName, page.toXml());
			WorldViewSessionFixture::SetUp();
			m_player = fireCreate(cs_playerId, "object/bark_player.obt");
			ASSERT_TRUE(m_player);
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
			// Two props: the farther one first, so that the nearer must be found.
			m_farProp = fireCreate(31, cs_propName);
			m_prop = fireCreate(30, cs_propName);
			ASSERT_TRUE(m_prop && m_farProp);
			// The nearer prop sits at z 3 and the farther one at z 9, so the glow must attach to
			// m_prop even though m_farProp was created first.
			m_farProp->setPosition_p(Vector(0.0f, 0.0f, 9.0f));
			m_prop->setPosition_p(Vector(0.0f, 0.0f, 3.0f));
			std::string const bytes = GameSettingsFile::make(0, true, {}, 0, {}, {3, 4, 5});
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_settings = std::make_shared<GameSettings>(*reader, m_loader);
			// The game window is built from the settings and the model, and the heads-up display
			// comes from it; drain then processes whatever is still pending.
			m_window = new ClientGameServerWindow(m_settings, m_model);
			m_hud = &m_window->getHudWindow();
			drain();
		}

		void TearDown() override
		{
			// The test's own prop references are dropped before the base fixture tears down the
			// session.
			m_prop.reset();
			m_farProp.reset();
			WorldViewSessionFixture::TearDown();
		}

		BarkPopupWindow & popUp() const
		{
			return m_hud->getBarkPopupWindow();
		}

		// The zone's "Bark" of the file, until the display shows the pop-up.
		void bark(char const * const fileName)
		{
			ZoneFrame const frame = ZoneFrames::bark(Crc::calculate(fileName));
			// The predicate requires the pop-up to be visible and named by the CRC of this very
			// file, so a second bark is awaited until it has replaced the first.
			serverSends(frame.wireName, frame.payload, [&] { return m_hud->isBarkPopupVisible() && popUp().getBarkName() == CrcString(fileName); });
		}

		std::vector<std::shared_ptr<ClientEffectObject>> effects() const
		{
			return ClientEffectsInWorld::collect(*m_model->getWorld());
		}

		// A touch offered to the display's pop-up.
		int touch()
		{
			WindowEvent event;
			event.kind = WindowEvent::K_touchBegan;
			event.x = 240;
			event.y = 160;
			return popUp().handleEvent(event);
		}

		// Update events go to the display, which advances the close delay from their elapsed
		// seconds.
		void update(float const seconds)
		{
			WindowEvent event;
			event.kind = WindowEvent::K_update;
			event.elapsedSeconds = seconds;
			m_hud->handleEvent(event);
		}

		// Each of these three helpers reads or drives one value bound on the pop-up's page under
		// the "barkPopup|" prefix.
		bool hasMore() { return popUp().getBoolean(CrcString("barkPopup|barkHasMore")); }
		std::string line() { return popUp().getString(CrcString("barkPopup|bark")); }
		void command(char const * const label) { popUp().processUiEvent(CrcString(label), 1.0f); }

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_settings;
		HudWindow * m_hud = nullptr;
		std::shared_ptr<Object> m_prop;
		std::shared_ptr<Object> m_farProp;
	};
}

using namespace BarkPopupWindowTestNamespace;

TEST_F(BarkPopupWindowTest, theGlowPlaysOnTheNearestPropWhileThePageStaysHiddenAndThePageShowsOnceTheEffectLeaves)
{
	bark("bark/glow.brk");
	std::vector<std::shared_ptr<ClientEffectObject>> const playing = effects();
	ASSERT_EQ(playing.size(), 1u);
	EXPECT_EQ(playing[0]->getObjectTemplateName(), CrcString(cs_glowName));
	EXPECT_EQ(playing[0]->getAttachTarget(), m_prop);
	EXPECT_EQ(playing[0]->getParticleTargetObject(), m_player);
	// While the effect plays the page is not ready, and a touch passes through it.
	EXPECT_FALSE(popUp().isReady());
	EXPECT_EQ(touch(), Window::A_pass);

	// A second of world frames ends the effect.
	for (int frameCount = 0; frameCount < 12 && !effects().empty(); ++frameCount)
		m_model->alterWorld(0.25f);
	EXPECT_TRUE(effects().empty());
	EXPECT_TRUE(popUp().isReady());
	EXPECT_TRUE(m_hud->isBarkPopupVisible());
	EXPECT_EQ(line(), "First line.");
	EXPECT_EQ(m_errors.countWarningsContaining("Unable to start client effect"), 0u);
}

TEST_F(BarkPopupWindowTest, theLinesPageOnAndTheNamesAnswerWithinTheirList)
{
	bark("bark/one.brk");
	EXPECT_TRUE(popUp().isReady());
	EXPECT_FALSE(hasMore());
	EXPECT_EQ(line(), "Only line.");

	// A second bark replaces the shown one. Its two lines report more until "BarkMore" has moved
	// to the second line, and moving past the last line leaves the text empty.
	bark("bark/glow.brk");
	EXPECT_TRUE(hasMore());
	command("barkPopup|BarkMore");
	EXPECT_FALSE(hasMore());
	EXPECT_EQ(line(), "Second line.");
	command("barkPopup|BarkMore");
	EXPECT_EQ(line(), "");
	// Names are indexed from 0. An index of -1 or one past the end gives an empty string rather
	// than an error.
	for (auto const & [label, expected] : {std::pair<char const *, char const *>{"barkPopup|name_0", "Crier"}, {"barkPopup|name_1", "Town Crier"}, {"barkPopup|name_-1", ""}, {"barkPopup|name_2", ""}})
		EXPECT_EQ(popUp().getString(CrcString(label)), expected) << label;
	// Replay starts again at the first line, with the effect played again.
	command("barkPopup|Replay");
	EXPECT_EQ(line(), "First line.");
	EXPECT_FALSE(popUp().isReady());
	// No world frames have run, so the first glow is still playing when Replay starts a second
	// one.
	EXPECT_EQ(effects().size(), 2u);
}

TEST_F(BarkPopupWindowTest, anEffectThatCannotStartWarnsNamingBothTemplatesAndAMissingEffectShowsThePageAtOnce)
{
	// When the target template has no object, one warning names both the effect file and the
	// target template, and the page shows at once.
	bark("bark/lost.brk");
	EXPECT_TRUE(popUp().isReady());
	EXPECT_EQ(m_errors.countWarningsContaining("Unable to start client effect clienteffect/bark_glow.cef on object object/nowhere.obt"), 1u);

	bark("bark/plain.brk");
	EXPECT_TRUE(popUp().isReady());
	EXPECT_TRUE(effects().empty());
	// The count stays at 1, so a bark without an effect starts nothing and adds no warning.
	EXPECT_EQ(m_errors.countWarningsContaining("Unable to start client effect"), 1u);
}

TEST_F(BarkPopupWindowTest, afterExitTheCommandsDoNothingAndOneBarkClosedGoesOutAfterTheDisplaysDelay)
{
	bark("bark/glow.brk");
	for (int frameCount = 0; frameCount < 12 && !popUp().isReady(); ++frameCount)
		m_model->alterWorld(0.25f);
	ASSERT_TRUE(popUp().isReady());
	command("barkPopup|Exit");
	// After Exit the close is requested, and the following BarkMore and Replay leave the line, the
	// readiness and the effects unchanged.
	EXPECT_TRUE(*popUp().getCloseRequested());
	command("barkPopup|BarkMore");
	command("barkPopup|Replay");
	EXPECT_EQ(line(), "First line.");
	EXPECT_TRUE(popUp().isReady());
	EXPECT_TRUE(effects().empty());
	EXPECT_EQ(touch(), Window::A_pass);

	// The pop-up stays visible after 0.25 s and is hidden after 0.5 s, with one "BarkClosed" sent.
	// A further second of updates sends nothing more.
	update(0.25f);
	EXPECT_TRUE(m_hud->isBarkPopupVisible());
	update(0.25f);
	EXPECT_FALSE(m_hud->isBarkPopupVisible());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(sent.size(), 1u);
	EXPECT_EQ(sent[0].type, wireTypeId("BarkClosed"));
	update(1.0f);
	EXPECT_TRUE(received().empty());
}

// The effect outlives the display: its leaving the world afterwards calls nothing.
TEST_F(BarkPopupWindowTest, theDisplayGoneWhileTheEffectPlaysTheEffectEndsCleanly)
{
	bark("bark/glow.brk");
	ASSERT_EQ(effects().size(), 1u);
	// Removing every window destroys the display while the glow still plays, so the test clears
	// its pointers to the window and the display.
	WindowManager::removeAllWindows();
	m_window = nullptr;
	m_hud = nullptr;
	for (int frameCount = 0; frameCount < 12 && !effects().empty(); ++frameCount)
		m_model->alterWorld(0.25f);
	EXPECT_TRUE(effects().empty());
}
