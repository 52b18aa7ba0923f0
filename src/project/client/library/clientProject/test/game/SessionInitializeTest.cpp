/*
 * Checks what the session model takes from its game data and how it places its camera. Each test
 * builds the model through the fixture and often calls initialize with the fixture's game data.
 * Some tests then fire create or destroy events on the session, and these drive the player and
 * camera updates. Static settings read by the model must be set before makeModel: the camera-lock
 * preference, the graphics factory and the debug flags. Destroying the model through
 * m_model.reset() also runs its cleanup, so warnings are checked after that.
 */
#include "InitializedSessionFixture.h"

#include "DungeonTablesTestKit.h"

#include "shared/core/DebugFlags.h"
#include "shared/core/Os.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/graphics/GraphicsWorld.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/object/ObjectNotification.h"
#include "shared/quest/QuestEvents.h"
#include "shared/world/World.h"
#include "shared/window/ClientGameServerWindow.h"

#include <cmath>

using namespace SessionTestKitNamespace;

namespace SessionInitializeTestNamespace
{
	// Compares each component within 1e-3, because camera positions come out of trigonometry and
	// rotations, so exact float equality would fail.
	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-3f);
		EXPECT_NEAR(actual.y, expected.y, 1e-3f);
		EXPECT_NEAR(actual.z, expected.z, 1e-3f);
	}
}

using namespace SessionInitializeTestNamespace;

// ======================================================================

TEST_F(InitializedSessionFixture, initializeTakesTheGameDataTheTargetMarkerAndTheDefaultDistances)
{
	// The model lives in the fixture's m_model, so this reference is dead once m_model.reset()
	// runs below.
	TestDynamicData & model = makeModel();
	// Before the game data: no marker, no distance, the constructor's padding.
	EXPECT_FALSE(model.getTargetMarker());
	EXPECT_EQ(model.getCameraDistance(2), 0.0f);
	EXPECT_EQ(model.getTargetBoxPadding(), 20.0f);
	EXPECT_FALSE(GetCurrentQuestCrcQuery::get().hasSubscription(*m_session));

	GameData const gameData = makeGameData();
	model.initialize(gameData);
	EXPECT_EQ(model.getChatSound(), gameData.chatSound);
	EXPECT_EQ(model.getSystemMessageSound(), gameData.systemMessageSound);
	// The padding now comes from the game data, 12.5, replacing the constructor's 20.
	EXPECT_EQ(model.getTargetBoxPadding(), 12.5f);
	EXPECT_EQ(model.getNameplateValueA(), 0.25f);
	EXPECT_EQ(model.getNameplateValueB(), 3.0f);
	// The quest manager answers on the session once the session is built.
	EXPECT_TRUE(GetCurrentQuestCrcQuery::get().hasSubscription(*m_session));

	// The marker waits outside the world with the graphics world's notification and world
	// list 3's.
	std::shared_ptr<Object> const marker = model.getTargetMarker();
	ASSERT_TRUE(marker);
	EXPECT_EQ(marker->getObjectTemplateName(), CrcString("object/plain.obt"));
	EXPECT_FALSE(marker->isInWorld());
	EXPECT_TRUE(marker->hasNotification(&model.getGraphics().getObjectNotification()));
	// Once added, the marker counts in world list 3 but is not registered by id, so lookups by
	// network id never return it.
	marker->addToWorld();
	EXPECT_EQ(model.getWorld()->getNumberOfObjects(3), 1);
	EXPECT_TRUE(model.getObjectsById().empty());

	// The free camera's default distance of each zone type.
	for (uint32 zoneType = 0; zoneType < 5; ++zoneType)
		EXPECT_FLOAT_EQ(model.getCameraDistance(zoneType), 109.0f + 100.0f * static_cast<float>(zoneType)) << zoneType;
	// Each entry holds 109 + 100 × zoneType, for example 109 for type 0 and 509 for type 4. Type 5
	// is past the table and reads 0.
	EXPECT_EQ(model.getCameraDistance(5), 0.0f);

	// The destroyed model takes its marker out of the world.
	m_model.reset();
	// Checked after the reset because the model's destructor is what removes the marker.
	EXPECT_FALSE(marker->isInWorld());
	// The streamed front() is evaluated only when the expectation fails, that is, only when the
	// list is not empty.
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(InitializedSessionFixture, theLockedCameraPreferenceChoosesTheLockedDistancesAndLimits)
{
	// The preference is static and is set before the model is made and initialized, so the locked
	// distances are the ones loaded.
	GameWindow::setCameraLocked(true);
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	// Locked distances run 1000 above the free ones: 1109 for type 0 and 1509 for type 4.
	EXPECT_FLOAT_EQ(model.getCameraDistance(0), 1109.0f);
	EXPECT_FLOAT_EQ(model.getCameraDistance(4), 1509.0f);

	// Distances stay within the entry's limits; unknown zone types are ignored.
	struct Case
	{
		float asked;
		float kept;
	};
	// For zone type 2 the locked limits are 1310 to 1311. A request of 0 is raised to 1310, 1310.5
	// is kept, and 5000 is cut to 1311.
	for (Case const row : {Case{0.0f, 1310.0f}, Case{1310.5f, 1310.5f}, Case{5000.0f, 1311.0f}})
	{
		model.setCameraDistance(2, row.asked);
		EXPECT_FLOAT_EQ(model.getCameraDistance(2), row.kept) << row.asked;
	}
	// Zone type 5 has no entry, so the set is dropped and the read still gives 0.
	model.setCameraDistance(5, 1.0f);
	EXPECT_EQ(model.getCameraDistance(5), 0.0f);
}

TEST_F(InitializedSessionFixture, theCameraZoneTypeIsTheDungeonsAndTwoOutsideTheTable)
{
	TestDynamicData & model = makeModel();
	// With no dungeon set, the zone type falls back to 2.
	EXPECT_EQ(model.getCameraZoneType(), 2);
	struct Case
	{
		int32 dungeonType;
		int32 zoneType;
	};
	// The table's types are 8-bit.
	for (Case const row : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, 2}, Case{-1, 2}, Case{127, 2}})
	{
		// Each pass loads a one-row table. Types 0 to 4 pass through, while 5, −1 and 127 all fall
		// back to 2.
		loadDungeonTables(m_data, {DungeonTableFiles::row("dungeon", static_cast<int8>(row.dungeonType))});
		model.setDungeon(&DungeonTable::getDungeonByName(CrcString("dungeon")));
		EXPECT_EQ(model.getCameraZoneType(), row.zoneType) << row.dungeonType;
		// Cleared at the end of each pass so the next pass starts with no dungeon.
		model.setDungeon(nullptr);
	}
}

TEST_F(InitializedSessionFixture, theSessionGraphicsWorldIsWhiteAndANewPlayerPlacesTheCameraBehindIt)
{
	// Must precede makeModel. Otherwise the reference dynamic_cast below throws std::bad_cast.
	SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
	TestDynamicData & model = makeModel();
	auto & graphics = dynamic_cast<DynamicDataNamespace::WorldGraphics &>(model.getGraphics());
	EXPECT_EQ(graphics.getGraphicsWorld()->getGlobalColor(), PackedArgb(0xFFFFFFFFu));
	EXPECT_EQ(model.getCamera().get(), &graphics.getGraphicsWorldCamera());
	EXPECT_TRUE(model.getCamera()->isInWorld());

	model.initialize(makeGameData());
	float const yaw = 0.5f;
	float const pitch = 0.25f;
	Vector const offset(0.0f, 1.5f, 0.0f);
	float const fieldOfView = 1.2f;
	model.setCameraPlacement(yaw, pitch, offset, fieldOfView);
	// The player id is set before object 6 exists, so the create event below is what makes it the
	// player and moves the camera.
	model.setPlayerId(6);

	// Objects reach the graphics world's main layer through its notification.
	Vector const position(10.0f, 0.0f, -4.0f);
	std::string const baselines = defaultBaselines("object/avatar.obt");
	MessageReader reader("test", baselines.data(), baselines.size());
	CreateObjectEvent::fire(*m_session, 6, CrcString("object/avatar.obt"), Transform(position), reader);
	ASSERT_TRUE(model.getPlayer());
	EXPECT_EQ(graphics.getGraphicsWorld()->getNumberOfObjects(GraphicsWorld::LI_main), 1);

	// Zone type 2 without a dungeon: the free distance 309, looking at the pivot above the
	// player, turned by the yaw and tilted by the pitch.
	float const distance = 309.0f;
	Transform const & camera = model.getCamera()->getTransform_o2w();
	Vector const forward = camera.rotate_l2p(Vector(0.0f, 0.0f, 1.0f));
	// Moving 309 units along the camera's forward axis lands on the player's position plus the
	// offset, at (10, 1.5, −4).
	expectNear(camera.getPosition() + forward * distance, position + offset);
	// A pitch of 0.25 tilts forward down to y ≈ −0.2474.
	EXPECT_NEAR(forward.y, -std::sin(pitch), 1e-4f);
	EXPECT_NEAR(std::atan2(forward.x, forward.z), yaw, 1e-4f);
	EXPECT_FLOAT_EQ(graphics.getGraphicsWorldCamera().getHorizontalFieldOfView(), fieldOfView);
	// The expected aspect ratio is 1136 / 640 ≈ 1.775.
	EXPECT_FLOAT_EQ(graphics.getGraphicsWorldCamera().getAspectRatio(), 1136.0f / 640.0f);

	// Without a player the camera stays where it is.
	DestroyObjectEvent::fire(*m_session, DestroyObjectMessage(6, 0));
	// The player is gone, so the placement change and update below must leave this position
	// untouched.
	Vector const before = model.getCamera()->getPosition_w();
	model.setCameraPlacement(0.0f, 0.0f, Vector(), fieldOfView);
	model.updateCameraTransform();
	EXPECT_EQ(model.getCamera()->getPosition_w(), before);

	m_model.reset();
	EXPECT_TRUE(m_errors.warnings().empty()) << m_errors.warnings().front();
}

TEST_F(InitializedSessionFixture, theFlythroughCameraKeepsItsOwnPositionAndOnlyTurns)
{
	// The window is installed first so that its flythrough flag can be queried and found.
	ClientGameServerWindow::install();
	EXPECT_FALSE(ClientGameServerWindow::isFlythroughCamera());
	SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
	TestDynamicData & model = makeModel();
	model.initialize(makeGameData());
	float const yaw = 0.5f;
	float const pitch = 0.25f;
	model.setCameraPlacement(yaw, pitch, Vector(0.0f, 1.5f, 0.0f), 1.2f);
	Vector const where(3.0f, 4.0f, 5.0f);
	model.getCamera()->setPosition_p(where);

	// The in-game window's debug switch, as its debug menu sets it.
	int flag = 0;
	// Scans the debug flags by name. If the name is missing, flag ends at the count and the
	// ASSERT_LT stops the test.
	while (flag < DebugFlags::getNumberOfFlags() && DebugFlags::getFlagName(flag) != "ClientProject/ClientGameServerWindow/debugFlythroughCamera")
		++flag;
	ASSERT_LT(flag, DebugFlags::getNumberOfFlags());
	DebugFlags::setFlagValue(flag, true);
	ASSERT_TRUE(ClientGameServerWindow::isFlythroughCamera());

	model.setPlayerId(6);
	std::string const baselines = defaultBaselines("object/avatar.obt");
	MessageReader reader("test", baselines.data(), baselines.size());
	Vector const position(10.0f, 0.0f, -4.0f);
	CreateObjectEvent::fire(*m_session, 6, CrcString("object/avatar.obt"), Transform(position), reader);
	ASSERT_TRUE(model.getPlayer());
	Transform const & camera = model.getCamera()->getTransform_o2w();
	Vector const forward = camera.rotate_l2p(Vector(0.0f, 0.0f, 1.0f));
	// With flythrough on, creating the player leaves the camera at (3, 4, 5); only its direction
	// follows the yaw and pitch.
	expectNear(camera.getPosition(), where);
	EXPECT_NEAR(forward.y, -std::sin(pitch), 1e-4f);
	EXPECT_NEAR(std::atan2(forward.x, forward.z), yaw, 1e-4f);

	// Switched off, the camera goes back behind the player.
	DebugFlags::setFlagValue(flag, false);
	model.updateCameraTransform();
	// Back in normal mode, the camera again sits 309 units behind the pivot at (10, 1.5, −4).
	expectNear(model.getCamera()->getPosition_w() + model.getCamera()->getTransform_o2w().rotate_l2p(Vector(0.0f, 0.0f, 1.0f)) * 309.0f, position + Vector(0.0f, 1.5f, 0.0f));
}

TEST_F(InitializedSessionFixture, cameraEffectsFollowTheWindowPreference)
{
	TestDynamicData & model = makeModel();
	// An empty player pointer is enough here, because only the effects preference is read.
	std::shared_ptr<Object> const player;
	DynamicDataNamespace::ClientDataInterface clientData(nullptr, model.getGraphics(), player, model.getWorld());
	EXPECT_TRUE(clientData.areCameraEffectsEnabled());
	GameWindow::setCameraDisableEffects(true);
	// The window preference is read on each call, so flipping it changes the answer without
	// rebuilding the interface.
	EXPECT_FALSE(clientData.areCameraEffectsEnabled());
}
