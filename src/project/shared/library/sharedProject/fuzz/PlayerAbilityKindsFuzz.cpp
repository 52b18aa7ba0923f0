// Reads any bytes three ways: as an action list (FORM "ACTL") and as a prerequisite list
// (FORM "PRQL") with the player's and the abilities' kinds registered, and as the tutorial
// table with a test monitor kind. What a list read writes a form that reads back as the same
// list and writes the same again; each entry describes, validates, encodes and performs or is
// asked. The table's look-ups and validations run over what it read, and each entry's monitor
// is made and poked. Bad forms may raise the readers' exceptions and fatal reports.
#include "../test/objectAction/PlayerAbilityKindsTestKit.h"
#include "../test/player/TutorialMonitorTestKind.h"
#include "FormFuzzing.h"

#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/tutorial/TutorialTable.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/FuzzDataKit.h"

#include <cstdint>

namespace PlayerAbilityKindsFuzzNamespace
{
	using FormFuzzing::check;

	// Runs once per process through the static in LLVMFuzzerTestOneInput: it registers the data
	// kit, the tables and every action, prerequisite and tutorial monitor kind, then runs the
	// initialize chain. After that it runs each project chain entry by index except the one named
	// "TutorialTable", which stays unloaded until each input loads it from its own bytes at the
	// end of LLVMFuzzerTestOneInput.
	bool installKinds()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		CharacterOptionTable::install();
		ClassTable::install();
		AbilityTimerTable::install();
		AbilityActionTestKit::installEveryKind();
		AbilityEffectTemplateList::install();
		PlayerAbilityKindsTestKit::installKinds();
		TutorialEventMonitorTemplateFactory::install();
		TutorialMonitorTestKind::PokeMonitorTemplate::install();
		TutorialTable::install();
		InitializeChain::run();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			if (ProjectInitializeChain::getEntryNames()[static_cast<size_t>(i)] != "TutorialTable")
				ProjectInitializeChain::runEntry(i);
		return true;
	}

	// The cast to int32 holds because LLVMFuzzerTestOneInput drops inputs over 1 MiB before any
	// call.
	std::shared_ptr<DataFileReadInterface> open(char const * const name, void const * const bytes, size_t const size)
	{
		return DataFileReadInterface::openFromMemory(name, bytes, static_cast<int32>(size));
	}

	// A read that throws NonFatalException or FatalReport drops this list kind for the input and
	// nothing is checked. Only that first read is guarded: a throw while writing, re-reading or
	// exercising leaves LLVMFuzzerTestOneInput uncaught. The exercise receives the list as first
	// read, not the read-back copy.
	template <typename List, typename Read, typename Write, typename Exercise>
	void roundTrip(void const * const data, size_t const size, Read const & read, Write const & write, Exercise const & exercise)
	{
		List list;
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = open("object/fuzz.iff", data, size);
			// A null reader leaves the list empty, and an empty list then goes through the same
			// checks as any other.
			if (reader)
				read(list, *reader);
		}
		catch (NonFatalException const &)
		{
			return;
		}
		catch (FatalReport const &)
		{
			return;
		}
		DataFileBuilderWriter writer;
		write(list, writer);
		std::string const bytes = writer.getTree().toIff();
		List again;
		// An empty written form is not reopened, so again stays empty and matches an empty list.
		if (!bytes.empty())
			read(again, *open("object/again.iff", bytes.data(), bytes.size()));
		check(again.size() == list.size(), "the written list read back with another length");
		for (size_t i = 0; i < list.size(); ++i)
			check(again[i]->describe() == list[i]->describe(), "a written entry read back differently");
		DataFileBuilderWriter writerAgain;
		write(again, writerAgain);
		check(writerAgain.getTree().toIff() == bytes, "the list read back wrote other bytes");
		exercise(list);
	}

	// Each category is validated against a UI owner name, and so is each of its stages. Then every
	// entry that has a monitor template builds a monitor on one shared object and fires the poke
	// event at it.
	void exerciseTable()
	{
		CrcString const owner("ui/page/fuzz.ui");
		std::vector<CrcString> const categories = TutorialTable::getCategoryNames();
		check(!categories.empty() && categories[0].isEmpty(), "the category names did not start with the empty name");
		for (CrcString const & category : categories)
		{
			TutorialTable::validateCategoryName(owner, category);
			// Stages are looked up by the category's CRC, not by its text.
			for (CrcString const & stage : TutorialTable::getStageNames(category.getCrc()))
				TutorialTable::validateStageName(owner, category, stage);
		}
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		for (std::shared_ptr<TutorialTable::Entry const> const & entry : TutorialTable::getEntries())
			if (entry->eventMonitorTemplate)
			{
				entry->eventMonitorTemplate->validate(owner);
				// The monitor is held in a local so it is alive when the event fires, and it is
				// released at the end of each iteration.
				std::shared_ptr<TutorialEventMonitor> const monitor = entry->eventMonitorTemplate->createMonitor(object);
				TutorialMonitorTestKind::PokeEvent::get().fire(*object);
			}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace PlayerAbilityKindsFuzzNamespace;
	static bool const s_installed = installKinds();
	static_cast<void>(s_installed);
	if (size > 1024 * 1024)
		return 0;
	CrcString const owner("object/fuzz.obt");

	// Each action is validated, encoded, decoded into a fresh instance made from its tag, and
	// performed on one object shared across the list. The decoded copy is discarded; only decoding
	// itself is exercised.
	roundTrip<ObjectAction::List>(data, size, &ObjectActionFactory::readObjectActions, &ObjectActionFactory::writeObjectActions, [&owner](ObjectAction::List const & list) {
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		for (std::shared_ptr<ObjectAction const> const & action : list)
		{
			action->validate(owner, nullptr);
			DataEncoder encoder;
			action->encodeData(encoder, nullptr);
			ObjectActionFactory::createByTag(action->getTag())->decodeData(encoder, nullptr);
			action->perform(*object);
		}
	});
	roundTrip<ObjectPrerequisite::List>(data, size, &ObjectPrerequisiteFactory::readObjectPrerequisites, &ObjectPrerequisiteFactory::writeObjectPrerequisites,
		[&owner](ObjectPrerequisite::List const & list) {
			Object const object;
			for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : list)
			{
				prerequisite->validate(owner, nullptr);
				DataEncoder encoder;
				prerequisite->encodeData(encoder, nullptr);
				// createByName may yield null, and then decoding is skipped for that prerequisite.
				if (std::shared_ptr<ObjectPrerequisite> const copy = ObjectPrerequisiteFactory::createByName(prerequisite->getName()))
					copy->decodeData(encoder, nullptr);
				// Prerequisites are asked of a default, const Object, so they see no properties.
				static_cast<void>(prerequisite->isSatisfied(object));
			}
		});

	try
	{
		// The whole input, bytes already tried as both lists, also becomes the tutorial table
		// file, replacing the previous input's contents.
		FuzzDataKit::get().writeFile(TutorialTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
		TutorialTable::load();
		exerciseTable();
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
