#include "shared/clientEffect/CameraDisableHudModifier.h"
#include "shared/clientEffect/CameraFlags.h"
#include "shared/clientEffect/CameraFovModifier.h"
#include "shared/clientEffect/CameraTransformModifier.h"
#include "shared/clientEffect/CutsceneCameraModifier.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneEvents.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/Camera.h"
#include "shared/setup/SetupClientEngine.h"

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/event/EventContext.h"
#include "shared/object/Object.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/NullClientData.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CameraModifierTestNamespace
{
	float const cms_ownFieldOfView = 1.0f;
	float const cms_aspectRatio = 1.5f;

	class TestCamera : public Camera
	{
	public:
		void render(RenderInterface &) override {}
	};

	// "start(2.5) " and "stop(2.5) " with the cutscene's duration.
	struct CutsceneEventLog
	{
		void onStart(std::shared_ptr<Cutscene const> const & cutscene) { text += "start(" + std::to_string(cutscene->getDuration()).substr(0, 3) + ") "; }
		void onStop(Cutscene const & cutscene) { text += "stop(" + std::to_string(cutscene.getDuration()).substr(0, 3) + ") "; }
		std::string text;
	};

	// A camera in a world, and a data source whose list of modifiers the tests run as the world
	// model does: once a frame, with cleared flags, the session's context as the owner.
	class CameraModifierTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			SetupSharedEngine::Data data;
			data.installObjectSystems = false;
			m_kit.installEngine(data);
			Os::setScreenSize(480, 320);
			Camera::install();
			m_camera = std::shared_ptr<TestCamera>(new TestCamera);
			m_camera->addToWorld();
		}

		void TearDown() override
		{
			m_camera->removeFromWorld();
			m_camera.reset();
			SetupSharedEngine::remove();
		}

		template <typename Kind>
		std::weak_ptr<Kind> add(std::shared_ptr<Kind> const & modifier)
		{
			m_source->addCameraModifier(modifier);
			return modifier;
		}

		// One frame: the game camera puts its own field of view back, then the list runs.
		CameraFlags frame(float const elapsedSeconds, std::shared_ptr<EventContextOwner> const & owner = nullptr)
		{
			m_camera->setFieldOfView(cms_ownFieldOfView, cms_aspectRatio);
			CameraFlags flags;
			m_source->alterCameraModifiers(*m_camera, flags, owner, elapsedSeconds);
			return flags;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		std::shared_ptr<TestCamera> m_camera;
		std::shared_ptr<NullClientData> m_source = std::make_shared<NullClientData>();
	};
}

using namespace CameraModifierTestNamespace;

TEST_F(CameraModifierTest, aDisableHudModifierRaisesItsFlagsForThreeFramesOfASecondThenGoes)
{
	CameraFlags raised;
	raised.setHideHud();
	raised.setDisableUserMotion();
	std::weak_ptr<CameraDisableHudModifier> const modifier = add(std::make_shared<CameraDisableHudModifier>(raised, 3.0f));
	for (int index = 0; index < 3; ++index)
	{
		CameraFlags const flags = frame(1.0f);
		EXPECT_FALSE(flags.isHudVisible()) << index;
		EXPECT_FALSE(flags.isUserMotionEnabled()) << index;
		EXPECT_TRUE(flags.isUserInteractionEnabled()) << index;
		EXPECT_EQ(modifier.expired(), index == 2) << index;
	}
	EXPECT_FALSE(frame(1.0f) != CameraFlags());
}

TEST_F(CameraModifierTest, aZoomWithoutBlendsOrHoldSetsItsTargetTwiceAndGoesAtTheEndOfTheSecondFrame)
{
	std::weak_ptr<CameraFovModifier> const modifier = add(std::make_shared<CameraFovModifier>(0.5f, 0.0f, 0.0f, 0.0f));
	frame(0.25f);
	EXPECT_EQ(m_camera->getHorizontalFieldOfView(), 0.5f);
	ASSERT_FALSE(modifier.expired());
	EXPECT_EQ(modifier.lock()->getPhase(), 2);
	frame(0.25f);
	EXPECT_EQ(m_camera->getHorizontalFieldOfView(), 0.5f);
	EXPECT_EQ(m_camera->getAspectRatio(), cms_aspectRatio);
	EXPECT_TRUE(modifier.expired());
}

TEST_F(CameraModifierTest, aZoomBlendsInFromTheCamerasOwnValueHoldsAndIsBackOneSecondAfterTheHold)
{
	std::weak_ptr<CameraFovModifier> const modifier = add(std::make_shared<CameraFovModifier>(0.5f, 1.0f, 1.0f, 1.0f));
	struct Frame
	{
		float fieldOfView;
		int phase;
	};
	// Frames of half a second: the first at timer 0, the target when the timer reaches 1, a
	// second's hold, a second back; phase 0 for a modifier that went.
	Frame const frames[] = {{1.0f, 1}, {0.75f, 1}, {0.5f, 2}, {0.5f, 2}, {0.5f, 3}, {0.75f, 3}, {1.0f, 0}};
	for (Frame const & expected : frames)
	{
		frame(0.5f);
		EXPECT_FLOAT_EQ(m_camera->getHorizontalFieldOfView(), expected.fieldOfView);
		std::shared_ptr<CameraFovModifier> const alive = modifier.lock();
		EXPECT_EQ(alive ? alive->getPhase() : 0, expected.phase);
	}
}

TEST_F(CameraModifierTest, aModifierThatEndsLeavesTheNextOneToActInTheSameFrameInOrder)
{
	CameraFlags raised;
	raised.setDisableUserInteraction();
	std::weak_ptr<CameraDisableHudModifier> const first = add(std::make_shared<CameraDisableHudModifier>(raised, 0.5f));
	std::weak_ptr<CameraFovModifier> const second = add(std::make_shared<CameraFovModifier>(0.5f, 1.0f, 0.0f, 0.0f));
	// Each zoom starts from what the one before left: the third blends from 0.5 towards 0.25.
	std::weak_ptr<CameraFovModifier> const third = add(std::make_shared<CameraFovModifier>(0.25f, 2.0f, 10.0f, 0.0f));
	frame(1.0f);
	frame(1.0f);
	EXPECT_TRUE(first.expired());
	// The second frame: the zoom reached 0.5 and the next blended a half of the way on.
	EXPECT_FLOAT_EQ(m_camera->getHorizontalFieldOfView(), 0.375f);
	EXPECT_FALSE(second.expired());
	EXPECT_FALSE(third.expired());

	// Had the list skipped the modifier after the one it erased, the zoom would still be at
	// the camera's own value after the first frame.
	m_source = std::make_shared<NullClientData>();
	add(std::make_shared<CameraDisableHudModifier>(raised, 0.5f));
	add(std::make_shared<CameraFovModifier>(0.5f, 0.0f, 1.0f, 0.0f));
	CameraFlags const flags = frame(1.0f);
	EXPECT_FALSE(flags.isUserInteractionEnabled());
	EXPECT_EQ(m_camera->getHorizontalFieldOfView(), 0.5f);
}

TEST_F(CameraModifierTest, aMoveBlendsTowardsAPlaceOnItsAnchorFacingTheLookAtPointAndFollowsTheAnchor)
{
	std::shared_ptr<Object> const anchor = std::make_shared<Object>();
	anchor->setPosition_p(Vector(10.0f, 0.0f, 0.0f));
	std::shared_ptr<Object> const lookAt = std::make_shared<Object>();
	lookAt->setPosition_p(Vector(10.0f, 0.0f, 5.0f));
	// Five units behind the anchor, facing a point two units above the look-at object.
	std::weak_ptr<CameraTransformModifier> const modifier = add(std::make_shared<CameraTransformModifier>(anchor, Transform(Vector(0.0f, 0.0f, -5.0f)), lookAt, Vector(0.0f, 2.0f, 0.0f), 1.0f, 1.0f, 0.0f));

	// Timer 0: the camera stays where it is.
	frame(0.5f);
	EXPECT_TRUE(m_camera->getTransform_o2p().getPosition().withinEpsilon(Vector::zero, 1.0e-5f));
	// Half way.
	frame(0.5f);
	EXPECT_TRUE(m_camera->getTransform_o2p().getPosition().withinEpsilon(Vector(5.0f, 0.0f, -2.5f), 1.0e-4f));
	// There, facing the point.
	frame(0.5f);
	Transform const there = m_camera->getTransform_o2p();
	EXPECT_TRUE(there.getPosition().withinEpsilon(Vector(10.0f, 0.0f, -5.0f), 1.0e-4f));
	Vector toPoint = Vector(10.0f, 2.0f, 5.0f) - there.getPosition();
	toPoint.normalize();
	EXPECT_TRUE(there.getAxisK().withinEpsilon(toPoint, 1.0e-4f));
	EXPECT_EQ(modifier.lock()->getPhase(), 2);

	// Held, it goes where the anchor goes.
	anchor->setPosition_p(Vector(20.0f, 0.0f, 0.0f));
	frame(0.5f);
	EXPECT_TRUE(m_camera->getTransform_o2p().getPosition().withinEpsilon(Vector(20.0f, 0.0f, -5.0f), 1.0e-4f));
	frame(0.5f);
	frame(0.5f);
	EXPECT_TRUE(modifier.expired());
}

TEST_F(CameraModifierTest, aMoveWithoutAnchorOrLookAtObjectGoesToItsTransformInTheWorld)
{
	Transform place(Vector(1.0f, 2.0f, 3.0f));
	place.yaw_l(0.5f);
	std::weak_ptr<CameraTransformModifier> const modifier = add(std::make_shared<CameraTransformModifier>(nullptr, place, nullptr, Vector(0.0f, 9.0f, 0.0f), 0.0f, 0.0f, 0.0f));
	frame(0.1f);
	EXPECT_TRUE(m_camera->getTransform_o2p().isApproximately(place, 1.0e-5f));
	frame(0.1f);
	EXPECT_TRUE(modifier.expired());
}

TEST_F(CameraModifierTest, aCutsceneModifierFiresStartOnceAndStopOnceWhenItsDurationHasPassed)
{
	m_kit.writeFile("cutscene/scene.cut", CutsceneFiles::lasting(2.5f));
	SetupClientEngine::installCutscenes();
	std::shared_ptr<Cutscene const> const cutscene = CutsceneList::fetch(CrcString("cutscene/scene.cut"));
	std::shared_ptr<LocalEventContext> const owner = std::make_shared<LocalEventContext>();
	CutsceneEventLog log;
	CutsceneStartEvent::get().subscribe(*owner, &log, &CutsceneEventLog::onStart);
	CutsceneStopEvent::get().subscribe(*owner, &log, &CutsceneEventLog::onStop);

	std::weak_ptr<CutsceneCameraModifier> const modifier = add(std::make_shared<CutsceneCameraModifier>(cutscene));
	std::vector<std::string> frames;
	for (int index = 0; index < 4; ++index)
	{
		log.text.clear();
		frame(1.0f, owner);
		frames.push_back(log.text);
		if (index == 1)
		{
			EXPECT_FALSE(modifier.expired());
		}
	}
	EXPECT_EQ(frames, (std::vector<std::string>{"start(2.5) ", "", "stop(2.5) ", ""}));
	EXPECT_TRUE(modifier.expired());

	// Without an owner nothing is told, and it ends all the same.
	std::weak_ptr<CutsceneCameraModifier> const silent = add(std::make_shared<CutsceneCameraModifier>(cutscene));
	frame(2.0f);
	EXPECT_FALSE(silent.expired());
	frame(0.5f);
	EXPECT_TRUE(silent.expired());
	CutsceneStartEvent::get().unsubscribe(*owner, &log, &CutsceneEventLog::onStart);
	CutsceneStopEvent::get().unsubscribe(*owner, &log, &CutsceneEventLog::onStop);
}
