// Reads any bytes as a dungeon template file, then makes its piece, environment and attached
// objects and asks it what the session and the quest tracking ask. Malformed input may raise
// the readers' exceptions or fatal reports (an unknown version, an appearance kind this library
// cannot make), never touch memory it should not.
#include "shared/dungeon/DungeonTemplate.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"

#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace DungeonTemplateFuzzNamespace
{
	char const * const cs_fileName = "dungeon/fuzz.dng";

	bool install()
	{
		// An appearance the shared engine makes, for the seeds' environment objects.
		FuzzDataKit::get().writeFile("appearance/fuzz_empty.apt", DungeonTemplateFiles::makeEmptyComposite());
		return true;
	}

	void exercise(DungeonTemplate const & dungeon)
	{
		std::vector<std::shared_ptr<Object>> objects;
		dungeon.createPieceObjects(objects);
		dungeon.createEnvironmentObjects(objects);
		objects.push_back(dungeon.createCameraAttachedObject());
		objects.push_back(dungeon.createPlayerAttachedObject());
		static_cast<void>(dungeon.findPlayerSpawnLocation(Crc::calculate("gate")));
		Vector position;
		static_cast<void>(dungeon.findQuestOfferPosition(Crc::calculate("quest/a.qst"), position));
		static_cast<void>(dungeon.findQuestCompletionPosition(Crc::calculate("quest/b.qst"), position));
		static_cast<void>(dungeon.walkObjectTemplates(&DungeonTemplate::selectQuestProviders));
	}
}

using namespace DungeonTemplateFuzzNamespace;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	FuzzDataKit::get().writeFile(cs_fileName, std::string(reinterpret_cast<char const *>(data), size));
	try
	{
		std::shared_ptr<DungeonTemplate> const dungeon = std::make_shared<DungeonTemplate>(CrcString(cs_fileName));
		exercise(*dungeon);
		// A reload that raises leaves what was read.
		dungeon->reload();
		exercise(*dungeon);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	FuzzDataKit::get().removeFile(cs_fileName);
	return 0;
}
