#ifndef INCLUDED_WorldViewSessionFixture_H
#define INCLUDED_WorldViewSessionFixture_H

#include "../game/SessionFixture.h"
#include "../core/ProjectChainTestKit.h"
#include "WindowTestKit.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/core/CameraTable.h"
#include "shared/core/GestureTable.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicDataNamespace.h"
#include "shared/game/SessionEvents.h"
#include "shared/ui/PlayerControlUiHelper.h"
#include "shared/ui/table/CaptionedIconTableList.h"
#include "shared/window/ClientGameServerWindow.h"
#include "shared/window/NotifyWindow.h"
#include "shared/window/ZoneConnectingWindow.h"

#include "shared/ability/GetAutoAttackQuery.h"
#include "shared/message/AbilityMessages.h"
#include "shared/message/DungeonMessages.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MotionMessages.h"
#include "shared/player/EmoteTable.h"
#include "shared/player/PlayerMessages.h"
#include "shared/message/ZoneMessages.h"

#include "shared/animation/HasAnimationStateModifierQuery.h"
#include "shared/clientEffect/CameraFlags.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/core/DebugFlags.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/Graphics.h"
#include "shared/property/DrawOverheadTextEvent.h"
#include "shared/window/WindowEvent.h"

#include "shared/clientEffect/CameraDisableHudModifier.h"
#include "shared/clientEffect/property/ClientDataProperty.h"
#include "shared/window/HudWindow.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/core/CallChain.h"
#include "shared/graphics/RenderInterface.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/CollisionFiles.h"
#include "testSupport/IgnoringDebugRenderer.h"
#include "clientTestSupport/HandMadeFont.h"
#include "clientTestSupport/RecordingRenderer.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The world view over a session connected to a loopback zone server, with its player.
namespace WorldViewSessionFixtureNamespace
{
	using namespace WindowTestKit;

	uint32 const cs_playerId = 9;

	// Answers the player's auto-attack and "noinput" questions as the test sets them.
	struct PlayerAnswers
	{
		bool autoAttack = false;
		bool noInput = false;

		bool answerAutoAttack() { return autoAttack; }
		bool answerModifier(uint32 const modifier) { return noInput && modifier == Crc::calculate("noinput"); }
	};

	// The session's real graphics world and game camera over a recording renderer, in a scene
	// of the screen's size; stopped in reverse.
	inline void startRecordingGraphics(std::unique_ptr<RecordingRenderer> & renderer)
	{
		SessionGraphics::setFactory(&DynamicDataNamespace::WorldGraphics::create);
		renderer = std::make_unique<RecordingRenderer>(480, 320);
		GraphicsInstalls::installShaders(renderer.get());
		GraphicsInstalls::installWorldDrawing();
		Graphics::beginScene(nullptr);
		Graphics::pushViewport(Viewport(0, 0, 480, 320));
	}

	inline void stopRecordingGraphics()
	{
		Graphics::popViewport();
		Graphics::endScene();
	}

	// Mesa's surfaceless context and the GL back end over a screen of its size, started before
	// the session model is made and stopped after it goes; the screen's size is given back.
	struct GlScreen
	{
		GlScreen(int const width, int const height) :
			gl(width, height)
		{
		}

		void start()
		{
			std::string error;
			ASSERT_TRUE(gl.create(error)) << error;
			screenWidth = Os::getScreenWidth();
			screenHeight = Os::getScreenHeight();
			Os::setScreenSize(gl.getWidth(), gl.getHeight());
			renderer = std::make_unique<OpenGl_FF>(gl.getProcAddressLoader());
			GraphicsInstalls::installShaders(renderer.get());
			GraphicsInstalls::installWorldDrawing();
			// The chain ran before the shaders came: it runs again for their built-in ones.
			InitializeChain::run();
		}

		void stop()
		{
			renderer.reset();
			Os::setScreenSize(screenWidth, screenHeight);
		}

		// One frame over the whole screen, read back.
		template <typename Draw>
		Picture draw(Draw const & drawFrame)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, gl.getWidth(), gl.getHeight()));
			drawFrame(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			return gl.readBack();
		}

		SurfacelessGl gl;
		int screenWidth = 0;
		int screenHeight = 0;
		std::unique_ptr<OpenGl_FF> renderer;
	};

	// Every zone type's free entry: the yaw fixed, 0.5 degrees per pixel of yaw and 0.2 of
	// pitch (between 15 and 70), zoom from 6 to 20 at 0.05 per unit, no chase turning.
	inline std::string makeCameraTable()
	{
		DataFileBuilder tree;
		tree.form("CAMT").form("0000");
		for (char const * const list : {"INFV", "LINV"})
		{
			tree.form(list);
			for (int8 zoneType = 0; zoneType < 5; ++zoneType)
			{
				tree.chunk("DATA").i8(zoneType).end();
				tree.form("INFO").chunk("0000").f32(40.0f).f32(15.0f).f32(70.0f).f32(0.2f).i8(0).f32(0.0f).f32(0.5f).i8(1);
				tree.f32(12.0f).f32(6.0f).f32(20.0f).f32(0.05f).f32(0.0f).f32(1.0f).f32(0.0f).f32(0.5f).f32(200.0f).i8(0).f32(0.0f).f32(0.0f).f32(0.0f);
				tree.f32(60.0f).f32(20.0f).f32(90.0f).f32(0.0f).end().end();
			}
			tree.end();
		}
		tree.end().end();
		return tree.toIff();
	}

	class WorldViewSessionFixture : public SessionFixture
	{
	protected:
		void installConnectionServices() override
		{
			GameWindow::install();
		}

		void SetUp() override
		{
			SessionFixture::SetUp();
			setNotices({{"join_refused", "No room."}, {"disconnect", "Connection lost."}});
			ClientGameConfig::install();
			CaptionedIconTableList::install();
			m_data.writeFile("system/camera_table.xml", makeCameraTable());
			// The free group's emotes "wave" and "bow"; two fingers swiped right wave, down bow.
			DataFileBuilder emotes;
			emotes.form("EMOT").form("0000").chunk("FGRP").str("").str("").str("wave").str("").str("").str("bow").end().end().end();
			m_data.writeFile(EmoteTable::cms_fileName, emotes.toIff());
			DataFileBuilder gestures;
			gestures.form("GEST").form("0001").chunk("SHAK").i32(0).str("").end();
			gestures.chunk("DATA").i32(2).i32(0).i32(0).str("wave").end();
			gestures.chunk("DATA").i32(2).i32(2).i32(0).str("bow").end();
			gestures.end().end();
			m_data.writeFile("system/gesture_table.xml", gestures.toIff());
			ProjectInitializeChain::install();
			CameraTable::install();
			EmoteTable::install();
			GestureTable::install();
			runProjectInitializeChain();
			DataFileBuilder page;
			UiPageTestKit::openPage(page, 480, 320, "");
			UiPageTestKit::closePage(page);
			for (char const * const name : {ClientGameServerWindow::cms_pageName, "ui/notify.uip", ZoneConnectingWindow::cms_pageName, "ui/sellconfirmation.uip"})
				m_data.writeFile(name, page.toXml());
			for (char const * const name : hudPopUpPageNames())
				m_data.writeFile(name, page.toXml());
			beforeModel();
			makeModel();
			// The camera's zoom per zone type starts at the entries' initial zoom.
			m_model->initialize(GameData());
			connect();
			ZoneSetupEvent::fire(*m_session, CrcString(), cs_playerId, UniqueId::create(), false, 0, {}, CrcString(), false);
			drain();
		}

		// What a fixture installs before the session model is made.
		virtual void beforeModel() {}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			if (m_player)
				unsubscribeAnswers();
			m_player.reset();
			SessionFixture::TearDown();
		}

		void makePlayer()
		{
			m_player = fireCreate(cs_playerId, "object/avatar.obt");
			ASSERT_TRUE(m_player);
			GetAutoAttackQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().subscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
		}

		void unsubscribeAnswers()
		{
			GetAutoAttackQuery::get().unsubscribe(*m_player, &m_answers, &PlayerAnswers::answerAutoAttack);
			HasAnimationStateModifierQuery::get().unsubscribe(*m_player, &m_answers, &PlayerAnswers::answerModifier);
		}

		ClientGameServerWindow & open()
		{
			m_window = new ClientGameServerWindow(nullptr, m_model);
			return *m_window;
		}

		// An eighth of a second: four frames make the half second between motions exactly.
		static void frame(float const seconds = 0.125f)
		{
			WindowManager::alter(seconds);
		}

		static std::vector<std::string> namesOf(std::vector<WireFrame> const & frames)
		{
			std::vector<std::string> names;
			for (WireFrame const & frame : frames)
			{
				std::string name = "?";
				for (char const * const candidate : {"SetBusy", "SetAutoAttack", "MotionSimple", "LeaveDungeon", "Emote"})
					if (frame.type == wireTypeId(candidate))
						name = candidate;
				names.push_back(name);
			}
			return names;
		}

		// A client effect's camera modifier on the player sets "hide hud", taken at the next
		// frame; the session needs its real game camera for it.
		void hideHud()
		{
			std::shared_ptr<ClientDataProperty::ClientDataInterface> const source = GetClientDataInterfaceQuery::query(*m_player);
			ASSERT_TRUE(source);
			CameraFlags hidden;
			hidden.setHideHud();
			source->addCameraModifier(std::make_shared<CameraDisableHudModifier>(hidden, 60.0f));
			frame();
			ASSERT_FALSE(m_model->getCameraFlags().isHudVisible());
		}

		void command(char const * const label)
		{
			m_window->processUiEvent(CrcString(label), 1.0f);
		}

		std::string topName() const
		{
			return WindowManager::getTopWindow() ? WindowManager::getTopWindow()->getName() : "";
		}

		PlayerAnswers m_answers;
		std::shared_ptr<Object> m_player;
		ClientGameServerWindow * m_window = nullptr;
	};

	// A fixture of the family whose windows draw into a recording renderer, started before the
	// session model is made and stopped once the windows are gone.
	template <typename Fixture>
	class RecordingGraphicsFixture : public Fixture
	{
	protected:
		void beforeModel() override
		{
			startRecordingGraphics(m_renderer);
		}

		void TearDown() override
		{
			WindowManager::removeAllWindows();
			stopRecordingGraphics();
			Fixture::TearDown();
			SessionGraphics::setFactory(nullptr);
			m_renderer.reset();
		}

		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

#endif
