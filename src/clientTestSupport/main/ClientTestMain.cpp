// The main of the test programs of the client libraries: Mesa set up for the tests before
// anything makes a display; besides the engine, the user interface's states, which live for
// the whole process, start empty for each test, the set-up opens no sound device and no
// platform service is installed.
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "shared/setup/SetupClientEngine.h"

#include "shared/service/ContactsInterface.h"
#include "shared/service/FacebookInterface.h"
#include "shared/service/GoogleAuthInterface.h"
#include "shared/service/NativeX.h"
#include "shared/service/TrialpayInterface.h"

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
		// The platform's services: none installed, and what their stand-ins remember forgotten.
		ContactsInterface::install(nullptr);
		FacebookInterface::install(nullptr);
		GoogleAuthInterface::install(nullptr);
		NativeX::install(nullptr);
		NativeX::installAdProviderIdSource(nullptr);
		TrialpayInterface::install(nullptr);
	}
}

int main(int argc, char ** argv)
{
	SurfacelessGl::configureMesa();
	SetupClientEngine::setAudioDeviceOpener(&AlLoopbackDevice::openNone);
	return TestMain::run(argc, argv, &ClientTestMainNamespace::resetClientState);
}
