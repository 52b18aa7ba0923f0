/*
 * Tests the display scene built from settings, the model, the player and a scene template. It
 * keeps a copy of its focus object in its own world, with its own camera. A touch that begins
 * takes the tracking, and horizontal moves turn the copy by the template's yaw scale in degrees
 * per pixel, wrapped past pi. Tests also cover locking, easing back to the front, rebuilding the
 * copy only when the template or preview items change, and hiding it. Further tests check damage
 * flashes throttled by the settings' interval, effects played on the copy, and cutscene starts
 * handed to the installed cutscene window.
 */
#include "../game/InitializedSessionFixture.h"
#include "UiSceneTestKit.h"

#include "shared/ui/scene/UiScene.h"

#include "shared/clientEffect/ClientEffectObject.h"
#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/core/GameSettings.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/cutscene/CutsceneWindow.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/game/PlayerSessionEvents.h"
#include "shared/game/SessionEvents.h"
#include "shared/graphics/CameraEvents.h"
#include "shared/math/Math.h"
#include "shared/math/PackedArgb.h"
#include "shared/motion/MotionProperty.h"
#include "shared/utility/AssetLoader.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/window/WindowEvent.h"
#include "shared/world/World.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"

#include <cmath>

using namespace SessionTestKitNamespace;

namespace UiSceneTestNamespace
{
	// The scene's player id; the damage test fires one above it to show other objects are ignored.
	uint32 const cs_scenePlayerId = 2;

	// Records only the name of each camera flash, which the damage test compares with the
	// settings' damage flash.
	struct FlashLog
	{
		void onFlash(PackedArgb const &, PackedArgb const &, CrcString const & name, float, float) { names.push_back(name.getStdString()); }
		std::vector<std::string> names;
	};

	// Records whether each effect event came with a context and its id, so an empty context reads
	// as false.
	struct EffectEventLog
	{
		void onEvent(std::shared_ptr<Object> const & context, uint32 const id) { events.emplace_back(context != nullptr, id); }
		std::vector<std::pair<bool, uint32>> events;
	};

	// Stands in as the cutscene window's implementation and records each cutscene opened.
	struct Cutscenes : CutsceneWindow::Implementation
	{
		void open(CrcString const &) override {}
		void openCutscene(std::shared_ptr<Cutscene const> const & cutscene) override { opened.push_back(cutscene.get()); }
		std::vector<Cutscene const *> opened;
	};

	// Only kind, touch id and x are set, since the turns under test follow horizontal movement.
	WindowEvent touch(int32 const kind, int32 const id, int32 const x)
	{
		WindowEvent event;
		event.kind = kind;
		event.touchId = id;
		event.x = x;
		return event;
	}

	// A session with its player, the user interface's scene templates and the starter kit's
	// static data (a damage flash at most every half second).
	class UiSceneTest : public InitializedSessionFixture
	{
	protected:
		// Both templates get yaw scale 0.4, so 100 pixels turn 40 degrees. Their names differ so
		// that switching between them can be told from setting the same one again.
		void SetUp() override
		{
			InitializedSessionFixture::SetUp();
			Camera::install();
			UiSceneTemplateList::install();
			CutsceneWindow::install(&m_cutscenes);
			TestDynamicData & model = makeModel();
			model.initialize(makeGameData());
			model.setPlayerId(cs_scenePlayerId);
			m_player = fireCreate(cs_scenePlayerId, "object/avatar.obt");
			ASSERT_TRUE(m_player);
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(CrcString(GameSettings::cms_fileName));
			m_staticData = std::make_shared<GameSettings>(*reader, m_loader);
			writeTemplate("uiscene/turn.ust", 0.4f);
			writeTemplate("uiscene/other.ust", 0.4f);
		}

		// The cutscene window holds a pointer to m_cutscenes, so it is uninstalled before the
		// fixture and its members go away.
		void TearDown() override
		{
			m_player.reset();
			m_staticData.reset();
			CutsceneWindow::install(nullptr);
			InitializedSessionFixture::TearDown();
		}

		void writeTemplate(std::string const & name, float const yawScale)
		{
			UiSceneTestKit::Fields fields;
			fields.yawScale = yawScale;
			m_data.writeFile(name, UiSceneTestKit::makeTemplate(fields));
		}

		std::unique_ptr<UiScene> makeScene(char const * const templateName = "uiscene/turn.ust")
		{
			return std::make_unique<UiScene>(m_staticData, m_model, m_player, CrcString(templateName));
		}

		// The copy's turn about its up axis, from its forward axis.
		static float copyYaw(UiScene const & scene)
		{
			// Inverts a forward axis of (-sin y, 0, cos y), which is how the copy's turn matches
			// getYaw in the drag test.
			Vector const & k = scene.getFocusCopy()->getTransform_o2p().getAxisK();
			return std::atan2(-k.x, k.z);
		}

		AssetLoader m_loader;
		std::shared_ptr<GameSettings> m_staticData;
		std::shared_ptr<Object> m_player;
		Cutscenes m_cutscenes;
	};
}

using namespace UiSceneTestNamespace;

TEST_F(UiSceneTest, aDragTurnsTheCopyByTheYawScaleAndWrapsPastPi)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	ASSERT_TRUE(scene->getFocusCopy());
	EXPECT_TRUE(scene->getFocusCopy()->isInWorld());
	EXPECT_NE(scene->getFocusCopy(), m_player);
	// Display copies never move by themselves.
	EXPECT_TRUE(m_player->getProperty(MotionProperty::getClassPropertyId()));
	EXPECT_FALSE(scene->getFocusCopy()->getProperty(MotionProperty::getClassPropertyId()));

	// A beginning touch is taken (true), while moves report false. 100 to 200 is 100 pixels at
	// 0.4, so 40 degrees or 0.698132 radians.
	EXPECT_TRUE(scene->handleEvent(touch(WindowEvent::K_touchBegan, 1, 100)));
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 200)));
	EXPECT_NEAR(scene->getYaw(), 0.698132f, 1e-5f);
	EXPECT_NEAR(copyYaw(*scene), 0.698132f, 1e-4f);

	// 40 + 160 degrees: -160.
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 600)));
	EXPECT_NEAR(scene->getYaw(), Math::degreesToRadians(-160.0f), 1e-4f);
	EXPECT_TRUE(scene->handleEvent(touch(WindowEvent::K_touchEnded, 1, 600)));
}

TEST_F(UiSceneTest, aBeginningTouchTakesTheTrackingAndOtherTouchesAreIgnored)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	// Touch 2 never began, so its move and end are ignored and the yaw stays 0.
	EXPECT_TRUE(scene->handleEvent(touch(WindowEvent::K_touchBegan, 1, 100)));
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchMoved, 2, 300)));
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchEnded, 2, 300)));
	EXPECT_FLOAT_EQ(scene->getYaw(), 0.0f);

	// A second touch takes over; the first one's end is no longer the scene's.
	EXPECT_TRUE(scene->handleEvent(touch(WindowEvent::K_touchBegan, 3, 50)));
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchEnded, 1, 100)));
	scene->handleEvent(touch(WindowEvent::K_touchMoved, 3, 60));
	// Touch 3 moves from 50 to 60, 10 pixels at 0.4 degrees, giving 4.
	EXPECT_NEAR(scene->getYaw(), Math::degreesToRadians(4.0f), 1e-5f);

	WindowEvent reset;
	reset.kind = WindowEvent::K_resetInput;
	// Resetting input drops the tracked touch, so touch 3's end is no longer taken.
	EXPECT_FALSE(scene->handleEvent(reset));
	EXPECT_FALSE(scene->handleEvent(touch(WindowEvent::K_touchEnded, 3, 60)));
}

TEST_F(UiSceneTest, aLockedRotationTurnsNothingAndKeepsThePositionWhereTrackingBegan)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	scene->handleEvent(touch(WindowEvent::K_touchBegan, 1, 100));
	scene->lockRotation();
	// While locked the reference stays at 100, so after unlocking a move to 210 counts 110 pixels,
	// 44 degrees.
	scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 200));
	EXPECT_FLOAT_EQ(scene->getYaw(), 0.0f);
	EXPECT_NEAR(copyYaw(*scene), 0.0f, 1e-6f);

	scene->unlockRotation();
	scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 210));
	EXPECT_NEAR(scene->getYaw(), Math::degreesToRadians(44.0f), 1e-5f);
}

TEST_F(UiSceneTest, turningTowardsTheFrontStopsAtZeroFromEitherSide)
{
	// 0.3 radians for 10 pixels.
	writeTemplate("uiscene/fine.ust", 0.3f * 180.0f / 3.14159265f / 10.0f);
	std::unique_ptr<UiScene> const scene = makeScene("uiscene/fine.ust");
	scene->handleEvent(touch(WindowEvent::K_touchBegan, 1, 100));
	scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 110));
	EXPECT_NEAR(scene->getYaw(), 0.3f, 1e-5f);
	// A step of 0.2 brings 0.3 to 0.1 and reports false. The next step would pass zero, so the yaw
	// stops at exactly 0 and reports true.
	EXPECT_FALSE(scene->turnTowardsFront(0.2f));
	EXPECT_NEAR(scene->getYaw(), 0.1f, 1e-5f);
	EXPECT_TRUE(scene->turnTowardsFront(0.2f));
	EXPECT_EQ(scene->getYaw(), 0.0f);
	EXPECT_NEAR(copyYaw(*scene), 0.0f, 1e-6f);

	// Moves count from the last position, 110, so going back to 100 turns -10 pixels, -0.3
	// radians. From that side two steps also stop at 0.
	scene->handleEvent(touch(WindowEvent::K_touchMoved, 1, 100));
	EXPECT_NEAR(scene->getYaw(), -0.3f, 1e-5f);
	EXPECT_FALSE(scene->turnTowardsFront(0.2f));
	EXPECT_TRUE(scene->turnTowardsFront(0.2f));
}

TEST_F(UiSceneTest, theSameTemplateRebuildsNothingAndHidingTheFocusTakesTheCopyOut)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	std::shared_ptr<Object> const first = scene->getFocusCopy();
	// Setting the same template keeps the copy, while a different one builds a new copy and takes
	// the old one out of the world.
	scene->setSceneTemplate(CrcString("uiscene/turn.ust"));
	EXPECT_EQ(scene->getFocusCopy(), first);
	EXPECT_TRUE(first->isInWorld());

	scene->setSceneTemplate(CrcString("uiscene/other.ust"));
	EXPECT_NE(scene->getFocusCopy(), first);
	EXPECT_FALSE(first->isInWorld());

	scene->setFocusVisible(false);
	EXPECT_FALSE(scene->isFocusVisible());
	EXPECT_FALSE(scene->getFocusCopy());
	// Only the camera is left in the scene's world.
	EXPECT_EQ(scene->getWorld().getNumberOfObjects(0), 0);

	scene->setFocusVisible(true);
	ASSERT_TRUE(scene->getFocusCopy());
	EXPECT_TRUE(scene->getFocusCopy()->isInWorld());
	EXPECT_EQ(scene->getWorld().getNumberOfObjects(0), 1);

	// A focus object that has died keeps the copy shown.
	std::shared_ptr<Object> const shown = scene->getFocusCopy();
	// An empty focus object does not clear the copy already shown.
	scene->setFocusObject(std::weak_ptr<Object>());
	EXPECT_EQ(scene->getFocusCopy(), shown);
}

TEST_F(UiSceneTest, theSameSinglePreviewItemRebuildsOnce)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	std::shared_ptr<ItemTemplate const> const sword = SessionTestKitNamespace::writeItemTemplate(m_data, "item/sword.itm", "Sword");
	std::shared_ptr<ItemTemplate const> const shield = SessionTestKitNamespace::writeItemTemplate(m_data, "item/shield.itm", "Shield");
	std::shared_ptr<Object> const first = scene->getFocusCopy();
	scene->setPreviewItem(sword);
	std::shared_ptr<Object> const second = scene->getFocusCopy();
	EXPECT_NE(second, first);
	// The same item set again keeps the copy, and a set with the same items in another order keeps
	// it too.
	scene->setPreviewItem(sword);
	EXPECT_EQ(scene->getFocusCopy(), second);

	scene->setPreviewItems({sword, shield});
	std::shared_ptr<Object> const third = scene->getFocusCopy();
	EXPECT_NE(third, second);
	scene->setPreviewItems({shield, sword});
	EXPECT_EQ(scene->getFocusCopy(), third);
}

TEST_F(UiSceneTest, damageToThePlayerFlashesTheCameraOncePerInterval)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	FlashLog log;
	CameraEvents::getFlashEvent().subscribe(scene->getCamera(), &log, &FlashLog::onFlash);
	// Damage to id 3 is not the scene's player, so no flash.
	ObjectTookDamageEvent::fire(*m_model, cs_scenePlayerId + 1);
	EXPECT_TRUE(log.names.empty());

	ObjectTookDamageEvent::fire(*m_model, cs_scenePlayerId);
	ASSERT_EQ(log.names.size(), 1u);
	EXPECT_EQ(log.names[0], m_staticData->getDamageFlash().name.getStdString());
	ASSERT_FLOAT_EQ(m_staticData->getDamageFlash().minimumInterval, 0.5f);

	// 0.4 seconds is under the 0.5 interval, so the flash is held back. 0.2 more makes 0.6, so the
	// next damage flashes again.
	scene->update(0.4f);
	ObjectTookDamageEvent::fire(*m_model, cs_scenePlayerId);
	EXPECT_EQ(log.names.size(), 1u);
	scene->update(0.2f);
	ObjectTookDamageEvent::fire(*m_model, cs_scenePlayerId);
	EXPECT_EQ(log.names.size(), 2u);
	CameraEvents::getFlashEvent().unsubscribe(scene->getCamera(), &log, &FlashLog::onFlash);
}

TEST_F(UiSceneTest, effectEventsGoToTheCopyWithAnEmptyContextAndCutscenesOpenAWindow)
{
	std::unique_ptr<UiScene> const scene = makeScene();
	EffectEventLog log;
	PlayClientEffectEventEvent::get().subscribe(*scene->getFocusCopy(), &log, &EffectEventLog::onEvent);
	// The event reaches the copy with an empty context, recorded as false.
	scene->playClientEffectEventOnFocus(77u);
	EXPECT_EQ(log.events, (std::vector<std::pair<bool, uint32>>{{false, 77u}}));
	PlayClientEffectEventEvent::get().unsubscribe(*scene->getFocusCopy(), &log, &EffectEventLog::onEvent);
	// A client effect follows the copy in the scene's world, which drops it when it ends.
	RecordingClientEffectKinds::installClientEffects();
	ClientEffectFiles::Effect glow;
	glow.tracks = {{"glow", {{"m", 0.0f, 0.25f}}}};
	m_data.writeFile("clienteffect/glow.cef", ClientEffectFiles::makeFile(glow).toIff());
	int const objects = scene->getWorld().getNumberOfObjects(0);
	// The effect joins the scene's world, attached to the copy and aiming its particles at it. The
	// test expects it to last through two 0.2-second updates and to be gone after the third.
	ASSERT_TRUE(scene->playClientEffectOnFocus(CrcString("clienteffect/glow.cef")));
	ASSERT_EQ(scene->getWorld().getNumberOfObjects(0), objects + 1);
	std::shared_ptr<ClientEffectObject> const effect = std::dynamic_pointer_cast<ClientEffectObject>(scene->getWorld().getObject(objects, 0));
	ASSERT_NE(effect, nullptr);
	EXPECT_EQ(effect->getAttachTarget(), scene->getFocusCopy());
	EXPECT_EQ(effect->getParticleTargetObject(), scene->getFocusCopy());
	scene->update(0.2f);
	scene->update(0.2f);
	EXPECT_TRUE(effect->isInWorld());
	scene->update(0.2f);
	EXPECT_FALSE(effect->isInWorld());
	EXPECT_EQ(scene->getWorld().getNumberOfObjects(0), objects);

	SetupClientEngine::installCutscenes();
	std::shared_ptr<Cutscene const> const cutscene = CutsceneList::fetch(CrcString(CutsceneList::cms_defaultFileName));
	// Starting a cutscene on the scene opens it through the installed implementation.
	CutsceneStartEvent::fire(*scene, cutscene);
	EXPECT_EQ(m_cutscenes.opened, (std::vector<Cutscene const *>{cutscene.get()}));
}
