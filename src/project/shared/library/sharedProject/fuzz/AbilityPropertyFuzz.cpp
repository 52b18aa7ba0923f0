// Reads any bytes, behind a first byte whose low bit turns fencing on, as an ability property's
// baselines block unpacked through the object's path into a fresh caster whose kit holds two
// ".abt" files (one charged in two levels). A block never fails the program: the reader fails, a missing fence
// raises the fatal report,
// or the abilities found by their CRC join the property, which then charges, activates, alters
// and packs them unfenced; what it packs reads back into another caster packing the same bytes.
#include "shared/ability/AbilityEvents.h"
#include "shared/ability/AbilityProperty.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/math/Transform.h"
#include "shared/object/Object.h"
#include "shared/property/Property.h"

#include "testSupport/AbilityTemplateFile.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ObjectBaselines.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AbilityPropertyFuzzNamespace
{
	char const * const cs_names[] = {"ability/fuzzbolt.abt", "ability/fuzzlevel.abt", "ability/fuzzcharged.abt"};

	bool installGameLibrary()
	{
		TestDataKit & kit = FuzzDataKit::get();
		SetupSharedProject::install();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
		AbilityTemplateFile bolt;
		bolt.strategy = AbilityTemplateFile::wait(0.25f);
		kit.writeFile(cs_names[0], bolt.tree().toIff());
		kit.writeFile(cs_names[1], bolt.tree().toIff());
		AbilityTemplateFile charged;
		charged.chargeLevels = {{cs_names[1], 0.5f, "", "", ""}, {cs_names[1], 0.5f, "", "", ""}};
		kit.writeFile(cs_names[2], charged.tree().toIff());
		return true;
	}

	// Charges and casts every known ability on the caster, then lets time run.
	void play(Object & caster, AbilityProperty & property)
	{
		for (char const * const name : cs_names)
		{
			CrcString const ability(name);
			ChargeAbilityEvent::fire(caster, ability);
			property.alter(0.75f);
			SetAbilityChargeLevelEvent::fire(caster, ability, 1);
			SetupAbilityActivationEvent::fire(caster, ability, Transform::identity, nullptr);
			ActivateAbilityEvent::fire(caster, ability);
		}
		for (int frame = 0; frame < 4; ++frame)
			property.alter(0.25f);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AbilityPropertyFuzzNamespace;
	static bool const installed = installGameLibrary();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;
	std::shared_ptr<Object> const caster = std::make_shared<Object>();
	std::unique_ptr<AbilityProperty> property = std::make_unique<AbilityProperty>(*caster, nullptr);
	bool failed = true;
	Property::setBaselineFencing((data[0] & 1) != 0);
	try
	{
		failed = ObjectBaselines::unpack(*caster, std::string(reinterpret_cast<char const *>(data + 1), size - 1));
	}
	catch (FatalReport const &)
	{
		// A fence or property id that is not there.
	}
	Property::setBaselineFencing(false);
	if (!failed)
	{
		play(*caster, *property);
		std::string const packed = ObjectBaselines::pack(*caster);
		std::shared_ptr<Object> const other = std::make_shared<Object>();
		AbilityProperty copy(*other, nullptr);
		FormFuzzing::check(!ObjectBaselines::unpack(*other, packed), "packed baselines did not read back");
		FormFuzzing::check(ObjectBaselines::pack(*other) == packed, "packed baselines read back to other values");
	}
	property.reset();
	return 0;
}
