// The main of the test programs of the client libraries: Mesa set up for the tests before
// anything makes a display; besides the engine, the user interface's states, which live for
// the whole process, start empty for each test, and the set-up opens no sound device.
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/setup/SetupClientEngine.h"

#include "testSupport/EmptyUiStateSet.h"
#include "clientTestSupport/AlLoopbackDevice.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestMain.h"

namespace ClientTestMainNamespace
{
	void resetClientState()
	{
		// Loading an empty set replaces every state and calls no listener.
		UiStateRegistry::load(*openEmptyUiStateSet());
		// No test needs a sound card: those that listen give the set-up a loopback device.
		SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openNone);
	}
}

int main(int argc, char ** argv)
{
	SurfacelessGl::configureMesa();
	SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openNone);
	return TestMain::run(argc, argv, &ClientTestMainNamespace::resetClientState);
}
