// Reads any bytes as the three files behind animation-state modifiers: the input holds them as
// FuzzFileSet splits them, written as the modifier table, an animation property template and a
// state appearance whose transitions carry prerequisite forms (its states may show the kit's
// "appearance/red.apt" and "appearance/green.apt"). The table is loaded and asked,
// the property made on an object from the template, and a state appearance made on that object,
// added to the world, altered and removed. Malformed input may raise the readers' exceptions
// or fatal reports, never touch memory it should not, recurse without bound or loop.
#include "shared/animation/AnimationStateModifierTable.h"
#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/object/Object.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include "testSupport/DataFileBuilder.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/TestAppearances.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace AnimationStateFilesFuzzNamespace
{
	int const cms_numberOfFiles = 3;
	char const * const cms_propertyTemplateName = "property/fuzz.ptp";
	char const * const cms_appearanceName = "appearance/fuzz.apt";

	std::string getFileName(int const index)
	{
		switch (index)
		{
		case 0:
			return AnimationStateModifierTable::cms_fileName;
		case 1:
			return cms_propertyTemplateName;
		default:
			return cms_appearanceName;
		}
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		SharedFormTestAppearanceTemplate::bind();
		// What the states show: the engine alone binds no mesh, so the kit's default
		// appearance cannot be made here.
		DataFileBuilder shown;
		shown.form("TAPP").form("APPR").form("0000").chunk("SRC ").str("x").end().form("NULL").end().form("NULL").end().form("NULL").end().end().end().end();
		kit.writeFile("appearance/red.apt", shown.toIff());
		kit.writeFile("appearance/green.apt", shown.toIff());
		return kit;
	}

	template <typename Function>
	void runSafely(Function const & function)
	{
		try
		{
			function();
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	void askTable()
	{
		std::vector<CrcString> const modifiers = AnimationStateModifierTable::getModifiers();
		for (CrcString const & modifier : modifiers)
		{
			static_cast<void>(AnimationStateModifierTable::getModifier(modifier.getCrc()));
			AnimationStateModifierTable::validateModifier(modifier, CrcString("fuzz"));
		}
		static_cast<void>(AnimationStateModifierTable::getModifier(Crc::calculate("stunned")));
		AnimationStateModifierTable::validateModifier(CrcString("stunned"), CrcString("fuzz"));
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AnimationStateFilesFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	AppearanceTemplateList::clearRedirects();

	runSafely([] {
		AnimationStateModifierTable::load();
		askTable();
	});

	std::shared_ptr<Object> const object = std::make_shared<Object>();
	runSafely([&object] {
		std::shared_ptr<PropertyTemplate const> const propertyTemplate = PropertyTemplateList::fetch(CrcString(cms_propertyTemplateName));
		if (propertyTemplate)
		{
			std::shared_ptr<Property> const property = propertyTemplate->createProperty(*object);
			if (property)
				object->addProperty(property);
		}
	});

	runSafely([&object] {
		std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(cms_appearanceName));
		appearanceTemplate->validate();
		std::shared_ptr<Appearance> const appearance = appearanceTemplate->createAppearance(object.get());
		if (!appearance)
			return;
		appearance->addToWorld();
		for (int frame = 0; frame < 3; ++frame)
			static_cast<void>(appearance->alter(0.033f));
		appearance->removeFromWorld();
	});
	return 0;
}
