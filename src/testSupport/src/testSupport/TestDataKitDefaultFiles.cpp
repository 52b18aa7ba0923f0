#include "testSupport/TestDataKit.h"

#include "testSupport/DataFileBuilder.h"

namespace TestDataKitDefaultFilesNamespace
{
	// An empty form "DFLT": the default property template, which makes no property.
	std::string makeDefaultPropertyTemplate()
	{
		return DataFileBuilder().form("DFLT").end().toIff();
	}
}

// The default file of every resource list that has one, one line per list:
//   { "appearance/defaultappearance.apt", &TestDataKitDefaultFilesNamespace::makeDefaultAppearance },
// Lists without a default file (DataTableList, EncryptionKeyList) have no line.
std::vector<TestDataKit::DefaultFile> TestDataKit::getBuiltInDefaultFiles()
{
	return std::vector<DefaultFile>{
		{"property/defaultproperty.prp", &TestDataKitDefaultFilesNamespace::makeDefaultPropertyTemplate},
	};
}
