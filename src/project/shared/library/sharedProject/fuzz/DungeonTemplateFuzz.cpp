// Reads any bytes as a dungeon template file, then makes its piece, environment and attached
// objects and asks it what the session and the quest tracking ask, and once more after a trip
// through the editor's fields, which must keep what they do not convert. Malformed input may raise
// the readers' exceptions or fatal reports (an unknown version, an appearance kind this library
// cannot make), never touch memory it should not.
#include "shared/dungeon/DungeonTemplate.h"

#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"

#include "shared/core/Crc.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/DungeonTemplateFiles.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace DungeonTemplateFuzzNamespace
{
	char const * const cs_fileName = "dungeon/fuzz.dng";

	bool install()
	{
		// A dungeon's collision form is mandatory: without these its reading is the "not
		// installed" fatal report and no input gets past it.
		static_cast<void>(FuzzDataKit::get());
		Collision::install();
		Collision::Quadrant::install();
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

	// What an editor's trip keeps exactly: no angle (degrees and back), no name a table must
	// offer (the style, the teams, the loot categories, the zone flags), no dropped environment
	// entry.
	std::vector<uint32> keptValues(DungeonTemplate const & dungeon)
	{
		std::vector<uint32> values = {std::bit_cast<uint32>(dungeon.getDefaultPlayerSpawnLocation().startRadius), static_cast<uint32>(dungeon.getWidth()),
			static_cast<uint32>(dungeon.getHeight()), dungeon.getClearColor().getArgb(), dungeon.getMapColor().getArgb(), dungeon.getShadowBlobShader().getCrc(),
			static_cast<uint32>(dungeon.getFog().isEnabled()), std::bit_cast<uint32>(dungeon.getPlayerLight().getLightIntensity()),
			std::bit_cast<uint32>(dungeon.getPlayerLight().getMaxLightRadius()), std::bit_cast<uint32>(dungeon.getPlayerLight().getFadeLightRadius()),
			static_cast<uint32>(dungeon.getPieces().size()), static_cast<uint32>(dungeon.getPlayerSpawnLocations().size()),
			static_cast<uint32>(dungeon.getStartingZoneFlags().size())};
		for (std::shared_ptr<ObjectTemplate const> const * const attached : {&dungeon.getCameraAttachedObjectTemplate(), &dungeon.getPlayerAttachedObjectTemplate()})
			values.push_back(*attached ? (*attached)->getName().getCrc() : 0u);
		for (DungeonTemplate::PlayerSpawnLocation const & location : dungeon.getPlayerSpawnLocations())
		{
			values.push_back(location.name.getCrc());
			values.push_back(std::bit_cast<uint32>(location.x));
			values.push_back(std::bit_cast<uint32>(location.y));
			values.push_back(std::bit_cast<uint32>(location.startRadius));
		}
		return values;
	}

	void editorTrip(DungeonTemplate & dungeon)
	{
		std::vector<uint32> const before = keptValues(dungeon);
		DataEncoder encoder;
		dungeon.encodeData(encoder);
		dungeon.decodeData(encoder);
		if (keptValues(dungeon) != before)
			abort();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace DungeonTemplateFuzzNamespace;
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
		editorTrip(*dungeon);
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
