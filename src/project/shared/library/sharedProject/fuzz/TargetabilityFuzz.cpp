// The first byte chooses what the rest is: 0 an ability-target template's form ("ATGP"), 1 an
// immunity template's form ("IMMP"), 2 a team template's form ("TEAM"), 3 the baselines of an
// object with a team, an ability-target and an immunity property. A form may raise the
// readers' exceptions or the fatal report of an unknown version; the properties of a template
// read then answer their queries. Baselines never raise; what was read packs to bytes that
// read back the same.
#include "shared/ability/AbilityTargetPropertyTemplate.h"
#include "shared/ability/ImmunityPropertyTemplate.h"
#include "shared/ability/TargetabilityEvents.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/TeamPropertyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/object/Object.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ObjectBaselines.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace TargetabilityFuzzNamespace
{
	typedef std::shared_ptr<PropertyTemplate> (*Create)(CrcString const & fileName, DataFileReadInterface & reader);

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// Every query the object's properties answer, of the object itself and of another asker.
	void ask(Object & object)
	{
		Object other;
		for (int32 targetType = -1; targetType <= 2; ++targetType)
		{
			static_cast<void>(IsTargetableByObjectQuery::ask(object, true, &object, targetType));
			static_cast<void>(IsTargetableByObjectQuery::ask(object, true, &other, targetType));
			ChangeTargetabilityEvent::fire(object, targetType, targetType % 2 == 0);
		}
		static_cast<void>(HasImmunityQuery::ask(object, false, CrcString("fire")));
		static_cast<void>(GetTeamQuery::query(object, CrcString()).getStdString().size());
	}

	void readForm(Create const create, uint8_t const * const data, size_t const size)
	{
		try
		{
			std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("property/fuzz.prp", data, static_cast<int32>(size));
			if (!reader)
				return;
			std::shared_ptr<PropertyTemplate> const read = create(CrcString("property/fuzz.prp"), *reader);
			std::shared_ptr<Object> const object = std::make_shared<Object>();
			object->addProperty(read->createProperty(*object));
			ask(*object);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}

	std::shared_ptr<Object> makeObject()
	{
		static std::shared_ptr<PropertyTemplate> const templates[] = {
			TeamPropertyTemplate::create(), AbilityTargetPropertyTemplate::create(), ImmunityPropertyTemplate::create(),
		};
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		for (std::shared_ptr<PropertyTemplate> const & propertyTemplate : templates)
			object->addProperty(propertyTemplate->createProperty(*object));
		return object;
	}

	void readBaselines(uint8_t const * const data, size_t const size)
	{
		std::shared_ptr<Object> const first = makeObject();
		ObjectBaselines::unpack(*first, std::string(reinterpret_cast<char const *>(data), size));
		std::string const packed = ObjectBaselines::pack(*first);
		std::shared_ptr<Object> const second = makeObject();
		check(!ObjectBaselines::unpack(*second, packed), "the baselines packed were cut short");
		check(ObjectBaselines::pack(*second) == packed, "the baselines packed did not read back the same");
		ask(*first);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace TargetabilityFuzzNamespace;
	FuzzDataKit::get();
	if (size == 0 || size > 1024 * 1024)
		return 0;
	switch (data[0] % 4)
	{
	case 0: readForm(&AbilityTargetPropertyTemplate::create, data + 1, size - 1); break;
	case 1: readForm(&ImmunityPropertyTemplate::create, data + 1, size - 1); break;
	case 2: readForm(&TeamPropertyTemplate::create, data + 1, size - 1); break;
	default: readBaselines(data + 1, size - 1); break;
	}
	return 0;
}
