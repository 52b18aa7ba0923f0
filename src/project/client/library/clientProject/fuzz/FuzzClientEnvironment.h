#ifndef INCLUDED_FuzzClientEnvironment_H
#define INCLUDED_FuzzClientEnvironment_H

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/window/GameWindow.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

// The client of the helper fuzz targets: the engine over a test data kit with quiet errors,
// the user interface, the game's chain with its configuration, a recording platform with a
// documents directory, silent audio and the game windows. `tables` installs whatever else a
// target reads, before the chain runs.
struct FuzzClientEnvironment
{
	TestDataKit kit;
	TemporaryDirectory documents;
	RecordingBridgeImplementation platform;
	NullAudio audio;

	void install(void (*const tables)() = nullptr)
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		if (tables)
			tables();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		platform.documentsPath = documents.getPath();
		ClientBridge::install(&platform);
		Audio::setImplementation(&audio);
		GameWindow::install();
		InitializeChain::run();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
	}
};

#endif
