/*
 * Tests the character creation window against a loopback zone server. The fixture first writes the
 * configuration, the creation table, the object templates, a stage scene with four hardpoints and
 * a notice table, and runs the initialize chain over them. It then connects the session's zone
 * connection to a loopback peer and reads off the first frame. Each test opens a window, advances
 * it with frame(), and drives it through processUiEvent, touch events sent to the top window, or
 * session events. The tests then check what the peer received, the window stack, the avatars and
 * the system messages gathered in m_messages.
 */
#include "shared/window/CreateCharacterWindow.h"

#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/core/GameSettings.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/network/ZoneConnection.h"
#include "shared/ui/scene/UiSceneTemplateList.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/lobby/LobbyHostWindow.h"

#include "shared/message/CharacterMessages.h"
#include "shared/message/ChatMessages.h"
#include "shared/player/CharacterCreationTable.h"
#include "shared/player/ClassTable.h"

#include "../core/ClientGameConfigTestKit.h"
#include "../core/ProjectChainTestKit.h"
#include "CreateCharacterWindowTestKit.h"
#include "HostedHelpersTestKit.h"
#include "WindowTestKit.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/ShaderTemplateList.h"
#include "shared/math/Math.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"
#include "shared/random/Random.h"

#include "testSupport/LoopbackPeer.h"
#include "testSupport/WireBytes.h"

#include <cmath>

namespace CreateCharacterWindowTestNamespace
{
	using namespace CreateCharacterWindowTestKit;
	using namespace WindowTestKit;

	// Three classes; every category has at least two options, so that each draw changes it.
	std::vector<ClassRow> const cs_classes = {
		{"object/ui_a.obt", "warrior", {{"hair", 3}, {"face", 2}}, {"Strong.", "Slow."}},
		{"object/ui_b.obt", "mage", {{"hair", 2}}, {"Wise."}},
		{"object/ui_c.obt", "ranger", {{"hair", 2}, {"face", 2}}, {"Quick."}},
	};

	// Collects the text of every system message fired into the session context; SetUp subscribes
	// it and TearDown unsubscribes it.
	struct SystemMessages
	{
		// The two flags are ignored; only the text is kept, in the order the messages arrive.
		void on(std::string const & text, bool, bool) { texts.push_back(text); }
		std::vector<std::string> texts;
	};

	// Reduces each avatar's selection to a map from category CRC to chosen option, in getAvatars
	// order, so two snapshots show exactly which category of which avatar changed.
	std::vector<std::map<uint32, int>> snapshot(CreateCharacterWindow const & window)
	{
		std::vector<std::map<uint32, int>> selections;
		for (auto const & avatar : window.getAvatars())
		{
			// An avatar with no categories still gets an empty map, so the indexes here stay
			// aligned with getAvatars.
			std::map<uint32, int> & options = selections.emplace_back();
			for (auto const & [category, chosen] : avatar->selection)
				options[category.getCrc()] = chosen.option;
		}
		return selections;
	}

	// The window system over a session connected to a loopback zone server, a creation table of
	// three classes and selection records for four places: the first two classes at places 0
	// and 1 for both genders, the third at place 2 for women only, and at place 3 a display
	// template no class has. The stage holds the hardpoint of place 1 in the middle of the
	// camera's view at yaw 0 and the others far above it. The screen has 96 dots per inch.
	class CreateCharacterWindowTest : public WindowFixture
	{
	protected:
		void SetUp() override
		{
			WindowFixture::SetUp();
			// The host window shows the kit's dungeon marks: icons drawn from image atlases (the
			// window fixture has the textures).
			ImageAtlasList::install();
			IconList::install();
			Camera::install();
			UiSceneTemplateList::install();
			ClassTable::install();
			CharacterCreationTable::install();

			ClientGameConfigTestKit::Lists lists = ClientGameConfigTestKit::makeFullLists();
			// Each record is a display template, a place and a gender, where -1 takes both genders
			// and 0 only the one the tests select as female (see the gender test, where avatar 2
			// appears only after SelectFemale).
			lists.selections = {{"object/ui_a.obt", 0, -1}, {"object/ui_b.obt", 1, -1}, {"object/ui_c.obt", 2, 0}, {"object/ui_none.obt", 3, -1}};
			m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(lists).toIff());
			m_kit.writeFile(ClientGameConfigTestKit::cms_platformName, ClientGameConfigTestKit::makePlatformFile(0).toIff());
			m_kit.writeFile(CharacterCreationTable::cms_fileName, creationTable(cs_classes));
			for (ClassRow const & row : cs_classes)
				writeObjectTemplate(row.displayTemplate.c_str());
			writeObjectTemplate("object/avatar.obt");
			writeObjectTemplate("object/stage.obt");
			// Fetched mutable so that hardpoints can be added to the stage template after it is
			// written; m_stage holds it until TearDown.
			m_stage = ObjectTemplateList::fetchMutable(CrcString("object/stage.obt"));
			for (int place = 0; place < 4; ++place)
			{
				// Place 1 sits at y -0.6 and place p otherwise at y 100 + p, so place 2 lands at y
				// 102, which the gender test checks.
				Vector const position = place == 1 ? Vector(0.0f, -0.6f, 0.0f) : Vector(0.0f, 100.0f + static_cast<float>(place), 0.0f);
				m_stage->getHardpoints().addHardpoint(0, CrcString(("avatar_" + std::to_string(place)).c_str()), Transform(position));
			}
			m_kit.writeFile("uiscene/create.ust", stageScene("object/stage.obt"));
			DataFileBuilder notices;
			// A default notice plus two entries: the first is the text shown for a refused name,
			// and the second carries a %NAME% placeholder that the refusal test fills in.
			notices.form("NOTT").form("0002").chunk("DFLT").str("default").str("Notice").str("Something happened.").end();
			notices.chunk("DATA").str("charcreate_fail_name_invalid").str("Name").str("Bad name.").end();
			notices.chunk("DATA").str("charcreate_fail_name_taken").str("Name").str("%NAME% is taken.").end();
			notices.end().end();
			m_kit.writeFile("system/notify_table.xml", notices.toIff());
			// Must come after every file above is written, because the chain reads them; the
			// empty-records test rewrites the files and runs it again for that reason.
			runProjectInitializeChain();
			// Four records at places 0 to 3 make the highest selection index 3.
			ASSERT_EQ(ClientGameConfig::getMaximumCharacterCreateSelectionIndex(), 3);

			m_session = std::make_shared<DynamicData>(m_sessionContext);
			ZoneConnection & connection = *m_session->getZoneConnection();
			ASSERT_TRUE(connection.connect(NetworkAddress(0x7f000001u, m_server.getPort())));
			m_peer = m_server.accept();
			ASSERT_TRUE(m_peer);
			ASSERT_TRUE(pumpUntil([&] { return connection.isConnected() && !connection.isConnecting(); }, [&] { connection.update(0.0f); }));
			WireFrame received;
			// The connection's first frame is a TimeSyncRequest; reading it here keeps it out of
			// the frames the tests inspect, so they see only what the window sends.
			ASSERT_TRUE(m_peer->receiveFrame(received));
			ASSERT_EQ(received.type, wireTypeId("TimeSyncRequest"));
			SystemMessageEvent::get().subscribe(*m_sessionContext, &m_messages, &SystemMessages::on);
		}

		// Windows are removed first, before the session, settings and stage they were built from
		// are released.
		void TearDown() override
		{
			WindowManager::removeAllWindows();
			SystemMessageEvent::get().unsubscribe(*m_sessionContext, &m_messages, &SystemMessages::on);
			m_stage.reset();
			m_staticData.reset();
			m_session.reset();
			m_peer.reset();
			WindowFixture::TearDown();
		}

		void writeObjectTemplate(char const * const name)
		{
			// The smallest object template: an empty OBJT form of version 0003, with no parts.
			m_kit.writeFile(name, DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
		}

		// Builds game settings from the kit's bytes with the given intro spin rate, where 0 keeps
		// the spin off. m_staticData holds the result until TearDown, since windows keep using it.
		std::shared_ptr<GameSettings> staticData(float const introSpinDegrees = 0.0f)
		{
			std::string const bytes = gameSettings(introSpinDegrees);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
			m_staticData = std::make_shared<GameSettings>(*reader, m_loader);
			return m_staticData;
		}

		// A window at the place, of the gender, with a name (so that it asks the server for
		// none), the intro spin off; after one frame its carousel stands at the place.
		CreateCharacterWindow & open(int32 const place, int32 const gender = 1, std::string const & name = "Hero")
		{
			CreateCharacterWindow::CreationContext context(staticData(), m_session, -1, -1);
			context.place = place;
			context.gender = gender;
			context.name = name;
			// The window registers itself with the window manager, which the tests read back
			// through getTopWindow and windowNames.
			CreateCharacterWindow * const window = new CreateCharacterWindow(context);
			// One frame lets the carousel settle on the place before the test looks at it.
			frame();
			return *window;
		}

		static void frame(float const seconds = 0.01f)
		{
			WindowManager::alter(seconds);
		}

		static std::vector<std::string> windowNames()
		{
			std::vector<std::string> names;
			// Names run from the top window down, following getNext.
			for (Window const * window = WindowManager::getTopWindow(); window; window = window->getNext())
				names.push_back(window->getName());
			return names;
		}

		static void touch(int32 const kind, int32 const x, int32 const y = 160)
		{
			WindowEvent event;
			event.kind = kind;
			// Every touch uses the same id, so a began/moved/ended sequence reads as one gesture.
			// The event goes straight to the top window.
			event.touchId = 1;
			event.x = x;
			event.y = y;
			WindowManager::getTopWindow()->handleEvent(event);
		}

		// The next frame the server reads, after a marker the test sends itself: the frames the
		// window sent before it, by name.
		std::vector<uint32> framesBeforeMarker()
		{
			// Frames reach the peer in the order they were sent, so everything read before this
			// chat frame was sent by the window. Update flushes the marker out.
			m_session->getZoneConnection()->send(ChatFromClientMessage("marker"));
			m_session->getZoneConnection()->update(0.0f);
			std::vector<uint32> types;
			WireFrame received;
			// Reading also stops if the peer has no frame left.
			while (m_peer->receiveFrame(received) && received.type != wireTypeId("ChatFromClient"))
				types.push_back(received.type);
			return types;
		}

		std::shared_ptr<LocalEventContext> m_sessionContext = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> m_session;
		std::shared_ptr<GameSettings> m_staticData;
		std::shared_ptr<ObjectTemplate> m_stage;
		AssetLoader m_loader;
		LoopbackServer m_server;
		std::unique_ptr<LoopbackPeer> m_peer;
		SystemMessages m_messages;
	};

	CreateCharacterWindow & top()
	{
		// Valid only while a CreateCharacterWindow is the top window.
		return static_cast<CreateCharacterWindow &>(*WindowManager::getTopWindow());
	}
}

using namespace CreateCharacterWindowTestNamespace;

TEST_F(CreateCharacterWindowTest, namesOutsideTheRuleAreRefusedWithoutAMessageToTheServer)
{
	// Each name breaks the rule in a different way: two letters, fourteen letters, a capital
	// inside, a digit.
	for (char const * const name : {"Ab", "Abcdefghijklmn", "AbCd", "Ab1cd"})
	{
		SCOPED_TRACE(name);
		// A fresh window each round keeps notices from earlier names off the stack.
		WindowManager::removeAllWindows();
		CreateCharacterWindow & window = open(0, 1, name);
		window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
		// The state is already 1 right after Create, even for a refused name. The refusal appears
		// on the next frame as a notice above the window.
		EXPECT_EQ(window.getRequestState(), 1);
		frame();
		ASSERT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "CreateCharacterWindow"}));
		EXPECT_EQ(static_cast<NotifyWindow &>(*WindowManager::getTopWindow()).getText(), "Bad name.");
		EXPECT_TRUE(framesBeforeMarker().empty());
	}
}

TEST_F(CreateCharacterWindowTest, aValidNameSendsTheClassIndexItsChoicesAndTheName)
{
	// Place 1 holds the mage class, index 1, whose only category is hair, so exactly one
	// customization is sent.
	CreateCharacterWindow & window = open(1, 1, "Abc");
	window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
	EXPECT_EQ(window.getRequestState(), 1);
	frame();
	WireFrame received;
	ASSERT_TRUE(m_peer->receiveFrame(received));
	ASSERT_EQ(received.type, wireTypeId("CreateCharacter"));
	MessageReader reader("test", received.payload.data(), received.payload.size());
	CreateCharacterMessage const message(reader);
	EXPECT_EQ(message.getTemplateIndex(), 1);
	EXPECT_EQ(message.getName(), "Abc");
	ASSERT_EQ(message.getCustomizations().size(), 1u);
	// The option sent matches the avatar's current hair choice.
	EXPECT_EQ(message.getCustomizations().begin()->second, window.getAvatars()[1]->selection.begin()->second.option);

	// A second press while waiting sends nothing more.
	window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
	// The state is still 1 from the first press, so the second press is ignored.
	EXPECT_TRUE(framesBeforeMarker().empty());
}

TEST_F(CreateCharacterWindowTest, aPlaceWithoutAClassSendsNothingAndKeepsTheWindowUsable)
{
	// Place 3 has a display template that no class uses. Place 2 with gender 1 has no avatar,
	// because its record is for gender 0 only.
	for (auto const & [place, gender] : std::vector<std::pair<int32, int32>>{{3, 0}, {2, 1}})
	{
		WindowManager::removeAllWindows();
		CreateCharacterWindow & window = open(place, gender, "Abc");
		window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
		// The state stays 0 and no notice follows, so the window can still be used.
		EXPECT_EQ(window.getRequestState(), 0) << place;
		frame();
		EXPECT_EQ(windowNames(), (std::vector<std::string>{"CreateCharacterWindow"}));
		EXPECT_TRUE(framesBeforeMarker().empty());
	}
}

TEST_F(CreateCharacterWindowTest, aTypedNameIsNormalisedAndOnlyALossIsAnnounced)
{
	CreateCharacterWindow & window = open(0, 1, "");
	// With an empty name the window asks the server for a generated one and shows the prompt text
	// instead.
	EXPECT_EQ(framesBeforeMarker(), (std::vector<uint32>{wireTypeId("CharacterNameRequest")}));
	EXPECT_EQ(window.getString(CrcString("charcreate|playerName")), ClientGameConfig::getEnterCharacterNameText());
	EXPECT_TRUE(window.getBoolean(CrcString("charcreate|isNameEmpty")));

	window.processUiEvent(CrcString("charcreate|EnterName"), 1.0f);
	ASSERT_TRUE(m_platform.activeTextCallback);
	// The platform's text input hands "abc" back, and the window stores it as "Abc" without any
	// message.
	m_platform.activeTextCallback("abc");
	EXPECT_EQ(window.getName(), "Abc");
	EXPECT_TRUE(m_messages.texts.empty());

	window.processUiEvent(CrcString("charcreate|EnterName"), 1.0f);
	// After "ab1c" the name is still "Abc", and exactly one system message, the creation-failed
	// text, is announced.
	m_platform.activeTextCallback("ab1c");
	EXPECT_EQ(window.getName(), "Abc");
	EXPECT_EQ(m_messages.texts, (std::vector<std::string>{ClientGameConfig::getCharacterCreationFailedText()}));

	// A generated name comes the same way.
	CharacterNameReceivedEvent::fire(*m_sessionContext, "zed");
	EXPECT_EQ(window.getString(CrcString("charcreate|playerName")), "Zed");
}

TEST_F(CreateCharacterWindowTest, aDragSnapsToTheNextPlaceInItsDirectionAcrossTheEnds)
{
	struct Case
	{
		int32 from;
		int32 step;
		int32 expected;
	};
	// The first two cases cross the ends of the carousel: dragging right from 3 reaches 0, and
	// dragging left from 0 reaches 3.
	for (Case const & c : {Case{3, 20, 0}, Case{0, -20, 3}, Case{1, 20, 2}})
	{
		WindowManager::removeAllWindows();
		CreateCharacterWindow & window = open(c.from);
		ASSERT_EQ(window.getPlaceCount(), 4);
		touch(WindowEvent::K_touchBegan, 300, 10);
		touch(WindowEvent::K_touchMoved, 300 + c.step, 10);
		// While dragging, the yaw is place × 2π/4 plus 0.4 degrees per pixel. For example, from
		// place 1 a 20-pixel drag gives π/2 + 8°, about 1.5708 + 0.1396 = 1.7104 radians.
		EXPECT_NEAR(window.getCurrentYaw(), Math::wrapAngle(Math::cms_twoPi * static_cast<float>(c.from) / 4.0f + Math::degreesToRadians(0.4f * static_cast<float>(c.step))), 1e-4f);
		touch(WindowEvent::K_touchEnded, 300 + c.step, 10);
		// An 8-degree drag is far short of the 90 degrees between places, yet release still snaps
		// to the next place in the direction of the drag.
		EXPECT_EQ(window.getSelectedPlace(), c.expected) << c.from;
		// The target yaw is the angle of the snapped place, wrapped, so place 0 is 0 and place 3
		// is 3π/2 wrapped.
		EXPECT_NEAR(window.getTargetYaw(), Math::wrapAngle(Math::cms_twoPi * static_cast<float>(c.expected) / 4.0f), 1e-5f);
		EXPECT_TRUE(window.getBoolean(CrcString(("charcreate|templateIndexSelected_" + std::to_string(c.expected)).c_str())));
	}
}

TEST_F(CreateCharacterWindowTest, aTapSelectsTheTappedClassAndALongerDragOnlyTurns)
{
	// 11 pixels stay under an eighth of an inch at 96 dots per inch; 13 do not.
	for (auto const & [moved, expected] : std::vector<std::pair<int32, int32>>{{-11, 1}, {-13, 3}})
	{
		WindowManager::removeAllWindows();
		CreateCharacterWindow & window = open(0);
		touch(WindowEvent::K_touchBegan, 240, 160);
		touch(WindowEvent::K_touchMoved, 240 + moved, 160);
		touch(WindowEvent::K_touchEnded, 240 + moved, 160);
		EXPECT_EQ(window.getSelectedPlace(), expected) << moved;
	}
}

TEST_F(CreateCharacterWindowTest, theGenderShowsOnlyItsAvatarsAtTheirHardpointsOnTheNextFrame)
{
	CreateCharacterWindow & window = open(0, 1);
	auto const & avatars = window.getAvatars();
	// Three avatars, one per class; ui_none matches no class and gets none.
	ASSERT_EQ(avatars.size(), 3u);
	EXPECT_TRUE(avatars[0]->avatar->isInWorld());
	EXPECT_TRUE(avatars[1]->avatar->isInWorld());
	// Avatar 2 comes from the gender-0-only record, so it stays out of the world while gender 1 is
	// shown.
	EXPECT_FALSE(avatars[2]->avatar->isInWorld());
	EXPECT_NEAR(avatars[1]->avatar->getPosition_w().y, -0.6f, 1e-5f);

	window.processUiEvent(CrcString("charcreate|SelectFemale"), 1.0f);
	EXPECT_TRUE(window.getBoolean(CrcString("charcreate|femaleSelected")));
	// The gender flag changes at once, but the avatars change only on the next frame.
	EXPECT_FALSE(avatars[2]->avatar->isInWorld());
	frame();
	ASSERT_TRUE(avatars[2]->avatar->isInWorld());
	EXPECT_NEAR(avatars[2]->avatar->getPosition_w().y, 102.0f, 1e-4f);

	window.processUiEvent(CrcString("charcreate|SelectMale"), 1.0f);
	frame();
	EXPECT_FALSE(avatars[2]->avatar->isInWorld());
	EXPECT_TRUE(avatars[0]->avatar->isInWorld());
}

TEST_F(CreateCharacterWindowTest, theIntroSpinTurnsOnceRoundRedrawingOneCategoryOfOneCharacterAtATime)
{
	// A fixed seed makes the random redraws repeat between runs.
	Random::setSeed(57);
	CreateCharacterWindow::CreationContext context(staticData(1.0f), m_session, -1, -1);
	context.name = "Hero";
	context.gender = 0;
	CreateCharacterWindow & window = *new CreateCharacterWindow(context);
	ASSERT_TRUE(window.isIntroSpinning());
	// No frame has run yet, and the spin already aims one full turn ahead of the current yaw.
	EXPECT_NEAR(window.getTargetYaw() - window.getCurrentYaw(), Math::cms_twoPi, 1e-4f);
	float const interval = ClientGameConfig::getCharacterCreationTimerSeconds();
	ASSERT_GT(interval, 1.0f);

	// At one degree a second the round takes 360 seconds.
	std::vector<size_t> changedAvatars;
	std::vector<float> changeTimes;
	std::vector<std::map<uint32, int>> before = snapshot(window);
	float now = 0.0f;
	// 800 half-second steps are 400 seconds, more than the 360 the turn needs; the loop ends as
	// soon as the spin stops.
	for (int step = 0; step < 800 && window.isIntroSpinning(); ++step)
	{
		EXPECT_FALSE(window.getBoolean(CrcString("charcreate|showCustomizationButtons")));
		frame(0.5f);
		now += 0.5f;
		std::vector<std::map<uint32, int>> const after = snapshot(window);
		int changes = 0;
		for (size_t avatar = 0; avatar < after.size(); ++avatar)
			for (auto const & [category, option] : after[avatar])
				if (before[avatar].at(category) != option)
				{
					++changes;
					changedAvatars.push_back(avatar);
				}
		// Each half-second frame redraws at most one category of one avatar.
		ASSERT_LE(changes, 1);
		if (changes == 1)
			changeTimes.push_back(now);
		before = after;
	}
	EXPECT_FALSE(window.isIntroSpinning());
	EXPECT_TRUE(window.getBoolean(CrcString("charcreate|showCustomizationButtons")));
	EXPECT_EQ(window.getCurrentYaw(), window.getTargetYaw());
	ASSERT_GE(changedAvatars.size(), 7u);
	for (size_t index = 0; index < changedAvatars.size(); ++index)
		EXPECT_EQ(changedAvatars[index], index % 3);
	for (size_t index = 1; index < changeTimes.size(); ++index)
		EXPECT_NEAR(changeTimes[index] - changeTimes[index - 1], interval, 0.51f);
}

TEST_F(CreateCharacterWindowTest, aRefusalReopensTheWindowWithTheSameChoicesUnderTheNotice)
{
	CreateCharacterWindow & window = open(1, 0, "Abc");
	// The hair is changed before Create, so the reopened window has to carry a choice that differs
	// from the starting one.
	window.processUiEvent(CrcString("charcreate|NextCustomization_hair"), 1.0f);
	std::vector<std::map<uint32, int>> const choices = snapshot(window);
	window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
	frame();
	// The server's refusal names the taken name; the notice table fills it in for %NAME%.
	CharacterCreateFailureEvent::fire(*m_sessionContext, CrcString("charcreate_fail_name_taken"), {{"%NAME%", "Abc"}});
	frame();
	ASSERT_EQ(windowNames(), (std::vector<std::string>{"NotifyWindow", "CreateCharacterWindow"}));
	NotifyWindow & notice = static_cast<NotifyWindow &>(*WindowManager::getTopWindow());
	EXPECT_EQ(notice.getText(), "Abc is taken.");
	// The notice's follow-up is the window directly beneath it, which is the reopened creation
	// window.
	EXPECT_EQ(notice.getFollowUpWindow(), notice.getNext());
	CreateCharacterWindow & reopened = static_cast<CreateCharacterWindow &>(*notice.getNext());
	EXPECT_EQ(reopened.getSelectedPlace(), 1);
	EXPECT_EQ(reopened.getGender(), 0);
	EXPECT_EQ(reopened.getName(), "Abc");
	// The reopened window starts idle, without the intro spin, and keeps the place, gender, name
	// and every customization.
	EXPECT_EQ(reopened.getRequestState(), 0);
	EXPECT_FALSE(reopened.isIntroSpinning());
	EXPECT_EQ(snapshot(reopened), choices);
}

TEST_F(CreateCharacterWindowTest, theNewPlayerLeadsToTheWindowForAfterCreation)
{
	open(0);
	// An empty player changes nothing.
	PlayerChangedEvent::fire(*m_sessionContext, std::shared_ptr<Object>());
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"CreateCharacterWindow"}));
	// The kit's configuration hosts after creation.
	ASSERT_TRUE(ClientGameConfig::getHostAfterCharacterCreation());
	// A real player object replaces the whole stack with the lobby host window.
	PlayerChangedEvent::fire(*m_sessionContext, ObjectTemplateList::createObject(CrcString("object/avatar.obt")));
	frame();
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"LobbyHostWindow"}));
}

TEST_F(CreateCharacterWindowTest, descriptionLinesOfTheSelectedClassAndNothingElse)
{
	CreateCharacterWindow & window = open(0);
	auto description = [&window](std::string const & line) { return window.getString(CrcString(("charcreate|selectedCharacterDescription_" + line).c_str())); };
	EXPECT_EQ(description("0"), "Strong.");
	EXPECT_EQ(description("1"), "Slow.");
	// A line past the end, a negative line, text that is not a number and a number too large for
	// an int all give an empty string.
	for (char const * const line : {"2", "-1", "x", "99999999999"})
		EXPECT_EQ(description(line), "") << line;
}

TEST_F(CreateCharacterWindowTest, withoutSelectionRecordsNothingIsDividedByZero)
{
	// Empty lists leave no selection records, so the highest index becomes -1.
	m_kit.writeFile(ClientGameConfigTestKit::cms_sharedName, ClientGameConfigTestKit::makeSharedFile(ClientGameConfigTestKit::Lists()).toIff());
	std::vector<ClassRow> classes = cs_classes;
	// The added class has no categories and no description.
	classes.push_back({"object/ui_d.obt", "unlisted", {}, {}});
	m_kit.writeFile(CharacterCreationTable::cms_fileName, creationTable(classes));
	runProjectInitializeChain();
	ASSERT_EQ(ClientGameConfig::getMaximumCharacterCreateSelectionIndex(), -1);
	CreateCharacterWindow::CreationContext context(staticData(30.0f), m_session, -1, -1);
	context.name = "Hero";
	CreateCharacterWindow & window = *new CreateCharacterWindow(context);
	// The intro spin at 30 and the drag below then run with zero places; the test needs them to
	// finish without changing the empty selection.
	EXPECT_EQ(window.getPlaceCount(), 0);
	EXPECT_EQ(window.getSelectedPlace(), -1);
	EXPECT_TRUE(window.getAvatars().empty());
	// The three classes the class table lists unhidden lack their records aloud; the one it
	// does not list is skipped quietly.
	EXPECT_EQ(m_errors.countWarningsContaining("Could not find the CharacterCreateSelectionData for the CharacterCreationTable entry for"), 3u);
	frame(0.5f);
	touch(WindowEvent::K_touchBegan, 240);
	touch(WindowEvent::K_touchMoved, 200);
	touch(WindowEvent::K_touchEnded, 200);
	frame(0.5f);
	EXPECT_EQ(window.getSelectedPlace(), -1);
	window.processUiEvent(CrcString("charcreate|RandomizeCustomizations"), 1.0f);
	window.processUiEvent(CrcString("charcreate|Create"), 1.0f);
	// With nothing selected, Randomize and Create do nothing and the state stays 0.
	EXPECT_EQ(window.getRequestState(), 0);
}

TEST_F(CreateCharacterWindowTest, backWithNothingToReturnToOpensTheAccountWindow)
{
	CreateCharacterWindow & window = open(0);
	window.processUiEvent(CrcString("charcreate|Back"), 1.0f);
	window.processUiEvent(CrcString("charcreate|Back"), 1.0f);
	frame();
	// After two presses and a frame, only the account window remains.
	EXPECT_EQ(windowNames(), (std::vector<std::string>{"AccountWindow"}));
}

TEST_F(CreateCharacterWindowTest, itsHelpersAnswerTheirDomainsInTheirOrderTheWaitingPagesToo)
{
	using namespace HostedHelpersTestKit;
	// The hosted helpers must come in this order: system messages, tutorial, then the waiting
	// pages.
	expectHosted(open(0), {systemMessage(), tutorial(), wait()});
}
