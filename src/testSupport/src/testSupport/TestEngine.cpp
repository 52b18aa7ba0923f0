#include "testSupport/TestEngine.h"

void TestEngine::installWithoutObjectSystems(std::string const & configurationText, SetupSharedEngine::Data data)
{
	// The configuration keeps a copy of the text.
	data.configurationText = configurationText.c_str();
	data.installObjectSystems = false;
	SetupSharedEngine::install(data);
}
