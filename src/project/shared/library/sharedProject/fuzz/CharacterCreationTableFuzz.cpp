// Reads any bytes as the character-creation table through its chain entry, then looks up
// every entry by index (-1, the count and beyond among them) and by name, and fetches their
// object templates. Malformed input may raise the reader's exceptions or fatal reports, never
// touch memory it should not; an index outside the table always answers the empty entry.
#include "shared/player/CharacterCreationTable.h"

#include "shared/core/ProjectInitializeChain.h"

#include "shared/core/CallChain.h"
#include "shared/core/Exception.h"
#include "shared/object/ObjectTemplate.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace CharacterCreationTableFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	bool install()
	{
		FuzzDataKit::get();
		ProjectInitializeChain::install();
		CharacterCreationTable::install();
		return true;
	}

	void lookUp()
	{
		int const count = CharacterCreationTable::getNumberOfEntries();
		CharacterCreationTable::Entry const & empty = CharacterCreationTable::findEntry(CrcString("object/none of these.obt"));
		check(empty.objectTemplate.isEmpty() && empty.items.empty() && empty.customizationCategories.empty(), "the empty entry is not empty");
		for (int const index : {-1, count, count + 1, 255})
			check(&CharacterCreationTable::getEntry(index) == &empty, "an index outside the table is not the empty entry");
		CharacterCreationTable::fetchObjectTemplate(-1);
		CharacterCreationTable::fetchObjectTemplate(count);
		check(!empty.loadedObjectTemplate, "the empty entry holds a template");

		size_t texts = 0;
		for (int index = 0; index < count; ++index)
		{
			CharacterCreationTable::Entry const & entry = CharacterCreationTable::getEntry(index);
			CharacterCreationTable::Entry const & found = CharacterCreationTable::findEntry(entry.objectTemplate);
			check(found.objectTemplate == entry.objectTemplate, "an entry is not found by its object template");
			for (CharacterCreationTable::Item const & item : entry.items)
				texts += item.itemTemplate.getStdString().size();
			for (auto const & [name, subcategories] : entry.customizationCategories)
				for (CharacterCreationTable::Subcategory const & subcategory : subcategories)
					texts += name.getStdString().size() + subcategory.name.getStdString().size() + subcategory.itemTemplates.size();
			for (CrcString const & line : entry.description)
				texts += line.getStdString().size();
			for (CrcString const & quest : entry.startingQuests)
				texts += quest.getStdString().size();
			// The names come from the input: a missing template is the default one.
			try
			{
				CharacterCreationTable::fetchObjectTemplate(index);
				check(entry.loadedObjectTemplate != nullptr, "a fetched template is not kept");
			}
			catch (NonFatalException const &)
			{
			}
			catch (FatalReport const &)
			{
			}
		}
		static_cast<void>(texts);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace CharacterCreationTableFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	if (size > 4 * 1024 * 1024)
		return 0;

	TestDataKit & kit = FuzzDataKit::get();
	if (size == 0)
		kit.removeFile(CharacterCreationTable::cms_fileName);
	else
		kit.writeFile(CharacterCreationTable::cms_fileName, std::string(reinterpret_cast<char const *>(data), size));
	try
	{
		ProjectInitializeChain::runEntry(0);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	lookUp();
	return 0;
}
