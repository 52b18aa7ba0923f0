// Reads any bytes as an ".skl" file (first byte even) or as a skill prerequisite's form (odd),
// with the game library's set-up done. Malformed input may raise the reader's exceptions or
// fatal reports; a skill that is read answers its accessors and rank descriptions, validates,
// is edited and saved, and what it saves reads back to a skill saving the same bytes; a
// prerequisite is described, evaluated, validated and written, and reads back the same.
#include "shared/player/skill/Skill.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SkillFuzzNamespace
{
	std::shared_ptr<Skill> readSkill(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("skill/fuzz.skl", data, static_cast<int32>(size));
		return reader ? std::make_shared<Skill>(CrcString("skill/fuzz.skl"), *reader) : nullptr;
	}

	std::string writeSkill(Skill const & skill)
	{
		DataFileBuilderWriter writer;
		skill.save(writer);
		return writer.getTree().toIff();
	}

	std::shared_ptr<ObjectPrerequisite const> readPrerequisite(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/skill.dat", data, static_cast<int32>(size));
		return reader ? ObjectPrerequisiteFactory::create(*reader) : nullptr;
	}

	std::string writePrerequisite(ObjectPrerequisite const & prerequisite)
	{
		DataFileBuilderWriter writer;
		prerequisite.write(writer);
		return writer.getTree().toIff();
	}

	void fuzzSkill(uint8_t const * const data, size_t const size)
	{
		std::shared_ptr<Skill> const first = FormFuzzing::tryRead(data, size, &readSkill);
		if (!first)
			return;
		Object character;
		int const ranks = first->getNumberOfRanks();
		for (int rank = -1; rank <= ranks + 1; ++rank)
		{
			static_cast<void>(first->getRankDescription(rank, character));
			static_cast<void>(first->getRankAbilityDescription(rank, character));
		}
		first->validate();
		DataEncoder encoder;
		first->encodeData(encoder);
		first->decodeData(encoder);
		std::string const written = writeSkill(*first);
		std::shared_ptr<Skill> const again = readSkill(written.data(), written.size());
		FormFuzzing::check(again != nullptr, "a saved skill did not read back");
		FormFuzzing::check(writeSkill(*again) == written, "a saved skill read back to other values");
	}

	bool isSkillKind(std::string const & name)
	{
		return name == "HasMaximumSkillRankObjectPrerequisite" || name == "HasSkillRankObjectPrerequisite" || name == "UnspentSkillPointsObjectPrerequisite";
	}

	void fuzzPrerequisite(uint8_t const * const data, size_t const size)
	{
		std::shared_ptr<ObjectPrerequisite const> const first = FormFuzzing::tryRead(data, size, &readPrerequisite);
		// Other kinds are other targets' business.
		if (!first || !isSkillKind(first->getName()))
			return;
		Object character;
		static_cast<void>(first->describe());
		static_cast<void>(first->isSatisfied(character));
		first->validate(CrcString("object/fuzz.obt"), nullptr);
		std::string const written = writePrerequisite(*first);
		std::shared_ptr<ObjectPrerequisite const> const again = readPrerequisite(written.data(), written.size());
		FormFuzzing::check(again != nullptr && std::string(again->getName()) == first->getName(), "a written prerequisite did not read back as its kind");
		FormFuzzing::check(writePrerequisite(*again) == written, "a written prerequisite read back to other values");
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace SkillFuzzNamespace;
	static bool const installed = FormFuzzing::installGameLibrary();
	static_cast<void>(installed);
	if (size < 1 || size > 1024 * 1024)
		return 0;
	if (data[0] % 2 == 0)
		fuzzSkill(data + 1, size - 1);
	else
		fuzzPrerequisite(data + 1, size - 1);
	return 0;
}
