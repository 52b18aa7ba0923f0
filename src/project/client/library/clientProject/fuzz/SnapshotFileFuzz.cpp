// Reads any bytes as a snapshot file and lets every avatar come and go twice. Malformed input
// may raise the readers' exceptions or fatal reports, never touch memory it should not or grow
// without the bytes to show for it.
#include "../test/game/SessionTestKit.h"
#include "shared/game/DynamicData_Snapshot.h"

#include "shared/object/ObjectNotification.h"

#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	static bool const s_installed = [] {
		TestDataKit & kit = FuzzDataKit::get();
		SessionTestKitNamespace::writeDressedTemplate(kit, "object/dressed.obt");
		SessionTestKitNamespace::bindPropertyKinds();
		return true;
	}();
	(void)s_installed;

	ObjectNotification graphics;
	readFuzzDataFile(data, size, [&](DataFileReadInterface & reader) {
		DynamicData::Snapshot snapshot(graphics, reader);
		for (int i = 0; i < 4; ++i)
			snapshot.alter(31.0f);
	});
	return 0;
}
