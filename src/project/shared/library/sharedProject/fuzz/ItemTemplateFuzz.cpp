// Reads any bytes as an ".itm" file, with the game library's set-up done so that the item
// tables and the ability lists it names exist. Malformed files may raise the reader's
// exceptions or fatal reports; a template that is read answers its accessors, validates, is
// equipped and taken off an object, tests and writes its requirements, is edited and saved,
// and what it saves reads back to a template saving the same bytes.
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"
#include "shared/inventory/Item.h"
#include "shared/inventory/ItemTemplate.h"
#include "shared/player/statistic/StatisticData.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/object/Object.h"
#include "shared/random/UniqueId.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ItemTemplateFuzzNamespace
{
	char const * const cms_fileName = "item/fuzz.itm";

	bool installGameLibrary()
	{
		static_cast<void>(FuzzDataKit::get());
		SetupSharedProject::install();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
		return true;
	}

	std::shared_ptr<ItemTemplate> readTemplate(void const * const data, size_t const size)
	{
		FuzzDataKit::get().writeFile(cms_fileName, std::string(static_cast<char const *>(data), size));
		return std::make_shared<ItemTemplate>(CrcString(cms_fileName));
	}

	std::string writeTemplate(ItemTemplate const & item)
	{
		DataFileBuilderWriter writer;
		item.save(writer);
		return writer.getTree().toIff();
	}

	void ask(ItemTemplate const & item)
	{
		item.validate();
		Object wearer;
		item.equip(wearer);
		item.unequip(wearer);
		StatisticData statistics;
		static_cast<void>(item.meetsRequirements(item.getLevel(), CrcString("warrior"), statistics));
		static_cast<void>(item.meetsRequirements(wearer));
		std::string text;
		item.formatRequirements(text, wearer, "{#00ff00}", "{#ff0000}");
		static_cast<void>(item.getDamagePerSecond(statistics, item.getLevel()));
		std::shared_ptr<Item> const made = item.createItem(UniqueId());
		FormFuzzing::check(made && made->getItemTemplate().get() == &item, "a made item does not hold its template");
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ItemTemplateFuzzNamespace;
	static bool const installed = installGameLibrary();
	static_cast<void>(installed);
	if (size > 1024 * 1024)
		return 0;
	FormFuzzing::readEditAndSaveBack(data, size, &readTemplate, &writeTemplate, &ask);
	return 0;
}
