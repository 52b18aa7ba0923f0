// Reads any bytes as one ".abg" file fetched through the AI behaviour graph list (the input is
// a FuzzFileSet of one file, written as "aibehaviorgraph/fuzz.abg"; an empty one is left out,
// so the list hands its default), with the game library's set-up done so that every
// behaviour, action and prerequisite kind is registered. Malformed files may raise the
// reader's exceptions or fatal reports; a graph that is read answers its queries, validates
// and is saved, and what it saves reads back to a graph saving the same bytes.
#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/ai/AiBehaviorGraphTemplate.h"
#include "shared/ai/AiBehaviorGraphTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AiBehaviorGraphFuzzNamespace
{
	char const * const cs_fuzzGraphName = "aibehaviorgraph/fuzz.abg";
	char const * const cs_savedGraphName = "aibehaviorgraph/fuzz_saved.abg";

	TestDataKit & installGameLibrary()
	{
		TestDataKit & kit = FuzzDataKit::get();
		SetupSharedProject::install();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
		return kit;
	}

	std::string getFileName(int)
	{
		return cs_fuzzGraphName;
	}

	std::string saveGraph(AiBehaviorGraphTemplate const & graph)
	{
		DataFileBuilderWriter writer;
		graph.save(writer);
		return writer.getTree().toIff();
	}

	void ask(AiBehaviorGraphTemplate const & graph)
	{
		FileResource const * const owner = &graph;
		for (CrcString const & ability : AiBehaviorGraphQueries::getAllowedAbilityNames(owner))
			static_cast<void>(AiBehaviorGraphQueries::hasAbility(owner, ability));
		for (auto const & timer : AiBehaviorGraphQueries::getTimers(owner))
			static_cast<void>(AiBehaviorGraphQueries::hasTimer(owner, timer.first));
		for (CrcString const & counter : AiBehaviorGraphQueries::getCounters(owner))
			static_cast<void>(AiBehaviorGraphQueries::hasCounter(owner, counter));
		static_cast<void>(graph.getState(graph.getInitialStateId()));
		static_cast<void>(graph.getState(graph.getInitialLeashStateId()));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AiBehaviorGraphFuzzNamespace;
	static TestDataKit & kit = installGameLibrary();
	if (size > 256 * 1024)
		return 0;
	FuzzFileSet::writeInto(kit, data, size, 1, getFileName);
	std::shared_ptr<AiBehaviorGraphTemplate const> const first = FormFuzzing::tryRead(data, size, [](void const *, size_t) {
		return AiBehaviorGraphTemplateList::fetch(CrcString(cs_fuzzGraphName));
	});
	if (!first)
		return 0;
	ask(*first);
	FormFuzzing::tryRead(data, size, [&first](void const *, size_t) {
		first->validate();
		return std::shared_ptr<int>();
	});
	std::string const saved = saveGraph(*first);
	kit.writeFile(cs_savedGraphName, saved);
	std::shared_ptr<AiBehaviorGraphTemplate const> const again = FormFuzzing::tryRead(data, size, [](void const *, size_t) {
		return std::make_shared<AiBehaviorGraphTemplate const>(CrcString(cs_savedGraphName));
	});
	FormFuzzing::check(again != nullptr, "a saved graph did not read back");
	FormFuzzing::check(saveGraph(*again) == saved, "a saved graph read back to other values");
	return 0;
}
