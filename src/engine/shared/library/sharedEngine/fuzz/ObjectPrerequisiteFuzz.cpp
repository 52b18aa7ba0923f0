// Reads any bytes as a prerequisite list, a single prerequisite, an action list and a
// hardpoint map, then evaluates, describes and writes what was read. Malformed input may
// raise the readers' exceptions or fatal reports, never touch memory it should not,
// recurse without bound or loop.
#include "shared/appearance/HardpointMap.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"
#include "shared/objectAction/EngineObjectActions.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/EngineObjectPrerequisites.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>

namespace ObjectPrerequisiteFuzzNamespace
{
	bool install()
	{
		// Installed once, before any reading. The error handler comes first so that errors from
		// the installs that follow also reach it.
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		ConfigFile::install(nullptr, nullptr, "");
		DebugFlags::install();
		EngineObjectActions::install();
		EngineObjectPrerequisites::install();
		return true;
	}

	// One default object is made on first use and kept for the whole process. Every prerequisite
	// from every run is evaluated against this same object.
	Object & getObject()
	{
		static std::shared_ptr<Object> const object = std::make_shared<Object>();
		return *object;
	}

	// Takes each prerequisite through three separate uses: evaluating it against the shared
	// object, describing it, and writing it out. The results are discarded, so only that the calls
	// finish matters.
	void askPrerequisite(ObjectPrerequisite const & prerequisite)
	{
		static_cast<void>(prerequisite.isSatisfied(getObject()));
		static_cast<void>(prerequisite.describe());
		DataFileBuilderWriter writer;
		prerequisite.write(writer);
	}

	// Opens a fresh reader over the same bytes for each reading, so every interpretation starts at
	// the beginning of the input. Exceptions and fatal reports end only that one reading, and the
	// next reading still runs.
	template <typename Function>
	void readSafely(uint8_t const * const data, int32 const length, Function const & function)
	{
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/input", data, length);
			function(*reader);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ObjectPrerequisiteFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	// The 4 MiB cap keeps the int32 length below in range.
	if (size > 4 * 1024 * 1024)
		return 0;

	int32 const length = static_cast<int32>(size);
	readSafely(data, length, [](DataFileReadInterface & reader) {
		ObjectPrerequisite::List prerequisites;
		ObjectPrerequisiteFactory::readObjectPrerequisites(prerequisites, reader);
		// The whole list is evaluated at once, then each element is asked on its own.
		static_cast<void>(ObjectPrerequisite::isSatisfied(prerequisites, getObject()));
		for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
			askPrerequisite(*prerequisite);
	});
	readSafely(data, length, [](DataFileReadInterface & reader) {
		std::shared_ptr<ObjectPrerequisite const> const prerequisite = ObjectPrerequisiteFactory::create(reader);
		// The factory may return null, and in that case there is nothing to ask.
		if (prerequisite)
			askPrerequisite(*prerequisite);
	});
	readSafely(data, length, [](DataFileReadInterface & reader) {
		ObjectAction::List actions;
		// The actions are only read; what reading builds is not used further.
		ObjectActionFactory::readObjectActions(actions, reader);
	});
	readSafely(data, length, [](DataFileReadInterface & reader) {
		HardpointMap const map(reader);
		DataFileBuilderWriter writer;
		// The map is written back out, which exercises output of whatever the reading accepted.
		map.write(writer);
	});
	return 0;
}
