#include "WorldViewSessionFixture.h"
#include "../player/PlayerNameTestKit.h"

#include "shared/core/StringUtilities.h"
#include "shared/core/CallChain.h"
#include "shared/graphics/Camera.h"
#include "shared/game/ClientZoneServices.h"
#include "shared/player/PlayerNameProperty.h"
#include "shared/player/PlayerNamePropertyTemplate.h"
#include "shared/player/TitleTable.h"
#include "shared/window/GameWindow.h"

#include "shared/dungeon/DungeonTable.h"

#include "testSupport/PlayerBaselines.h"

#include <array>

using namespace WorldViewSessionFixtureNamespace;
namespace WorldViewSessionTestNamespace {}
using namespace WorldViewSessionTestNamespace;

TEST_F(WorldViewSessionFixture, thePlayerIsReportedNotBusyOnceOnTheFirstUpdateThatFindsItAndBusyWhenTheWindowGoes)
{
	open();
	frame();
	EXPECT_TRUE(received().empty());
	makePlayer();
	// What the session itself sends for a new player is not the window's.
	drain();
	frame();
	frame();
	std::vector<WireFrame> const first = received();
	ASSERT_EQ(namesOf(first), std::vector<std::string>({"SetBusy"}));
	SetBusyMessage const notBusy = decode<SetBusyMessage>(first[0]);
	EXPECT_EQ(notBusy.getNetworkId(), cs_playerId);
	EXPECT_FALSE(notBusy.getBusy());

	m_answers.autoAttack = true;
	WindowManager::removeAllWindows();
	std::vector<WireFrame> const last = received();
	ASSERT_EQ(namesOf(last), std::vector<std::string>({"SetBusy", "SetAutoAttack"}));
	EXPECT_TRUE(decode<SetBusyMessage>(last[0]).getBusy());
	EXPECT_EQ(decode<SetAutoAttackMessage>(last[1]).getObjectId(), cs_playerId);
	EXPECT_FALSE(decode<SetAutoAttackMessage>(last[1]).isOn());
}

TEST_F(WorldViewSessionFixture, aWindowClosedBeforeThePlayerArrivesSendsNothing)
{
	open();
	frame();
	WindowManager::removeAllWindows();
	EXPECT_TRUE(received().empty());
}

TEST_F(WorldViewSessionFixture, aMissingTapMoveEffectGivesOneWarningAndTheWindowStillOpens)
{
	open();
	EXPECT_EQ(m_errors.countWarningsContaining(ClientGameServerWindow::cms_tapMoveEffectName), 1u);
	EXPECT_EQ(topName(), "ClientGameServerWindow");
}

TEST_F(WorldViewSessionFixture, aHeldDirectionKeySendsOneMotionPerHalfSecondThenAStopWhereThePlayerStands)
{
	makePlayer();
	open();
	frame();
	drain();
	// The window tells its session each steering it sends, by the facing point.
	struct Moves
	{
		std::vector<Vector2d> points;
		void moved(Vector2d const & point) { points.push_back(point); }
	} moves;
	JoystickMovedEvent::get().subscribe(*m_session, &moves, &Moves::moved);
	command("playerControl|VirtualJoystickUpEnable");
	EXPECT_TRUE(m_window->isControlActive());
	for (int i = 0; i < 3; ++i)
		frame();
	EXPECT_TRUE(received().empty());
	EXPECT_TRUE(moves.points.empty());
	frame();
	JoystickMovedEvent::get().unsubscribe(*m_session, &moves, &Moves::moved);
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"MotionSimple"}));
	MotionSimpleMessage const motion = decode<MotionSimpleMessage>(sent[0]);
	EXPECT_EQ(motion.getObjectId(), cs_playerId);
	// Camera yaw 0: up on the screen is the world's +z; the facing point lies one further on.
	Vector const position = m_player->getPosition_w();
	EXPECT_NEAR(motion.getPoint().x, position.x, 0.05f);
	EXPECT_GT(motion.getPoint().y, position.z);
	EXPECT_GT(motion.getFacingPoint().y, motion.getPoint().y);
	ASSERT_EQ(moves.points.size(), 1u);
	EXPECT_EQ(moves.points[0].x, motion.getFacingPoint().x);
	EXPECT_EQ(moves.points[0].y, motion.getFacingPoint().y);

	command("playerControl|VirtualJoystickUpDisable");
	for (int i = 0; i < 4; ++i)
		frame();
	std::vector<WireFrame> const stop = received();
	ASSERT_EQ(namesOf(stop), std::vector<std::string>({"MotionSimple"}));
	Vector const standing = m_player->getPosition_w();
	EXPECT_NEAR(decode<MotionSimpleMessage>(stop[0]).getPoint().x, standing.x, 0.05f);
	EXPECT_NEAR(decode<MotionSimpleMessage>(stop[0]).getPoint().y, standing.z, 0.05f);
	EXPECT_FALSE(m_window->isControlActive());
}

// With a wall across the way up, the point sent stops at the wall while the facing point lies
// one past the unclamped target, a unit ahead of the player.
TEST_F(WorldViewSessionFixture, aMoveIntoAWallSendsThePointTheCollisionAllowsAndTheFacingPointPastTheTarget)
{
	m_model->setCollision(Collision::load(*CollisionFiles::open(CollisionFiles::File({CollisionFiles::makeBlock(-10.0f, 0.5f, 10.0f, 2.0f)}))));
	makePlayer();
	open();
	frame();
	drain();
	command("playerControl|VirtualJoystickUpEnable");
	for (int i = 0; i < 4; ++i)
		frame();
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"MotionSimple"}));
	MotionSimpleMessage const motion = decode<MotionSimpleMessage>(sent[0]);
	Vector const position = m_player->getPosition_w();
	EXPECT_LE(position.z, 0.5f);
	EXPECT_LE(motion.getPoint().y, 0.5f);
	EXPECT_GE(motion.getPoint().y, position.z - 0.01f);
	EXPECT_NEAR(motion.getFacingPoint().y, position.z + 2.0f, 0.3f);
	EXPECT_NEAR(motion.getPoint().x, 0.0f, 0.01f);
	EXPECT_NEAR(motion.getFacingPoint().x, 0.0f, 0.01f);
}

TEST_F(WorldViewSessionFixture, withNoInputOnThePlayerThePathsAreWorkedOutButNothingIsSent)
{
	makePlayer();
	open();
	frame();
	drain();
	m_answers.noInput = true;
	command("playerControl|VirtualJoystickRightEnable");
	for (int i = 0; i < 12; ++i)
		frame();
	EXPECT_TRUE(received().empty());
	EXPECT_FALSE(m_window->isMotionPending());
}

TEST_F(WorldViewSessionFixture, aServerOverrideForThePlayerClearsThePendingMotion)
{
	makePlayer();
	open();
	frame();
	drain();
	command("playerControl|VirtualJoystickLeftEnable");
	frame();
	command("playerControl|VirtualJoystickLeftDisable");
	frame();
	ASSERT_TRUE(m_window->isMotionPending());
	ReceivedMotionEvent::get().fire(*m_session, cs_playerId + 1, MotionPath{Vector2d()}, Vector2d(), true);
	EXPECT_TRUE(m_window->isMotionPending());
	ReceivedMotionEvent::get().fire(*m_session, cs_playerId, MotionPath{Vector2d()}, Vector2d(), false);
	EXPECT_TRUE(m_window->isMotionPending());
	ReceivedMotionEvent::get().fire(*m_session, cs_playerId, MotionPath{Vector2d()}, Vector2d(), true);
	EXPECT_FALSE(m_window->isMotionPending());
	for (int i = 0; i < 6; ++i)
		frame();
	EXPECT_TRUE(received().empty());
}

TEST_F(WorldViewSessionFixture, disablingUserMotionSendsTheOnePointStopAtOnce)
{
	makePlayer();
	open();
	frame();
	drain();
	command("playerControl|VirtualJoystickDownEnable");
	frame();
	CameraFlags disabled;
	disabled.setDisableUserMotion();
	CameraFlagsChangedEvent::fire(*m_session, disabled, CameraFlags());
	std::vector<WireFrame> const sent = received();
	ASSERT_EQ(namesOf(sent), std::vector<std::string>({"MotionSimple"}));
	MotionSimpleMessage const stop = decode<MotionSimpleMessage>(sent[0]);
	EXPECT_EQ(stop.getPoint().x, stop.getFacingPoint().x);
	EXPECT_EQ(stop.getPoint().y, stop.getFacingPoint().y);
	EXPECT_FALSE(m_window->isMotionPending());
}

TEST_F(WorldViewSessionFixture, joinOutcomesOpenTheirWindows)
{
	struct Case
	{
		char const * name;
		uint32 result;
		char const * top;
	};
	for (Case const & test : {Case{"refused", Crc::calculate("join_refused"), "NotifyWindow"}, Case{"joined", 0u, "LobbyGameWindow"}})
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		m_model->setAwaitingPlayer(true);
		m_model->setZoneData(std::array<float, 3>{1.0f, 2.0f, 3.0f});
		m_model->setDungeon(&DungeonTable::getDungeonByName(CrcString("crypt")));
		open();
		GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(test.result, {}));
		// An answer while the window is already leaving changes nothing (after a refusal the
		// new world view under the notice would take it).
		if (test.result == 0)
			GameJoinResponseEvent::get().fire(*m_session, GameJoinResponseMessage(1u, {}));
		frame();
		EXPECT_EQ(topName(), test.top);
		// A joined game leaves the zone's data and the dungeon; a refusal keeps both.
		EXPECT_EQ(m_model->hasZoneData(), test.result != 0);
		EXPECT_EQ(m_model->isInDungeon(), test.result != 0);
		if (test.result != 0)
		{
			EXPECT_FALSE(m_model->isAwaitingPlayer());
			NotifyWindow const * const notice = dynamic_cast<NotifyWindow const *>(WindowManager::getTopWindow());
			ASSERT_NE(notice, nullptr);
			ASSERT_NE(notice->getFollowUpWindow(), nullptr);
			EXPECT_STREQ(notice->getFollowUpWindow()->getName(), "ClientGameServerWindow");
			EXPECT_EQ(notice->getText(), "No room.");
		}
	}
}

TEST_F(WorldViewSessionFixture, aZoneTransferDisconnectsAndOpensTheZoneConnectingWindow)
{
	open();
	ConnectToZoneServiceEvent::fire(*m_session, {NetworkAddress(cg_loopbackIpv4, 1)});
	frame(0.0f);
	EXPECT_FALSE(m_model->getZoneConnection()->isConnected());
	EXPECT_EQ(topName(), "ZoneConnectingWindow");
}

TEST_F(WorldViewSessionFixture, theKeyMapsCommandsReachTheSixSetters)
{
	open();
	// Every key pressed is told to the session first, by its code.
	struct Keys
	{
		std::vector<int32> codes;
		void pressed(int32 const code) { codes.push_back(code); }
	} keys;
	KeyPressedEvent::get().subscribe(*m_session, &keys, &Keys::pressed);
	for (int32 const kind : {int32(WindowEvent::K_keyDown), int32(WindowEvent::K_keyUp)})
	{
		WindowEvent event;
		event.kind = kind;
		event.keyCode = 38;
		m_window->handleEvent(event);
	}
	KeyPressedEvent::get().unsubscribe(*m_session, &keys, &Keys::pressed);
	EXPECT_EQ(keys.codes, std::vector<int32>{38});

	for (char const * const direction : {"Left", "Right", "Up", "Down"})
	{
		SCOPED_TRACE(direction);
		command(("playerControl|VirtualJoystick" + std::string(direction) + "Enable").c_str());
		Vector2d const held = m_window->getJoystickDirection();
		command(("playerControl|VirtualJoystick" + std::string(direction) + "Disable").c_str());
		EXPECT_FLOAT_EQ(held.magnitude(), 1.0f);
		EXPECT_EQ(m_window->getJoystickDirection().magnitudeSquared(), 0.0f);
	}
	command("playerControl|VirtualJoystickLeftEnable");
	command("playerControl|VirtualJoystickUpEnable");
	Vector2d const diagonal = m_window->getJoystickDirection();
	EXPECT_NEAR(diagonal.x, -0.7071f, 0.001f);
	EXPECT_NEAR(diagonal.y, -0.7071f, 0.001f);
}

// Enabling a joystick direction switches the joystick on; disabling every direction leaves it
// as it was, shown until the next frame finds nothing held.
TEST_F(WorldViewSessionFixture, aJoystickCommandSwitchesTheJoystickOnAndDisablingLeavesItAsItWas)
{
	makePlayer();
	open();
	frame();
	ASSERT_FALSE(m_window->isControlActive());
	char const * const directions[] = {"Left", "Right", "Up", "Down"};
	for (char const * const direction : directions)
		command(("playerControl|VirtualJoystick" + std::string(direction) + "Disable").c_str());
	EXPECT_FALSE(m_window->isControlActive());
	command("playerControl|VirtualJoystickRightEnable");
	EXPECT_TRUE(m_window->isControlActive());
	for (char const * const direction : directions)
		command(("playerControl|VirtualJoystick" + std::string(direction) + "Disable").c_str());
	EXPECT_TRUE(m_window->isControlActive());
	frame();
	EXPECT_FALSE(m_window->isControlActive());
}

namespace WorldViewSessionTestNamespace
{
	// One touch event for the window: its kind (touch began, moved, ended or a pinch's step),
	// the point or the pinch's amount.
	struct TouchStep
	{
		int32 kind;
		int32 x;
		int32 y;
		float amount;
	};

	// Records the camera events the window fires on the session context.
	struct CameraEvents
	{
		std::vector<std::string> names;
		// The turn in degrees and the zoom's change, rounded to whole units.
		void rotated(float const radians) { names.push_back("rotated " + std::to_string(std::lround(radians * 180.0f / 3.14159265f))); }
		void zoomed(float const change) { names.push_back("zoomed " + std::to_string(std::lround(change))); }
	};
}

// Two fingers moving together past the tap threshold perform the gesture table's swipe of two
// touches in their direction's sector once (0 right, 2 down), and are then ignored.
TEST_F(WorldViewSessionFixture, twoFingersSwipedTogetherPerformTheSwipeOfTheirSectorOnce)
{
	struct Case
	{
		char const * name;
		int32 dx;
		int32 dy;
		uint32 emote;
	};
	float const dpi = Os::getScreenDpi();
	Os::setScreenDpi(96.0f);
	makePlayer();
	for (Case const & test : {Case{"right", 30, 0, 0u}, Case{"down", 0, 30, 1u}})
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		open();
		frame();
		drain();
		auto touch = [this](int32 const kind, int32 const x, int32 const y) {
			WindowEvent event;
			event.kind = kind;
			event.x = x;
			event.y = y;
			m_window->handleEvent(event);
		};
		touch(WindowEvent::K_touchBegan, 100, 100);
		touch(WindowEvent::K_touchBegan, 200, 100);
		touch(WindowEvent::K_touchMoved, 100 + test.dx, 100 + test.dy);
		touch(WindowEvent::K_touchMoved, 200 + test.dx, 100 + test.dy);
		std::vector<WireFrame> const sent = received();
		ASSERT_EQ(namesOf(sent), std::vector<std::string>({"Emote"}));
		EmoteMessage const emote = decode<EmoteMessage>(sent[0]);
		EXPECT_EQ(emote.getGroupIndex(), 0u);
		EXPECT_EQ(emote.getEmoteIndex(), test.emote);
		// The emotes' countdown over, further moves of the same fingers swipe nothing.
		m_model->alterWorld(ClientGameConfig::getCountdownSeconds() + 1.0f);
		ASSERT_TRUE(m_model->isCountdownElapsed());
		touch(WindowEvent::K_touchMoved, 100 + 3 * test.dx, 100 + 3 * test.dy);
		touch(WindowEvent::K_touchMoved, 200 + 3 * test.dx, 100 + 3 * test.dy);
		EXPECT_TRUE(namesOf(received()).empty());
		touch(WindowEvent::K_touchEnded, 100 + 3 * test.dx, 100 + 3 * test.dy);
		touch(WindowEvent::K_touchEnded, 200 + 3 * test.dx, 100 + 3 * test.dy);
	}
	Os::setScreenDpi(dpi);
}

// At 96 dots per inch a tap ends within 12 pixels of movement.
TEST_F(WorldViewSessionFixture, touchesAreClassifiedAsTapsDragsPinchesAndSwipes)
{
	struct Case
	{
		char const * name;
		std::vector<TouchStep> steps;
		std::vector<int32> types;
		std::vector<std::string> events;
	};
	int32 const began = WindowEvent::K_touchBegan;
	int32 const moved = WindowEvent::K_touchMoved;
	int32 const ended = WindowEvent::K_touchEnded;
	int32 const step = WindowEvent::K_step;
	std::vector<Case> const cases{
		{"a tap of exactly the threshold stays undecided", {{began, 100, 100, 0}, {moved, 112, 100, 0}}, {ClientGameServerWindow::TT_normal}, {}},
		{"one finger past the threshold rotates the camera, whose fixed yaw still tells the turn", {{began, 100, 100, 0}, {moved, 113, 100, 0}, {moved, 121, 100, 0}}, {ClientGameServerWindow::TT_gestureCameraRotate}, {"rotated 4"}},
		{"two fingers apart zoom", {{began, 100, 100, 0}, {began, 200, 100, 0}, {moved, 80, 100, 0}, {moved, 220, 100, 0}, {moved, 240, 100, 0}}, {ClientGameServerWindow::TT_gestureCameraZoom, ClientGameServerWindow::TT_gestureCameraZoom}, {"zoomed 1"}},
		{"ending one finger of a pinch ignores the other", {{began, 100, 100, 0}, {began, 200, 100, 0}, {moved, 80, 100, 0}, {moved, 220, 100, 0}, {ended, 80, 100, 0}}, {ClientGameServerWindow::TT_gestureIgnore}, {}},
		{"two fingers together swipe and are then ignored", {{began, 100, 100, 0}, {began, 100, 150, 0}, {moved, 130, 100, 0}, {moved, 130, 150, 0}}, {ClientGameServerWindow::TT_gestureIgnore, ClientGameServerWindow::TT_gestureIgnore}, {}},
		{"two fingers at a right angle are ignored", {{began, 100, 100, 0}, {began, 200, 100, 0}, {moved, 130, 100, 0}, {moved, 200, 130, 0}}, {ClientGameServerWindow::TT_gestureIgnore, ClientGameServerWindow::TT_gestureIgnore}, {}},
		{"a pinch step zooms", {{step, 0, 0, 20.0f}}, {}, {"zoomed 1"}},
		{"the pinch zoom stops at the entry's farthest", {{step, 0, 0, 20.0f}, {step, 0, 0, 1000.0f}}, {}, {"zoomed 1", "zoomed 7"}},
		{"and at its nearest", {{step, 0, 0, -1000.0f}}, {}, {"zoomed -6"}},
		{"a move or an end with no touch is ignored", {{moved, 10, 10, 0}, {ended, 10, 10, 0}}, {}, {}}};
	float const dpi = Os::getScreenDpi();
	Os::setScreenDpi(96.0f);
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.name);
		WindowManager::removeAllWindows();
		open();
		CameraEvents events;
		CameraRotatedBySwipeEvent::get().subscribe(*m_session, &events, &CameraEvents::rotated);
		CameraZoomedEvent::get().subscribe(*m_session, &events, &CameraEvents::zoomed);
		m_model->setCameraDistance(static_cast<uint32>(m_model->getCameraZoneType()), 12.0f);
		float const yaw = m_model->getCameraYaw();
		for (TouchStep const & touch : test.steps)
		{
			WindowEvent event;
			event.kind = touch.kind;
			event.x = touch.x;
			event.y = touch.y;
			event.amount = touch.amount;
			m_window->handleEvent(event);
		}
		CameraRotatedBySwipeEvent::get().unsubscribe(*m_session, &events, &CameraEvents::rotated);
		CameraZoomedEvent::get().unsubscribe(*m_session, &events, &CameraEvents::zoomed);
		// The fixed yaw stays where it was.
		EXPECT_EQ(m_model->getCameraYaw(), yaw);
		std::vector<int32> types;
		for (ClientGameServerWindow::Touch const & touch : m_window->getTouches())
			types.push_back(touch.type);
		EXPECT_EQ(types, test.types);
		EXPECT_EQ(events.names, test.events);
	}
	Os::setScreenDpi(dpi);
}

namespace WorldViewSessionTestNamespace
{
	// The session's real graphics world and game camera over a recording renderer.
	class WorldViewDrawingFixture : public RecordingGraphicsFixture<WorldViewSessionFixture>
	{
	};

	// The draw events each object heard, in the order they came.
	struct DrawEvents
	{
		std::vector<std::string> heard;
		void subscribe(Object & object, bool on)
		{
			if (on)
			{
				DrawOverheadTextEvent::get().subscribe(object, this, &DrawEvents::overhead);
				DrawTargetUiEvent::get().subscribe(object, this, &DrawEvents::target);
				DrawChatBubbleEvent::get().subscribe(object, this, &DrawEvents::bubble);
			}
			else
			{
				DrawOverheadTextEvent::get().unsubscribe(object, this, &DrawEvents::overhead);
				DrawTargetUiEvent::get().unsubscribe(object, this, &DrawEvents::target);
				DrawChatBubbleEvent::get().unsubscribe(object, this, &DrawEvents::bubble);
			}
		}
		void overhead(UiRenderer &, Camera const &) { heard.push_back("overhead"); }
		void target(UiRenderer &, Camera const &, uint32, int32, CrcString const &) { heard.push_back("target"); }
		void bubble(UiRenderer &, RenderInterface &) { heard.push_back("bubble"); }
	};
}

// Every object hears its overhead text and, with the player there, its target UI; the players
// hear their chat bubbles farthest from the camera first, so that nearer bubbles cover farther.
TEST_F(WorldViewDrawingFixture, everyObjectHearsItsDrawEventsAndThePlayersTheirChatBubblesFarthestFirst)
{
	makePlayer();
	// Up the world's z, away from the camera behind the player: 11 farthest, then 12, then 10.
	serverCreates(10, "object/avatar.obt", Vector(0.0f, 0.0f, 5.0f));
	serverCreates(11, "object/avatar.obt", Vector(0.0f, 0.0f, 15.0f));
	serverCreates(12, "object/avatar.obt", Vector(0.0f, 0.0f, 10.0f));
	serverCreates(13, "object/plain.obt", Vector(0.0f, 0.0f, 20.0f));
	open();
	frame();
	std::vector<uint32> const ids{cs_playerId, 10, 11, 12, 13};
	std::map<uint32, DrawEvents> events;
	std::vector<uint32> bubbles;
	struct BubbleOrder
	{
		std::vector<uint32> * bubbles;
		uint32 id;
		void bubble(UiRenderer &, RenderInterface &) { bubbles->push_back(id); }
	};
	std::vector<std::unique_ptr<BubbleOrder>> orders;
	for (uint32 const id : ids)
	{
		std::shared_ptr<Object> const object = m_model->getObjectById(id);
		ASSERT_TRUE(object) << id;
		events[id].subscribe(*object, true);
		orders.push_back(std::make_unique<BubbleOrder>(BubbleOrder{&bubbles, id}));
		DrawChatBubbleEvent::get().subscribe(*object, orders.back().get(), &BubbleOrder::bubble);
	}
	WindowManager::draw(Graphics::getRenderInterface());
	for (size_t i = 0; i < ids.size(); ++i)
	{
		std::shared_ptr<Object> const object = m_model->getObjectById(ids[i]);
		events[ids[i]].subscribe(*object, false);
		DrawChatBubbleEvent::get().unsubscribe(*object, orders[i].get(), &BubbleOrder::bubble);
	}
	for (uint32 const id : {cs_playerId, 10u, 11u, 12u})
		EXPECT_EQ(events[id].heard, std::vector<std::string>({"overhead", "target", "bubble"})) << id;
	EXPECT_EQ(events[13].heard, std::vector<std::string>({"overhead", "target"}));
	EXPECT_EQ(bubbles, std::vector<uint32>({11, 12, 10, cs_playerId}));
}

namespace WorldViewSessionTestNamespace
{
	size_t countQueuedTexts(UiRenderer const & renderer)
	{
		size_t count = 0;
		for (auto const & pass : renderer.getDrawCommand().getPasses())
			count += pass->texts.size();
		return count;
	}
}

// With the heads-up display hidden by a client effect no object hears a draw event, yet the
// display is drawn: what its renderer held goes to the screen. While the game change is
// pending no object hears one either.
TEST_F(WorldViewDrawingFixture, withTheHudHiddenOrTheGameChangePendingNoDrawEventFiresYetTheHudIsDrawn)
{
	makePlayer();
	serverCreates(10, "object/avatar.obt", Vector(0.0f, 0.0f, 5.0f));
	open();
	frame();
	ASSERT_NO_FATAL_FAILURE(hideHud());

	std::shared_ptr<Font> const font = HandMadeFont::make(HandMadeFont::Layout{"ab"});
	DrawEvents events;
	for (uint32 const id : {cs_playerId, 10u})
		events.subscribe(*m_model->getObjectById(id), true);
	UiRenderer & hud = m_window->getHudWindow().getUiRenderer();
	hud.addText(font, 0, 10, 10, "ab", PackedArgb(0xffffffffu), UiRenderer::HA_left, UiRenderer::VA_top, false, PackedArgb(0u), 1.0f);
	ASSERT_EQ(countQueuedTexts(hud), 1u);
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_TRUE(events.heard.empty());
	EXPECT_EQ(countQueuedTexts(hud), 0u);

	m_model->setAwaitingPlayer(true);
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_TRUE(events.heard.empty());
	for (uint32 const id : {cs_playerId, 10u})
		events.subscribe(*m_model->getObjectById(id), false);
}

namespace WorldViewSessionTestNamespace
{
	// The debug drawing's 2-D texts, as "x y text".
	class RecordingDebugRenderer : public IgnoringDebugRenderer
	{
	public:
		void drawText2d(PackedArgb, int const x, int const y, char const * const text, bool, bool, bool) override { texts.push_back(std::to_string(x) + " " + std::to_string(y) + " " + text); }

		std::vector<std::string> texts;
	};

	void setDebugFlag(std::string const & name, bool const value)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i) == name)
				DebugFlags::setFlagValue(i, value);
	}
}

// With "debugRender" each tracked touch is written as its index and its type's name, a line
// of 20 pixels apiece from 50 down.
TEST_F(WorldViewDrawingFixture, debugRenderWritesEveryTrackedTouchWithItsType)
{
	ClientGameServerWindow::install();
	std::shared_ptr<RecordingDebugRenderer> const debug = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(debug);
	float const dpi = Os::getScreenDpi();
	Os::setScreenDpi(96.0f);
	open();
	for (auto const & [kind, x] : {std::pair<int32, int32>{WindowEvent::K_touchBegan, 100}, {WindowEvent::K_touchMoved, 130}, {WindowEvent::K_touchBegan, 300}})
	{
		WindowEvent event;
		event.kind = kind;
		event.x = x;
		event.y = 100;
		m_window->handleEvent(event);
	}
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_TRUE(debug->texts.empty());
	setDebugFlag("ClientProject/ClientGameServerWindow/debugRender", true);
	WindowManager::draw(Graphics::getRenderInterface());
	EXPECT_EQ(debug->texts, std::vector<std::string>({"0 50 touch 0: gesture_camera_rotate", "0 70 touch 1: normal"}));
	setDebugFlag("ClientProject/ClientGameServerWindow/debugRender", false);
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
	Os::setScreenDpi(dpi);
}

namespace WorldViewSessionTestNamespace
{
	char const * const cs_taggedTemplate = "object/tagged.obt";
	uint32 const cs_nameColor = 0xff20c040u;

	// What the world view's heads-up renderer held when the tagged player heard its target
	// draw, and how many draws the renderer had made then and once its bubble was drawn.
	// Subscribed after the name property, it hears each event once the property has drawn.
	struct TagWatch
	{
		RecordingRenderer const * recorder = nullptr;
		UiRenderer const * renderer = nullptr;
		std::vector<std::string> texts;
		std::vector<Vector2d> imageSizes;
		size_t drawsAtTarget = 0;
		size_t drawsAfterBubble = 0;
		size_t lastDrawVertices = 0;
		bool bubbleHeard = false;

		void target(UiRenderer & heard, Camera const &, uint32, int32, CrcString const &)
		{
			renderer = &heard;
			for (auto const & pass : heard.getDrawCommand().getPasses())
			{
				for (auto const & text : pass->texts)
					texts.push_back(text.text);
				for (auto const & image : pass->images)
					imageSizes.push_back(image.size);
			}
			drawsAtTarget = recorder->getDraws().size();
		}
		void bubble(UiRenderer &, RenderInterface &)
		{
			bubbleHeard = true;
			drawsAfterBubble = recorder->getDraws().size();
			lastDrawVertices = recorder->getDraws().empty() ? 0 : recorder->getDraws().back().vertices.size();
		}
	};

	// The drawing fixture on a screen of the recorder's size, which the game camera's viewport
	// is read from, and with a field of view, which only a dungeon's zone set-up gives.
	class WorldViewNameTagFixture : public WorldViewDrawingFixture
	{
	protected:
		void SetUp() override
		{
			Os::setScreenSize(480, 320);
			WorldViewDrawingFixture::SetUp();
			m_model->setCameraPlacement(0.0f, 0.0f, Vector(), 1.0f);
		}

		void TearDown() override
		{
			WorldViewDrawingFixture::TearDown();
			Os::setScreenSize(0, 0);
		}
	};
}

// A player carrying a name tag, drawn by the world view with the names set as the zone set-up
// sets them: its description, guild icon and name reach the view's own heads-up renderer, and
// its chat bubble's page is drawn while the line shows and not after.
TEST_F(WorldViewNameTagFixture, aTaggedPlayersNameGuildIconDescriptionAndBubbleReachTheHudRenderer)
{
	m_data.writeFile(cs_taggedTemplate, PlayerNameTestKit::taggedPlayerTemplate());
	PlayerNameTestKit::installChatPageParts();
	PlayerNamePropertyTemplate::install();
	InitializeChain::run();
	ClientZoneServices services;
	ZoneServices::install(&services);
	// Out again however the test ends, before the session model goes.
	struct Uninstall
	{
		~Uninstall()
		{
			ZoneServices::get().configurePlayerNames(PackedArgb(), std::shared_ptr<LocalEventContext>(), 0.0f, 0.0f);
			ZoneServices::install(nullptr);
			GameWindow::setDisplayPlayerDescription(false);
			GameWindow::setDisplayInGuildIcon(false);
		}
	} const uninstall;
	ZoneServices::get().configurePlayerNames(PackedArgb(cs_nameColor), m_model->getSessionContext(), 12.0f, 10.0f);
	GameWindow::setDisplayPlayerDescription(true);
	GameWindow::setDisplayInGuildIcon(true);

	makePlayer();
	PlayerBaselines baselines;
	baselines.name = "Eve";
	baselines.guildName = "Quill";
	baselines.options = {{TitleTable::getTitleDisplayOptionId(), static_cast<int32>(TitleTable::getGuildNameOptionId())}};
	std::shared_ptr<Object> const tagged = fireCreate(10, cs_taggedTemplate, baselines.bytes());
	ASSERT_TRUE(tagged);
	tagged->setPosition_p(Vector(0.0f, 0.0f, 5.0f));
	open();
	frame();
	SetChatBubbleTextEvent::fire(*tagged, "hello");

	TagWatch watch;
	watch.recorder = m_renderer.get();
	DrawTargetUiEvent::get().subscribe(*tagged, &watch, &TagWatch::target);
	DrawChatBubbleEvent::get().subscribe(*tagged, &watch, &TagWatch::bubble);
	WindowManager::draw(Graphics::getRenderInterface());
	TagWatch const shown = watch;
	watch = TagWatch();
	watch.recorder = m_renderer.get();
	// Past the bubble's three seconds.
	for (int i = 0; i < 32; ++i)
		frame();
	WindowManager::draw(Graphics::getRenderInterface());
	DrawTargetUiEvent::get().unsubscribe(*tagged, &watch, &TagWatch::target);
	DrawChatBubbleEvent::get().unsubscribe(*tagged, &watch, &TagWatch::bubble);

	std::string description = ClientGameConfig::getGuildNameFormat();
	StringUtilities::replaceAll(description, "%GUILD%", "Quill");
	EXPECT_EQ(shown.renderer, &m_window->getHudWindow().getUiRenderer());
	EXPECT_EQ(shown.texts, std::vector<std::string>({description, "Eve"}));
	ASSERT_EQ(shown.imageSizes.size(), 1u);
	EXPECT_EQ(shown.imageSizes[0].x, 12.0f);
	EXPECT_EQ(shown.imageSizes[0].y, 10.0f);
	ASSERT_TRUE(shown.bubbleHeard);
	ASSERT_TRUE(watch.bubbleHeard);
	// The tag's draws, then the bubble page's text, a quad for each of the line's five
	// glyphs; once the line has gone only the tag's.
	EXPECT_EQ(watch.texts, shown.texts);
	EXPECT_GT(watch.drawsAfterBubble, watch.drawsAtTarget);
	EXPECT_EQ(shown.drawsAfterBubble - shown.drawsAtTarget, watch.drawsAfterBubble - watch.drawsAtTarget + 1);
	EXPECT_EQ(shown.lastDrawVertices, 5u * 4u);
}
