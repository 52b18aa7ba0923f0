// Reads any bytes as the state registry's chunk of the preferences file (at the top level or
// inside the first form) and as an affected-state list, then saves what was loaded. Malformed
// input may raise the reader's exceptions or the fatal unknown-version report, never touch
// memory it should not.
#include "shared/core/ErrorReporter.h"
#include "shared/data/Tag.h"
#include "shared/userInterface/UiStateRegistry.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"

namespace UiStateRegistryFuzzNamespace
{
	bool install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		return true;
	}

	void loadAndSave(DataFileReadInterface & reader)
	{
		UiStateRegistry::load(reader);
		DataFileBuilderWriter writer;
		UiStateRegistry::save(writer);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiStateRegistryFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) { loadAndSave(reader); });
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		reader.enterForm(reader.getCurrentTag());
		loadAndSave(reader);
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		reader.enterForm(reader.getCurrentTag());
		reader.enterChunk(reader.getCurrentTag());
		UiStateRegistry::AffectedStateList list;
		list.read(reader);
		DataFileBuilderWriter writer;
		writer.insertChunk(makeTag("AFST"));
		list.write(writer);
		writer.exitChunk();
		std::vector<UiStateRegistry::AffectedStateList::Reference> references;
		list.collect(references, "fuzz");
	});
	return 0;
}
