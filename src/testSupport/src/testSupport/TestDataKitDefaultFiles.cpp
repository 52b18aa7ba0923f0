#include "testSupport/TestDataKit.h"

// The default file of every resource list that has one, one line per list:
//   { "appearance/defaultappearance.apt", &TestDataKitDefaultFilesNamespace::makeDefaultAppearance },
// Lists without a default file (DataTableList, EncryptionKeyList) have no line.
std::vector<TestDataKit::DefaultFile> TestDataKit::getBuiltInDefaultFiles()
{
	return std::vector<DefaultFile>{};
}
