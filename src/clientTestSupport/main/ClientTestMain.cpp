// The main of the test programs of the client libraries: Mesa set up for the tests before
// anything makes a display; besides the engine, the user interface's states, which live for
// the whole process, start empty for each test.
#include "shared/data/DataFileReadInterface.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "clientTestSupport/SurfacelessGl.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/TestMain.h"

#include <memory>
#include <string>

namespace ClientTestMainNamespace
{
	void resetClientState()
	{
		// Loading an empty set replaces every state and calls no listener.
		DataFileBuilder empty;
		empty.form("PREF").chunk("0000").end().end();
		std::string const bytes = empty.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/nostates.iff", bytes.data(), static_cast<int32>(bytes.size()));
		reader->enterForm(makeTag("PREF"));
		UiStateRegistry::load(*reader);
	}
}

int main(int argc, char ** argv)
{
	SurfacelessGl::configureMesa();
	return TestMain::run(argc, argv, &ClientTestMainNamespace::resetClientState);
}
