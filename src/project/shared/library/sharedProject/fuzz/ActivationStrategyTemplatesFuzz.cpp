// Reads any bytes as an activation strategy form of one of the four kinds, through the template
// factory. Malformed input may raise the reader's exceptions or fatal reports (a form of no
// kind, an unknown version); a template that is read writes a form that reads back to a
// template writing the same bytes.
#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "FormFuzzing.h"

#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ActivationStrategyTemplatesFuzzNamespace
{
	bool installStrategyTemplates()
	{
		// The engine, for the object template list that a projectile's template is fetched from.
		static_cast<void>(FuzzDataKit::get());
		AbilityActivationStrategyTemplateFactory::install();
		ChargeAbilityActivationStrategyTemplate::install();
		ProjectileAbilityActivationStrategyTemplate::install();
		UseAbilityActivationStrategyTemplate::install();
		WaitAbilityActivationStrategyTemplate::install();
		return true;
	}

	std::shared_ptr<AbilityActivationStrategyTemplate const> readTemplate(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/fuzz.abt", data, static_cast<int32>(size));
		return reader ? AbilityActivationStrategyTemplateFactory::createFromFile(*reader) : nullptr;
	}

	std::string writeTemplate(AbilityActivationStrategyTemplate const & strategyTemplate)
	{
		DataFileBuilderWriter writer;
		strategyTemplate.write(writer);
		return writer.getTree().toIff();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ActivationStrategyTemplatesFuzzNamespace;
	static bool const installed = installStrategyTemplates();
	static_cast<void>(installed);
	if (size == 0 || size > 1024 * 1024)
		return 0;

	FormFuzzing::readUseAndWriteBack(data, size, &readTemplate, &writeTemplate, [](AbilityActivationStrategyTemplate const &) {});
	return 0;
}
