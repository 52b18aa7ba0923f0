// Reads any bytes as a prerequisite list (FORM "PRQL") with every prerequisite kind of the
// game library's set-up registered. What was read writes a form that reads back as the same
// list and writes the same again; each prerequisite describes and validates itself and is
// evaluated on an object that answers every query the client answers. Bad forms may raise
// the readers' exceptions and the fatal reports of an unknown version or comparison word.
#include "../test/objectPrerequisite/GameObjectPrerequisiteTestKit.h"

#include "shared/core/Exception.h"

#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ObjectPrerequisiteListFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	bool installKinds()
	{
		FuzzDataKit::get();
		GameObjectPrerequisiteTestKit::installPrerequisiteKinds();
		return true;
	}

	ObjectPrerequisite::List readList(char const * const name, void const * const bytes, size_t const size)
	{
		ObjectPrerequisite::List list;
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(name, bytes, static_cast<int32>(size));
		if (reader)
			ObjectPrerequisiteFactory::readObjectPrerequisites(list, *reader);
		return list;
	}

	std::string writeList(ObjectPrerequisite::List const & list)
	{
		DataFileBuilderWriter writer;
		ObjectPrerequisiteFactory::writeObjectPrerequisites(list, writer);
		return writer.getTree().toIff();
	}

	// Counts at the ends of their range and a ratio that is no number.
	void evaluate(ObjectPrerequisite::List const & list)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		PlayerQueryAnswers answers(*object);
		answers.setCount("GetCtfDeathsQuery", std::numeric_limits<int32>::max());
		answers.setCount("GetDmDeathsQuery", std::numeric_limits<int32>::max());
		answers.setCount("GetCtfKillsQuery", std::numeric_limits<int32>::min());
		answers.setCount("GetDmKillsQuery", std::numeric_limits<int32>::min());
		answers.setCount("GetLevelQuery", 7);
		answers.healthRatio = std::numeric_limits<float>::quiet_NaN();
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : list)
		{
			static_cast<void>(prerequisite->isSatisfied(*object));
			static_cast<void>(prerequisite->describe().size());
			prerequisite->validate(CrcString("object/fuzz.obt"), nullptr);
		}
		static_cast<void>(ObjectPrerequisite::isSatisfied(list, *object));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ObjectPrerequisiteListFuzzNamespace;
	static bool const s_installed = installKinds();
	static_cast<void>(s_installed);
	if (size > 1024 * 1024)
		return 0;
	try
	{
		ObjectPrerequisite::List const list = readList("object/fuzz.iff", data, size);
		std::string const bytes = writeList(list);
		ObjectPrerequisite::List const again = readList("object/again.iff", bytes.data(), bytes.size());
		check(again.size() == list.size(), "the written list read back with another length");
		for (size_t i = 0; i < list.size(); ++i)
			check(again[i]->describe() == list[i]->describe(), "a written prerequisite read back differently");
		check(writeList(again) == bytes, "the list read back wrote other bytes");
		evaluate(list);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
