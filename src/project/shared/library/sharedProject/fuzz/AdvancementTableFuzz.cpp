// Reads any text as an advancement table (first byte even) or an attribute table (odd), then
// asks the advancement table for levels and experience over levels and amounts that include
// 0, negative values and NaN. Malformed rows may raise the data table's fatal reports; no
// answer may lie outside the table or above the level cap, and none may take a step per
// level of a far cap.
#include "shared/advancement/AdvancementTable.h"
#include "shared/attribute/AttributeTable.h"

#include "shared/core/SharedGameConfig.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

namespace AdvancementTableFuzzNamespace
{
	char const * const cs_advancementName = "advancement/fuzz.adv";
	char const * const cs_attributeName = "attribute/fuzz.atr";

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	void askAdvancement(AdvancementTable const & table)
	{
		// A header alone holds no levels.
		int const count = table.getNumberOfLevels();
		check(count >= 0, "a negative count of levels");
		int32 const maximumLevel = SharedGameConfig::getMaximumLevel();
		int32 const levels[] = {std::numeric_limits<int32>::min(), -5, 0, 1, 2, count, count + 1, maximumLevel - 1, maximumLevel, std::numeric_limits<int32>::max()};
		float const nan = std::numeric_limits<float>::quiet_NaN();
		float const infinity = std::numeric_limits<float>::infinity();
		float const progresses[] = {0.0f, 0.5f, -1.0f, nan};
		float const experiences[] = {0.0f, -1.0f, 1.0f, 150.0f, 1.0e9f, 3.0e38f, nan, infinity, -infinity};
		for (int32 const level : levels)
		{
			static_cast<void>(table.getLevel(level).experienceToNextLevel);
			static_cast<void>(table.getAutomaticSkillCounts(level).size());
			for (float const progress : progresses)
				for (float const experience : experiences)
				{
					std::pair<int32, float> const result = table.addExperience(level, progress, experience);
					if (count == 0)
						check(result.first == level && result.second == 0.0f, "a table without levels changed the level or earned something");
					else if (level >= maximumLevel)
						check(result.first == maximumLevel, "a level at the cap left it");
					else if (!(experience > 0.0f))
						check(result.first == level, "nothing gained changed the level");
					else
						check(result.first >= level && result.first <= maximumLevel, "a level outside the start and the cap");
				}
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AdvancementTableFuzzNamespace;
	TestDataKit & kit = FuzzDataKit::get();
	if (size == 0 || size > 1024 * 1024)
		return 0;

	bool const advancement = data[0] % 2 == 0;
	char const * const name = advancement ? cs_advancementName : cs_attributeName;
	kit.writeFile(name, std::string(reinterpret_cast<char const *>(data + 1), size - 1));
	try
	{
		if (advancement)
		{
			std::shared_ptr<AdvancementTable const> const table = std::make_shared<AdvancementTable>(CrcString(name));
			askAdvancement(*table);
		}
		else
		{
			std::shared_ptr<AttributeTable const> const table = std::make_shared<AttributeTable>(CrcString(name));
			check(!table->getRows().empty(), "an attribute table without its zero record");
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
