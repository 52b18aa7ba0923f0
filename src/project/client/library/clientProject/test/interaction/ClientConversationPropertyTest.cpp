// The client's conversation property on characters in a test session: the requests the zone
// server sends become the pop-up's line and responses with their effects, a chosen response
// plays its effects, and the name floats over a named character.
#include "ConversationTestKit.h"
#include "OverheadMarkerTestKit.h"
#include "../player/PlayerNameTestKit.h"
#include "../window/PlayPopUpFixture.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/interaction/ClientConversationProperty.h"
#include "shared/interaction/ClientConversationPropertyTemplate.h"
#include "shared/interaction/ConversationPlayerResponseEvent.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/interaction/OverheadPageMarker.h"

#include "shared/conversation/ConversationProperty.h"
#include "shared/conversation/ConversationPropertyTemplate.h"
#include "shared/core/Os.h"
#include "shared/graphics/Camera.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/property/PropertyTemplateList.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/TestZoneServer.h"
#include "clientTestSupport/UiPageTestKit.h"

#include <string>
#include <vector>

using namespace ConversationTestKit;

namespace ClientConversationPropertyTestNamespace
{
	// The server frame in the session test addresses the elder by this network id.
	uint32 const cs_elderId = 20;
	char const * const cs_elderName = "object/elder.obt";
	char const * const cs_elderConversation = "property/conversation/elder.cnv";
	char const * const cs_muteName = "object/mute.obt";
	// The mute conversation is the sample with its names cleared.
	char const * const cs_muteConversation = "property/conversation/mute.cnv";

	// What the session is asked to show: "line [text/id, ...]" with the speaker.
	struct ShowLog
	{
		// Builds "text [response/id, ...]"; only the first response gets no ", " in front, found
		// by comparing its address with front(), e.g. "Well met. [Tell me more./2, Farewell./1]".
		void onShow(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses)
		{
			std::string line = text.getStdString() + " [";
			for (ConversationResponse const & response : responses)
				line += (&response == &responses.front() ? "" : ", ") + response.text.getStdString() + "/" + std::to_string(response.id);
			lines.push_back(line + "]");
			// speakers runs parallel to lines, one entry per show.
			speakers.push_back(object);
		}

		std::vector<std::string> lines;
		std::vector<std::shared_ptr<Object>> speakers;
	};

	// Both fixtures call this before their base SetUp; the elder names "Elder" and "The Elder",
	// and the mute character names none.
	void writeCharacters(TestDataKit const & kit)
	{
		kit.writeFile(ClientConversationProperty::cms_overheadPageName, blankPage());
		kit.writeFile(SharedGameKitFiles::cms_defaultConversationName, SharedGameKitFiles::makeDefaultConversation());
		kit.writeFile(cs_elderConversation, makeConversation(makeSample()));
		kit.writeFile(cs_elderName, makeCharacterTemplate({cs_elderConversation}));
		Conversation mute = makeSample();
		mute.names.clear();
		kit.writeFile(cs_muteConversation, makeConversation(mute));
		kit.writeFile(cs_muteName, makeCharacterTemplate({cs_muteConversation}));
	}

	// These are the sample's six line events; EffectLog turns event ids back into these names by
	// CRC, and any other event is printed as its number.
	std::vector<std::string> const cs_effectNames = {"npc_talk", "player_listen", "npc_bow", "player_bow", "npc_nod", "player_ask"};

	class ClientConversationPropertyTest : public PlayPopUpFixture
	{
	protected:
		void SetUp() override
		{
			writeCharacters(m_data);
			PlayPopUpFixture::SetUp();
			// The shared and client conversation templates are installed before the elder is
			// created.
			ConversationPropertyTemplate::install();
			ClientConversationPropertyTemplate::install();
			makePlayer();
			m_elder = fireCreate(cs_elderId, cs_elderName);
			ASSERT_TRUE(m_elder);
			ConversationShowEvent::get().subscribe(*m_session, &m_shown, &ShowLog::onShow);
			// The labels name both the object an effect plays on and its context in the log lines.
			m_effects.listen(m_elder, "elder");
			m_effects.listen(m_player, "player");
		}

		void TearDown() override
		{
			// Unsubscribes with the same arguments it subscribed with, before the base TearDown
			// runs.
			ConversationShowEvent::get().unsubscribe(*m_session, &m_shown, &ShowLog::onShow);
			m_elder.reset();
			PlayPopUpFixture::TearDown();
		}

		std::shared_ptr<Object> m_elder;
		ShowLog m_shown;
		EffectLog m_effects{cs_effectNames};
	};
}

using namespace ClientConversationPropertyTestNamespace;

TEST_F(ClientConversationPropertyTest, theClientsTemplateMakesTheClientsPropertyUnderTheSharedId)
{
	// The template under the shared tag and the property under the shared class id are both the
	// client's kinds, and the external default file is the default conversation.
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientConversationPropertyTemplate const>(m_elder->getObjectTemplate()->getPropertyTemplate(ConversationPropertyTemplate::cms_tag)));
	EXPECT_TRUE(std::dynamic_pointer_cast<ClientConversationProperty>(m_elder->getProperty(ConversationProperty::getClassPropertyId())));
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(ConversationPropertyTemplate::cms_tag), CrcString(SharedGameKitFiles::cms_defaultConversationName));
}

TEST_F(ClientConversationPropertyTest, aRequestShowsItsLineWithTheKnownResponsesInTheServersOrderAndPlaysItsEffects)
{
	// Response 99 is not in the template and is dropped; the others keep the server's order, 2
	// then 1.
	ConversationNpcRequestEvent::fire(*m_elder, *m_player, 1, {2, 99, 1}, *m_session);
	EXPECT_EQ(m_shown.lines, std::vector<std::string>({"Well met. [Tell me more./2, Farewell./1]"}));
	ASSERT_EQ(m_shown.speakers.size(), 1u);
	EXPECT_EQ(m_shown.speakers[0], m_elder);
	// The request's npc event plays on the elder with the player as context, and its player event
	// on the player with the elder as context.
	EXPECT_EQ(m_effects.lines, std::vector<std::string>({"elder:npc_talk(player)", "player:player_listen(elder)"}));
}

TEST_F(ClientConversationPropertyTest, requestsAndResponsesTheTemplateLacksDoNothingOrLeaveTheirButtonsOut)
{
	// An unknown request: no effect, nothing shown.
	ConversationNpcRequestEvent::fire(*m_elder, *m_player, 7, {1, 2}, *m_session);
	EXPECT_TRUE(m_shown.lines.empty());
	EXPECT_TRUE(m_effects.lines.empty());

	// Only unknown responses: the line with no buttons.
	ConversationNpcRequestEvent::fire(*m_elder, *m_player, 1, {98, 99}, *m_session);
	EXPECT_EQ(m_shown.lines, std::vector<std::string>({"Well met. []"}));

	// An unknown response id plays nothing; a known one its two effects.
	m_effects.lines.clear();
	ConversationPlayerResponseEvent::fire(*m_elder, *m_player, 99);
	EXPECT_TRUE(m_effects.lines.empty());
	ConversationPlayerResponseEvent::fire(*m_elder, *m_player, 2);
	EXPECT_EQ(m_effects.lines, std::vector<std::string>({"elder:npc_nod(player)", "player:player_ask(elder)"}));

	// The end of a conversation changes nothing.
	ConversationEndEvent::fire(*m_elder, *m_player);
	// The counts stay at 2 effects and 1 shown line.
	EXPECT_EQ(m_effects.lines.size(), 2u);
	EXPECT_EQ(m_shown.lines.size(), 1u);
}

TEST_F(ClientConversationPropertyTest, theZoneServersRequestReachesThePropertyThroughTheSession)
{
	ZoneFrame const frame = ZoneFrames::conversationNpcRequest(cs_elderId, 1, {2, 99, 1});
	// Waits until the request has travelled through the session and produced a shown line.
	serverSends(frame.wireName, frame.payload, [&] { return !m_shown.lines.empty(); });
	EXPECT_EQ(m_shown.lines, std::vector<std::string>({"Well met. [Tell me more./2, Farewell./1]"}));
}

TEST_F(ClientConversationPropertyTest, aCharacterOutOfTheWorldHearsNoRequest)
{
	m_elder->removeFromWorld();
	// The character is out of the world, so neither the request nor the response does anything.
	ConversationNpcRequestEvent::fire(*m_elder, *m_player, 1, {1}, *m_session);
	ConversationPlayerResponseEvent::fire(*m_elder, *m_player, 1);
	EXPECT_TRUE(m_shown.lines.empty());
	EXPECT_TRUE(m_effects.lines.empty());
	m_elder->addToWorld();
	ConversationNpcRequestEvent::fire(*m_elder, *m_player, 1, {1}, *m_session);
	// After it is back in the world, the same request shows again, offering only response 1.
	EXPECT_EQ(m_shown.lines, std::vector<std::string>({"Well met. [Farewell./1]"}));
}

// ======================================================================
// The overhead marker.

namespace ClientConversationPropertyTestNamespace
{
	class OverheadConversationTest : public OverheadMarkerTestKit::OverheadMarkerFixture
	{
	protected:
		void SetUp() override
		{
			writeCharacters(m_data);
			// Written after writeCharacters, so this one-text page replaces the blank one under
			// the same name.
			m_data.writeFile(ClientConversationProperty::cms_overheadPageName, OverheadMarkerTestKit::overheadPage());
			OverheadMarkerFixture::SetUp();
		}

		void installTemplates() override
		{
			ConversationPropertyTemplate::install();
			ClientConversationPropertyTemplate::install();
		}
	};
}

TEST_F(OverheadConversationTest, aNamedCharacterInViewShowsItsFirstNameAndOneBehindTheCameraNothing)
{
	std::shared_ptr<Object> const ahead = createAt(20, cs_elderName, Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<Object> const behind = createAt(21, cs_elderName, Vector(0.0f, 0.0f, -10.0f));
	// Only the first name is drawn, and the character behind the camera draws nothing.
	EXPECT_EQ(drawTargets({ahead}), std::vector<std::string>({"Elder"}));
	EXPECT_TRUE(drawTargets({behind}).empty());

	ClientConversationProperty & property = dynamic_cast<ClientConversationProperty &>(*ahead->getProperty(ConversationProperty::getClassPropertyId()));
	EXPECT_EQ(property.getString(CrcString("play|playerName")), "Elder");
}

TEST_F(OverheadConversationTest, aCharacterWithoutANameFetchesNoPageAndHearsNoDraw)
{
	std::shared_ptr<Object> const mute = createAt(22, cs_muteName, Vector(0.0f, 0.0f, 10.0f));
	ClientConversationProperty & property = dynamic_cast<ClientConversationProperty &>(*mute->getProperty(ConversationProperty::getClassPropertyId()));
	// A character with no name fetches no page, queues nothing and shows an empty name.
	EXPECT_FALSE(property.getOverheadPage());
	EXPECT_TRUE(drawTargets({mute}).empty());
	EXPECT_EQ(property.getString(CrcString("play|playerName")), "");
}

TEST_F(OverheadConversationTest, theMarkerStandsAtTheOwnersPositionRaisedByTheHeight)
{
	std::shared_ptr<Object> const ahead = createAt(20, cs_elderName, Vector(0.0f, 0.0f, 10.0f));
	std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(ClientConversationProperty::cms_overheadPageName));
	ClientConversationProperty & labels = dynamic_cast<ClientConversationProperty &>(*ahead->getProperty(ConversationProperty::getClassPropertyId()));
	UiRenderer renderer;
	// Draws directly with height 3, not through the draw-target event; the sample's own height is
	// 2.0, so the check below at y 3 shows the passed height is the one used.
	OverheadPageMarker::draw(*ahead, 3.0f, *page, renderer, *m_camera, labels);
	std::vector<DrawnText> drawn;
	// Gathers texts from every pass, as the fixture's drawTargetsAt does.
	for (auto const & pass : renderer.getDrawCommand().getPasses())
		for (auto const & text : pass->texts)
			drawn.push_back(DrawnText{text.text, text.x, text.y});
	ASSERT_EQ(drawn.size(), 1u);
	// The page's own layout sits at the projected point.
	EXPECT_TRUE(isOnPageAt(drawn[0], Vector(0.0f, 3.0f, 10.0f)));
}
