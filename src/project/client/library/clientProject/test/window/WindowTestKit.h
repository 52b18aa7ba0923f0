#ifndef INCLUDED_WindowTestKit_H
#define INCLUDED_WindowTestKit_H

#include "../quest/QuestTestKit.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/NotifyTable.h"
#include "shared/gameNotification/GameNotificationManager.h"
#include "shared/window/ChatPopupWindow.h"
#include "shared/window/ChooseTeamPopupWindow.h"
#include "shared/window/ConversationPopupWindow.h"
#include "shared/window/EmotePopupWindow.h"
#include "shared/window/GameWindow.h"
#include "shared/window/RespawnWindow.h"
#include "shared/window/PreferenceScrambling.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/audio/Audio.h"
#include "shared/audio/SampleList.h"
#include "shared/audio/SoundTemplate.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"

#include "shared/core/CallChain.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"
#include "shared/window/WindowEvent.h"
#include "shared/window/WindowManager.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingAudio.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/SampleKitFiles.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace WindowTestKit
{
	// The pages of the pop-ups that the world view's heads-up display makes.
	inline std::array<char const *, 5> hudPopUpPageNames()
	{
		return {RespawnWindow::cms_pageName, ChooseTeamPopupWindow::cms_pageName, ChatPopupWindow::cms_pageName, EmotePopupWindow::cms_pageName, ConversationPopupWindow::cms_pageName};
	}

	// The chunk "ACCT" of a file of today: the install id masked as the client masks it, then
	// the account name.
	inline DataFileBuilder & accountChunk(DataFileBuilder & file, std::string const & accountName, int32 const installId = 0)
	{
		PreferenceScrambling::MaskedInstallId const masked = PreferenceScrambling::maskInstallId(installId);
		return file.chunk("ACCT").i32(masked.key).i32(masked.masked).str(accountName).end();
	}

	// A window of the family: it draws the common clear and, when asked, transitions inside
	// its update before answering as the base does, as a subclass's handler would.
	class TestGameWindow : public GameWindow
	{
	public:
		explicit TestGameWindow(char const * const name = "TestGameWindow") :
			GameWindow(name, 0)
		{
			WindowManager::addWindow(this);
		}

		int handleEvent(WindowEvent & event) override
		{
			if (event.kind == WindowEvent::K_update && transitionOnUpdate && !isTransitioning())
				transition(nullptr);
			lastAnswer = GameWindow::handleEvent(event);
			return lastAnswer;
		}

		void draw(RenderInterface & renderInterface) override
		{
			clearFrame(renderInterface);
		}

		bool transitionOnUpdate = false;
		int lastAnswer = -1;
	};

	// The program as far as the window system needs it, over a data kit with the starter
	// files: the shared engine (with the given configuration text), a recording renderer, the
	// user interface, the client game's configuration and notify table, a platform whose
	// Documents directory is a temporary directory, the recording audio back end, and the window
	// system, whose preferences the InitializeChain has read. restart takes it all down and
	// up again, as the next run of the program, over the same Documents directory and the
	// same platform (whose remembered password stays).
	class WindowFixture : public ::testing::Test
	{
	protected:
		static constexpr int cms_screenWidth = 480;
		static constexpr int cms_screenHeight = 320;

		void SetUp() override
		{
			start(std::string());
		}

		void TearDown() override
		{
			stop();
		}

		void start(std::string const & configuration)
		{
			QuestTestKit::writePlainQuestObjects(m_kit);
			// The kit's tap-to-move effect is left out: the windows' tests install no client
			// effects, and a world view goes without its marker.
			m_kit.removeFile(SampleKitFiles::cms_tapMoveEffectName);
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			Os::setScreenSize(cms_screenWidth, cms_screenHeight);
			Os::setScreenDpi(96.0f);
			m_renderer = std::make_unique<RecordingRenderer>(cms_screenWidth, cms_screenHeight);
			GraphicsInstalls::installShaders(m_renderer.get());
			DiscardableVertexBuffer::install();
			UiPageTestKit::installUserInterface();
			ProjectInitializeChain::install();
			ClientGameConfig::install();
			NotifyTable::install();
			m_platform.documentsPath = m_documents.getPath();
			ClientBridge::install(&m_platform);
			if (m_withNotificationManager)
				GameNotificationManager::install();
			GameWindow::install();
			InitializeChain::run();
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_screenWidth, cms_screenHeight));
		}

		void stop()
		{
			if (!SetupSharedEngine::isInstalled())
				return;
			Graphics::popViewport();
			Graphics::endScene();
			SetupSharedEngine::remove();
			m_renderer.reset();
		}

		void restart(std::string const & configuration = std::string())
		{
			stop();
			start(configuration);
		}

		std::string preferencesPath() const
		{
			return m_documents / GameWindow::cms_preferencesFileName;
		}

		// Replaces the player's file by hand-written bytes.
		void writePreferences(std::string const & bytes) const
		{
			m_documents.writeFile(GameWindow::cms_preferencesFileName, bytes);
		}

		std::string readPreferences() const
		{
			return readWholeFile(preferencesPath());
		}

		// The notification manager, before the window system as the game's set-up installs it.
		bool m_withNotificationManager = false;
		// A looping 2-D track of the kit's default sample.
		static std::shared_ptr<SoundTemplate const> makeTrackSound(char const * const name)
		{
			std::shared_ptr<SoundTemplate> const sound = std::make_shared<SoundTemplate>(CrcString(name), false, true);
			sound->addSample(CrcString(SampleList::cms_defaultFileName), 1.0f);
			return sound;
		}

		// The templates heard once the tracks have had frames enough to fade out, start and fade
		// in at any rate from 0.05, in name order.
		std::vector<CrcString> heardAfterFades() const
		{
			for (int frame = 0; frame < 3; ++frame)
				Audio::alter(20.0f);
			std::vector<CrcString> names;
			for (RecordingAudio::Instance const & instance : m_audio.getPlayingInstances())
				if (instance.finalGain > 0.0f)
					names.push_back(instance.templateName);
			std::sort(names.begin(), names.end(), CrcStringTextLess());
			return names;
		}

		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
		TemporaryDirectory m_documents;
		RecordingBridgeImplementation m_platform;
		RecordingAudio m_audio;
		std::unique_ptr<RecordingRenderer> m_renderer;
	};
}

#endif
