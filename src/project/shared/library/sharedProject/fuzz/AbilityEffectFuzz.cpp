// Reads any bytes, behind a first byte that chooses, as an ".aet" file (0) or as an ability
// effect property's baselines block unpacked into a live property (1). Malformed files may raise
// the reader's exceptions or fatal reports; a template that is read is validated, edited and
// saved, and what it saves reads back to a template saving the same bytes. A block never
// fails the program: the reader fails, or the effects found by their CRC join the property.
#include "../test/ability/AbilityActionTestKit.h"

#include "shared/ability/AbilityEffectProperty.h"
#include "shared/ability/AbilityEffectPropertyTemplate.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"
#include "shared/player/statistic/StatisticTable.h"

#include "FormFuzzing.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AbilityEffectFuzzNamespace
{
	bool installAbilityEffects()
	{
		static_cast<void>(FuzzDataKit::get());
		ProjectInitializeChain::install();
		SharedGameConfig::install();
		StatisticTable::install();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
		AbilityActionTestKit::installEveryKind();
		AbilityEffectTemplateList::install();
		return true;
	}

	std::shared_ptr<AbilityEffectTemplate> readTemplate(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("abilityeffect/fuzz.aet", data, static_cast<int32>(size));
		return reader ? std::make_shared<AbilityEffectTemplate>(CrcString("abilityeffect/fuzz.aet"), *reader) : nullptr;
	}

	std::string writeTemplate(AbilityEffectTemplate const & effect)
	{
		DataFileBuilderWriter writer;
		effect.save(writer);
		return writer.getTree().toIff();
	}

	void fuzzTemplate(void const * const data, size_t const size)
	{
		std::shared_ptr<AbilityEffectTemplate> const first = FormFuzzing::tryRead(data, size, &readTemplate);
		if (!first)
			return;
		first->validate();
		DataEncoder encoder;
		first->encodeData(encoder);
		first->decodeData(encoder);
		std::string const written = writeTemplate(*first);
		std::shared_ptr<AbilityEffectTemplate> const again = readTemplate(written.data(), written.size());
		FormFuzzing::check(again != nullptr, "a saved template did not read back");
		FormFuzzing::check(writeTemplate(*again) == written, "a saved template read back to other values");
	}

	void fuzzBaselines(void const * const data, size_t const size)
	{
		std::shared_ptr<Object> const object = std::make_shared<Object>();
		std::shared_ptr<PropertyTemplate> const propertyTemplate = AbilityEffectPropertyTemplate::create();
		std::shared_ptr<Property> const property = propertyTemplate->createProperty(*object);
		object->addProperty(property);
		MessageReader reader("fuzz", static_cast<char const *>(data), size);
		property->unpackBaselines(reader);
		property->alter(0.5f);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace AbilityEffectFuzzNamespace;
	static bool const installed = installAbilityEffects();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;
	if (data[0] == 0)
		fuzzTemplate(data + 1, size - 1);
	else if (data[0] == 1)
		fuzzBaselines(data + 1, size - 1);
	return 0;
}
